#include "support/operatorsession.h"

#include "app/platform/combolist.h"
#include "app/platform/toolpanel.h"

#include <QtTest>

namespace {

// Where a control lies in the window.
QRect placeIn(const QWidget *window, const QWidget *control)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

} // namespace

// The unit panel as a tool panel: its title buttons close it to a tab at the window's
// edge, lock it where it docks and unlock it to be floated; its lists work wherever it
// is.
class TestUnitPanel : public QObject, private OperatorSession
{
    Q_OBJECT

private:
    ToolPanel *panel() const { return fixture().control<ToolPanel>("AdvToolPanelTab1"); }
    QMainWindow *workArea() const { return fixture().control<QMainWindow>("workArea"); }
    QWidget *window() const { return fixture().window.get(); }
    QString lockHint() const { return fixture().control("lockPanelButton")->toolTip(); }

    void startDesigned()
    {
        start();
        window()->resize(designedClientSize);
        settleLayouts();
    }

    // Docked at the window's right edge, below the ribbon, beside the pages.
    void verifyDockedRight() const
    {
        QVERIFY(panel()->isVisible());
        QVERIFY(!panel()->isFloating());
        QCOMPARE(workArea()->dockWidgetArea(panel()), Qt::RightDockWidgetArea);
        QVERIFY(!fixture().control("reopenPanelTab")->isVisible());
        const QRect place = placeIn(window(), panel());
        QCOMPARE(place.right(), window()->width() - 1);
        QCOMPARE(place.width(), 163);
        const QRect pages = placeIn(window(), fixture().control("AdvOfficePager1"));
        QVERIFY(pages.right() < place.left());
        QCOMPARE(place.top(), pages.top());
    }

    // A double click on the panel's caption, as the operator floats or docks it.
    void doubleClickTitle()
    {
        QWidget *bar = panel()->titleBarWidget();
        QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(8, bar->height() / 2));
        settleLayouts();
    }

    // Presses on the caption and drags it well into the pages, where it is let go.
    void dragTitle()
    {
        QWidget *bar = panel()->titleBarWidget();
        const QPoint from(8, bar->height() / 2);
        QTest::mousePress(bar, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(bar, from - QPoint(step * 40, -step * 10));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, from - QPoint(400, -100));
        settleLayouts();
    }

    // The lists and the default button still reach the window.
    void verifyUnitsWork()
    {
        op().pick("StressUnitCmbBox", 2);
        QCOMPARE(op().text("YldLow_lbl"), QStringLiteral("Pa"));
        op().pick("TempUnitCmbBox", 1);
        QCOMPARE(op().text("temp_lbl"), QStringLiteral("°F"));
        op().click("DefaultUnitButton");
        QCOMPARE(op().text("YldLow_lbl"), QStringLiteral("dyn/cm²"));
        QCOMPARE(op().text("temp_lbl"), QStringLiteral("°C"));
        QCOMPARE(op().list("StressUnitCmbBox")->currentIndex(), 0);
    }

private slots:
    void initTestCase() { initialiseProgramUnits(); }
    void cleanup() { stop(); }

    void startsDockedAtTheRightUnlocked()
    {
        startDesigned();
        verifyDockedRight();
        QCOMPARE(lockHint(), QStringLiteral("Lock panel"));
    }

    // Wherever it was closed from, the tab at the right edge brings it back docked there,
    // locked or not as it was.
    void aClosedPanelComesBackFromItsTab_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("hint");
        QTest::newRow("docked") << ""
                                << "Lock panel";
        QTest::newRow("locked") << "lock"
                                << "Unlock panel";
        QTest::newRow("floating") << "float"
                                  << "Lock panel";
    }

    void aClosedPanelComesBackFromItsTab()
    {
        QFETCH(QString, before);
        QFETCH(QString, hint);
        startDesigned();
        const int pagesWidth = fixture().control("AdvOfficePager1")->width();
        if (before == QLatin1String("lock"))
            op().click("lockPanelButton");
        if (before == QLatin1String("float")) {
            doubleClickTitle();
            QVERIFY(panel()->isFloating());
        }

        op().click("closePanelButton");
        settleLayouts();
        QVERIFY(!panel()->isVisible());
        // A window manager hands the activation back from a closed floating panel.
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        auto *tab = fixture().control<PanelTab>("reopenPanelTab");
        QVERIFY(tab->isVisible());
        QCOMPARE(tab->text(), QStringLiteral("Unit Setup"));
        // The tab stands at the window's right edge, and the pages take the rest.
        const QRect place = placeIn(window(), tab);
        QCOMPARE(place.right(), window()->width() - 1);
        QVERIFY(place.height() > place.width());
        QVERIFY(fixture().control("AdvOfficePager1")->width() > pagesWidth);
        QVERIFY(placeIn(window(), fixture().control("AdvOfficePager1")).right() < place.left());

        op().click("reopenPanelTab");
        settleLayouts();
        verifyDockedRight();
        QCOMPARE(fixture().control("AdvOfficePager1")->width(), pagesWidth);
        QCOMPARE(lockHint(), hint);
        verifyUnitsWork();
    }

    // The tab takes the keyboard's focus; Enter on it, as Space, brings the panel back
    // once a press, and the focus goes on to no button.
    void theTabReopensThePanelOnAKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void theTabReopensThePanelOnAKey()
    {
        QFETCH(int, key);
        startDesigned();
        op().click("closePanelButton");
        settleLayouts();
        auto *tab = fixture().control<PanelTab>("reopenPanelTab");
        tab->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), tab);
        QSignalSpy clicks(tab, &QAbstractButton::clicked);

        QTest::keyClick(tab, Qt::Key(key));
        settleLayouts();
        QCOMPARE(clicks.size(), 1);
        verifyDockedRight();
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && focus->isVisible());
        QVERIFY2(!qobject_cast<QAbstractButton *>(focus), focus->metaObject()->className());
    }

    // The focus leaves a closing panel for a control that a space or Enter cannot act on.
    void closingThePanelHandsTheFocusToNoButton()
    {
        startDesigned();
        op().pick("StressUnitCmbBox", 1);
        QCOMPARE(QApplication::focusWidget(), fixture().control("StressUnitCmbBox"));
        op().click("closePanelButton");
        settleLayouts();
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QVERIFY2(!qobject_cast<QAbstractButton *>(focus), focus->metaObject()->className());
        QVERIFY(focus->isVisible());
    }

    // Docked at the left side, it closes to a tab at the left edge and comes back there.
    void aPanelDockedLeftComesBackLeft()
    {
        startDesigned();
        workArea()->addDockWidget(Qt::LeftDockWidgetArea, panel()); // as a drag there does
        settleLayouts();
        op().click("closePanelButton");
        settleLayouts();
        const QRect place = placeIn(window(), fixture().control("reopenPanelTab"));
        QCOMPARE(place.left(), 0);
        QVERIFY(placeIn(window(), fixture().control("AdvOfficePager1")).left() > place.right());

        op().click("reopenPanelTab");
        settleLayouts();
        QVERIFY(panel()->isVisible());
        QCOMPARE(workArea()->dockWidgetArea(panel()), Qt::LeftDockWidgetArea);
        QCOMPARE(placeIn(window(), panel()).left(), 0);
        QVERIFY(!fixture().control("reopenPanelTab")->isVisible());
    }

    void aLockedPanelStaysWhereItIs()
    {
        startDesigned();
        const QRect docked = placeIn(window(), panel());
        op().click("lockPanelButton");
        QCOMPARE(lockHint(), QStringLiteral("Unlock panel"));

        doubleClickTitle();
        dragTitle();
        verifyDockedRight();
        QCOMPARE(placeIn(window(), panel()), docked);

        op().click("lockPanelButton");
        QCOMPARE(lockHint(), QStringLiteral("Lock panel"));
        dragTitle();
        QVERIFY(panel()->isFloating());
    }

    // Unlocked, a double click floats the panel and docks it back where it was; floating,
    // its lists work, and locked it stays floating.
    void anUnlockedPanelFloatsAndDocksAgain()
    {
        startDesigned();
        const QRect docked = placeIn(window(), panel());
        doubleClickTitle();
        QVERIFY(panel()->isFloating());
        QVERIFY(panel()->isVisible());
        QVERIFY(!fixture().control("reopenPanelTab")->isVisible());
        // A floating panel is as high as its contents.
        QCOMPARE(panel()->height(), panel()->sizeHint().height());
        verifyUnitsWork();

        // Locked, it floats on: a double click no longer docks it.
        op().click("lockPanelButton");
        doubleClickTitle();
        QVERIFY(panel()->isFloating());

        op().click("lockPanelButton");
        doubleClickTitle();
        verifyDockedRight();
        QCOMPARE(placeIn(window(), panel()), docked);
    }
};

QTEST_MAIN(TestUnitPanel)
#include "tst_unitpanel.moc"
