/*
 * Drives the main window through the OperatorSession base to check the instrument model radio
 * buttons and the switch between the viscosity and yield ribbon pages, above all how the speed
 * unit and the spindle list follow the page. Each test begins with start(), sometimes given a
 * UserSandbox whose settings store is seeded by userWith(), and cleanup() calls stop() after each
 * test and data row. Controls are reached by object name through op() and fixture(), and boxes the
 * window raises are read back and answered through dialogs(). The helpers speedUnit() and
 * hiddenSpindles() turn several controls into one string or count, so one comparison covers them
 * all.
 */
#include "support/operatorsession.h"

#include "stepgridcolumns.h"

#include "app/platform/combolist.h"
#include "app/platform/edit.h"
#include "editor/editorstate.h"

#include <QAbstractButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace {

using Kind = RecordingDialogs::Kind;

// Index of a page in both the ribbon tab widget and the editor stack; the tests compare both
// widgets' currentIndex with the same constant.
constexpr int viscosityPage = 0;
constexpr int yieldPage = 1;

// Compared word for word with the recorded message text, so it must match the window's string
// exactly.
const QString speedRefusal = QStringLiteral("1/s units can't be apply with current spindle.");

} // namespace

// The instrument model's layout and the switch between the viscosity and yield pages,
// which keeps the viscosity page's speed unit while the yield page works in RPM.
class TestInstrumentPages : public QObject, private OperatorSession
{
    Q_OBJECT

private:
    // Writes the given bytes as the sandbox's settings store before start() reads it; the
    // INI-style sections used below, such as "[instrument]\nInstrument=2\n", pick the model, the
    // last page and the speed unit.
    static std::shared_ptr<UserSandbox> userWith(const QByteArray &store)
    {
        auto user = std::make_shared<UserSandbox>();
        user->settings().writeStoreFile(store);
        return user;
    }

    // The ribbon and the editor stack are separate widgets; several tests require their current
    // indexes to move together.
    QTabWidget *ribbon() const { return fixture().control<QTabWidget>("AdvToolBarPager1"); }
    QStackedWidget *editor() const { return fixture().control<QStackedWidget>("AdvOfficePager1"); }
    bool checked(const char *name) const
    {
        return fixture().control<QAbstractButton>(name)->isChecked();
    }

    // The speed unit as the operator sees it: the list, its "1/S" item and the four labels.
    QString speedUnit() const
    {
        // Builds one comparable line: the unit list's current text, the distinct texts of the four
        // speed labels joined by '|', and whether list item 1 ("1/S") is hidden.
        QStringList labels;
        for (const char *label :
             {"spd_lbl", "yld_tstSpeed_lbl", "yld_prShrSpeed_lbl", "yld_ZrSpeed_lbl"})
            labels << op().text(label);
        // With all four labels reading "RPM" only one "RPM" remains, giving "RPM labels RPM 1/S
        // hidden"; a label left behind would show up as "RPM|1/S".
        labels.removeDuplicates();
        return op().text("SPDUnitCmbBox") + " labels " + labels.join(u'|') +
               (op().list("SPDUnitCmbBox")->isItemHidden(1) ? " 1/S hidden" : " 1/S offered");
    }

    // Counts hidden items of the viscosity spindle list; the tests expect 37 while 1/S is in use
    // and 0 in RPM.
    int hiddenSpindles() const
    {
        int hidden = 0;
        for (int item = 0; item < op().list("Spindle_CmbBx")->count(); ++item)
            hidden += op().list("Spindle_CmbBx")->isItemHidden(item) ? 1 : 0;
        return hidden;
    }

private slots:
    // Runs once, before the first test.
    void initTestCase() { initialiseProgramUnits(); }
    // Runs after each test function and each data row, so every test starts from a fresh start().
    void cleanup() { stop(); }

    // Switching to the second model must hide every feature it lacks, and switching back must
    // bring back the very values picked before, not defaults.
    void theSecondModelWithdrawsItsFeaturesAndTheFirstBringsThemBackUnchanged()
    {
        start();
        // Gives each feature a non-default value, so the later comparison with before proves that
        // values survive the round trip.
        op().act("pick MathMod_CmbBx 2; pick Xaxis_CmbBx 1; pick Yaxis_CmbBx 2;"
                 "tick use_temp_setPoint; type Temperature 25; pick Screen_CmbBx 3");
        // Each "name=" entry asks op().states for that control's state; a hidden control's state
        // contains "=hidden".
        const QString features = "AdvSmoothLabel9=;MathMod_CmbBx=;AdvSmoothLabel6=;Xaxis_CmbBx=;"
                                 "AdvSmoothLabel5=;Yaxis_CmbBx=;AdvSmoothLabel29=;"
                                 "use_temp_setPoint=;AdvSmoothLabel14=;Temperature=;temp_lbl=";
        const QStringList before = op().states(features);
        // Precondition: nothing is hidden yet, so the hidden states after the switch come from the
        // switch itself.
        QVERIFY(!before.join(u';').contains(QLatin1String("hidden")));

        op().click("RadioButton3");
        // One click checks both model buttons, the one on each ribbon page, and unchecks the first
        // model's pair.
        QVERIFY(checked("RadioButton3") && checked("RadioButton4"));
        QVERIFY(!checked("RadioButton2") && !checked("RadioButton1"));
        QCOMPARE(instrument, qint16(2));
        for (const QString &state : op().states(features))
            QVERIFY2(state.contains(QLatin1String("=hidden")), qPrintable(state));
        QVERIFY(!ribbon()->isTabVisible(yieldPage));
        // With items 0 and 2 hidden and Screen 3 picked above, the model moves the report screen
        // to "Table", an item it still offers.
        QCOMPARE(op().text("Screen_CmbBx"), QStringLiteral("Table"));
        QVERIFY(op().list("Screen_CmbBx")->isItemHidden(0));
        QVERIFY(op().list("Screen_CmbBx")->isItemHidden(2));
        QVERIFY(!op().list("Screen_CmbBx")->isItemHidden(3));
        // The temperature column is fixed while the second model is chosen, yet the value 25 typed
        // into step 1 is kept.
        QVERIFY(grid()->isColumnFixed(StepCol::Temperature));
        // The step's set point stays in its row.
        QCOMPARE(grid()->cellText(StepCol::Temperature, 1), QStringLiteral("25"));

        op().click("RadioButton2");
        QVERIFY(checked("RadioButton2") && checked("RadioButton1"));
        QCOMPARE(instrument, qint16(1));
        // An exact match with the states read before the switch: same values and none hidden.
        QCOMPARE(op().states(features), before);
        QVERIFY(ribbon()->isTabVisible(yieldPage));
        QCOMPARE(op().text("Screen_CmbBx"), QStringLiteral("Graph"));
        QVERIFY(!op().list("Screen_CmbBx")->isItemHidden(0));
        QVERIFY(!grid()->isColumnFixed(StepCol::Temperature));
        // Neither model switch raises a box.
        QVERIFY(dialogs().shown.isEmpty());
    }

    // The report screen of a start and of Reset All is one the model offers, as choosing
    // the model selects it.
    void startAndResetAllSelectAReportScreenTheModelOffers_data()
    {
        // The store picks the model; the screen column is the report screen that model selects.
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<QString>("screen");
        QTest::newRow("RH-40") << QByteArray(
                                      "[instrument]\nInstrument=1\n[lastTestInUse]\nTest=0\n")
                               << "Graph";
        QTest::newRow("RH-20") << QByteArray(
                                      "[instrument]\nInstrument=2\n[lastTestInUse]\nTest=0\n")
                               << "Table";
    }
    void startAndResetAllSelectAReportScreenTheModelOffers()
    {
        QFETCH(QByteArray, store);
        QFETCH(QString, screen);
        start(u'.', userWith(store));
        ComboList *screens = op().list("Screen_CmbBx");
        QCOMPARE(op().text("Screen_CmbBx"), screen);
        // The selected report screen must be an item the model shows.
        QVERIFY(!screens->isItemHidden(screens->currentIndex()));

        // Picking item 3 first means Reset All has to move the screen back for the comparison
        // below to pass.
        op().pick("Screen_CmbBx", 3);
        // Queued before the click, since Reset All asks for confirmation; true accepts it.
        dialogs().answerNextConfirmation(true);
        op().click("AdvSmoothButton3");
        QCOMPARE(op().text("Screen_CmbBx"), screen);
        QVERIFY(!screens->isItemHidden(screens->currentIndex()));
    }

    void theYieldPageWorksInRpmAndLeavingItRestoresTheSpeedUnit()
    {
        start();
        // Picking 1/S hides 37 viscosity spindles.
        op().pick("SPDUnitCmbBox", 1);
        QCOMPARE(speedUnit(), QStringLiteral("1/S labels 1/S 1/S offered"));
        QCOMPARE(hiddenSpindles(), 37);

        op().clickTab("AdvToolBarPager1", yieldPage);
        QCOMPARE(editor()->currentIndex(), yieldPage);
        // The yield page shows RPM on all four labels, hides 1/S and shows every spindle.
        QCOMPARE(speedUnit(), QStringLiteral("RPM labels RPM 1/S hidden"));
        QCOMPARE(hiddenSpindles(), 0);

        op().clickTab("AdvToolBarPager1", viscosityPage);
        QCOMPARE(editor()->currentIndex(), viscosityPage);
        // Going back restores 1/S and the same 37 hidden spindles.
        QCOMPARE(speedUnit(), QStringLiteral("1/S labels 1/S 1/S offered"));
        QCOMPARE(hiddenSpindles(), 37);
        QVERIFY(dialogs().shown.isEmpty());
    }

    // Qt gives a page shown again the focus it last had there; a button that had it would
    // act on Enter or Space unasked (delete a step, open the save dialog).
    void aPageShownAgainGivesItsFirstFieldTheFocusNotAButton_data()
    {
        // page is where the button lives; fieldOnOtherPage is entered on the other page so the
        // focus leaves it; field must get the focus when page is shown again.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("fieldOnOtherPage");
        QTest::addColumn<QString>("field");
        QTest::newRow("Delete Step") << viscosityPage << "DeleteStep_Btn"
                                     << "ZeroSpeed"
                                     << "Speed";
        QTest::newRow("viscosity Save Test") << viscosityPage << "SaveViscProgram_btn"
                                             << "ZeroSpeed"
                                             << "Speed";
        QTest::newRow("yield Save Test") << yieldPage << "SaveYldProgram_bttn"
                                         << "Speed"
                                         << "PreShearSpeed";
    }

    void aPageShownAgainGivesItsFirstFieldTheFocusNotAButton()
    {
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(QString, fieldOnOtherPage);
        QFETCH(QString, field);
        // The page that is not under test: yield for viscosity, viscosity for yield.
        const int otherPage = page == viscosityPage ? yieldPage : viscosityPage;
        start();
        // A second step gives Delete Step something it could remove, so an unwanted click would
        // change the step count.
        addSteps(1);
        op().clickTab("AdvToolBarPager1", page);
        // Clicking leaves the focus on the button, the focus Qt would give back when the page is
        // shown again.
        op().click(button.toLatin1().constData()); // a save dialog is cancelled
        op().clickTab("AdvToolBarPager1", otherPage);
        op().enter(fieldOnOtherPage.toLatin1().constData());
        // Forgets the boxes raised so far, so only boxes raised by the key presses below count.
        dialogs().clear();
        const int steps = op().steps();

        // Return and Space sent to whatever has the focus must neither change the step count nor
        // open a file dialog.
        op().clickTab("AdvToolBarPager1", page);
        QCOMPARE(QApplication::focusWidget(), fixture().control(field.toLatin1().constData()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(op().steps(), steps);
        QVERIFY(dialogs().fileRequests.isEmpty());
        // Entered: what is typed there reaches the step shown.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "12");
        // Only the viscosity page has the step grid; the row checked is the one numbered by the
        // step count taken before.
        if (page == viscosityPage)
            QCOMPARE(grid()->cellText(StepCol::SPEED, steps), QStringLiteral("12"));
    }

    // A page switch that the rule of the field left interrupts with a message: behind the
    // box the ribbon's tab still names the page in view; answered, both show the new page.
    void aSwitchAnExitRuleInterruptsKeepsTabAndPageTogether_data()
    {
        // byWheel leaves the viscosity page by a wheel turn over the tab bar instead of a tab
        // click.
        QTest::addColumn<bool>("byWheel");
        QTest::newRow("tab click") << false;
        QTest::newRow("wheel over the tabs") << true;
    }
    void aSwitchAnExitRuleInterruptsKeepsTabAndPageTogether()
    {
        QFETCH(bool, byWheel);
        start();
        // EndType item 2 is "# of Revolutions", whose value must lie between 1 and 9999.
        op().act("pick EndType 2");
        op().type("EndVal", "0"); // no number of revolutions; its rule runs on leaving
        dialogs().clear();
        QList<int> tabsBehindTheBox;
        QList<int> pagesBehindTheBox;
        // Runs while a box is shown and records which page the ribbon and the editor show behind
        // it.
        dialogs().whileShown = [&] {
            tabsBehindTheBox << ribbon()->currentIndex();
            pagesBehindTheBox << editor()->currentIndex();
        };

        QTabBar *tabs = ribbon()->tabBar();
        if (byWheel) {
            // One notch (delta 120) downward over the viscosity tab; the assertions below expect
            // it to end on the yield page.
            const QPointF at = tabs->tabRect(viscosityPage).center();
            QWheelEvent wheel(at, tabs->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(tabs, &wheel);
        } else {
            op().clickTab("AdvToolBarPager1", yieldPage);
        }

        // Exactly one message, the range rule of EndVal run as the focus leaves it.
        QCOMPARE(
            dialogs().texts(Kind::Message),
            QStringList{QStringLiteral("Range for selected End Condition between 1 and 9999.")});
        // One entry each means the box was shown once, with both widgets still on the viscosity
        // page.
        QCOMPARE(tabsBehindTheBox, QList<int>{viscosityPage});
        QCOMPARE(pagesBehindTheBox, QList<int>{viscosityPage});
        // After the box is answered both widgets show the new page.
        QCOMPARE(ribbon()->currentIndex(), yieldPage);
        QCOMPARE(editor()->currentIndex(), yieldPage);
        // The focus lands on the yield page's first field with its whole text "0.00" selected, so
        // typing replaces it.
        QCOMPARE(QApplication::focusWidget(), fixture().control("PreShearSpeed"));
        QCOMPARE(op().edit("PreShearSpeed")->selectedText(), QStringLiteral("0.00"));
    }

    void aSpindleWithoutShearRateCannotTakeBackPerSecond()
    {
        start();
        op().pick("SPDUnitCmbBox", 1);
        op().clickTab("AdvToolBarPager1", yieldPage);
        // As a loaded test leaves it: a spindle without SRC on the viscosity page.
        op().list("Spindle_CmbBx")->setCurrentIndex(1);
        // Returning to 1/S with that spindle is refused with one message; the unit falls back to
        // RPM but 1/S stays offered and no spindle is hidden.
        op().clickTab("AdvToolBarPager1", viscosityPage);
        QCOMPARE(dialogs().texts(Kind::Message), QStringList{speedRefusal});
        QCOMPARE(speedUnit(), QStringLiteral("RPM labels RPM 1/S offered"));
        QCOMPARE(hiddenSpindles(), 0);

        // In RPM the pages switch without a word.
        dialogs().clear();
        op().clickTab("AdvToolBarPager1", yieldPage);
        op().clickTab("AdvToolBarPager1", viscosityPage);
        QVERIFY(dialogs().shown.isEmpty());
        QCOMPARE(speedUnit(), QStringLiteral("RPM labels RPM 1/S offered"));
    }

    void perSecondIsRefusedForASpindleWithoutShearRate()
    {
        start();
        // Item 1 has "SRC=0", so the 1/S picked next is refused.
        op().pick("Spindle_CmbBx", 1);
        op().pick("SPDUnitCmbBox", 1);
        QCOMPARE(dialogs().texts(Kind::Message), QStringList{speedRefusal});
        QCOMPARE(speedUnit(), QStringLiteral("RPM labels RPM 1/S offered"));
        QCOMPARE(hiddenSpindles(), 0);
    }

    // Default units asked for on the yield page become the unit the viscosity page returns to.
    void defaultUnitsOnTheYieldPageAreKeptForTheViscosityPage()
    {
        start();
        op().pick("SPDUnitCmbBox", 1);
        op().clickTab("AdvToolBarPager1", yieldPage);
        // Asked for on the yield page, the default unit must also become the unit the viscosity
        // page returns to.
        op().click("DefaultUnitButton");
        QCOMPARE(speedUnit(), QStringLiteral("RPM labels RPM 1/S hidden"));
        op().clickTab("AdvToolBarPager1", viscosityPage);
        QCOMPARE(speedUnit(), QStringLiteral("RPM labels RPM 1/S offered"));
    }

    void closingOnTheYieldPageStoresTheViscosityPagesSpeedUnit()
    {
        // A sandbox shared by both starts, so the second start reads what the close stored.
        auto user = WindowFixture::viscosityPageUser();
        start(u'.', user);
        op().pick("SPDUnitCmbBox", 1);
        op().clickTab("AdvToolBarPager1", yieldPage);
        // Closing on the yield page stores Test=1 and the viscosity page's Speed=1 (1/S), not the
        // RPM the yield page shows.
        fixture().close();
        const QMap<QString, QString> stored = user->settings().storedValues();
        QCOMPARE(stored.value(QStringLiteral("lastTestInUse/Test")), QStringLiteral("1"));
        QCOMPARE(stored.value(QStringLiteral("units/Speed")), QStringLiteral("1"));

        // Starts again from the stored values: on the yield page in RPM, back to 1/S on the
        // viscosity page.
        start(u'.', user);
        QCOMPARE(ribbon()->currentIndex(), yieldPage);
        QCOMPARE(speedUnit(), QStringLiteral("RPM labels RPM 1/S hidden"));
        op().clickTab("AdvToolBarPager1", viscosityPage);
        QCOMPARE(speedUnit(), QStringLiteral("1/S labels 1/S 1/S offered"));
        QVERIFY(dialogs().shown.isEmpty());
    }

    void aStartRestoresModelPageAndSpeedUnit_data()
    {
        // speed is the unit shown on the restored page; speedOnViscosityPage is the unit after
        // moving to the viscosity page.
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("secondModel");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("speedOnViscosityPage");

        const QString rpm = QStringLiteral("RPM labels RPM 1/S offered");
        const QString perSecond = QStringLiteral("1/S labels 1/S 1/S offered");
        const QString yieldRpm = QStringLiteral("RPM labels RPM 1/S hidden");
        // An empty store starts on the yield page in RPM, with RPM on the viscosity page too.
        QTest::newRow("first run") << QByteArray() << yieldPage << false << yieldRpm << rpm;
        QTest::newRow("RH-40, viscosity page, RPM")
            << QByteArray("[instrument]\nInstrument=1\n[lastTestInUse]\nTest=0\n[units]\nSpeed=0\n")
            << viscosityPage << false << rpm << rpm;
        QTest::newRow("RH-40, viscosity page, 1/S")
            << QByteArray("[lastTestInUse]\nTest=0\n[units]\nSpeed=1\n") << viscosityPage << false
            << perSecond << perSecond;
        QTest::newRow("RH-40, yield page, 1/S")
            << QByteArray("[lastTestInUse]\nTest=1\n[units]\nSpeed=1\n") << yieldPage << false
            << yieldRpm << perSecond;
        QTest::newRow("RH-20, viscosity page, 1/S")
            << QByteArray("[instrument]\nInstrument=2\n[lastTestInUse]\nTest=0\n[units]\nSpeed=1\n")
            << viscosityPage << true << perSecond << perSecond;
        // Test=1 is stored, but the second model has no yield tab, so the start shows the
        // viscosity page.
        QTest::newRow("RH-20, yield page stored, 1/S")
            << QByteArray("[instrument]\nInstrument=2\n[lastTestInUse]\nTest=1\n[units]\nSpeed=1\n")
            << viscosityPage << true << perSecond << perSecond;
    }

    void aStartRestoresModelPageAndSpeedUnit()
    {
        QFETCH(QByteArray, store);
        QFETCH(int, page);
        QFETCH(bool, secondModel);
        QFETCH(QString, speed);
        QFETCH(QString, speedOnViscosityPage);

        // A start must raise no box and show the stored page in both widgets.
        start(u'.', userWith(store));
        QVERIFY(dialogs().shown.isEmpty());
        QCOMPARE(ribbon()->currentIndex(), page);
        QCOMPARE(editor()->currentIndex(), page);
        QCOMPARE(checked("RadioButton3"), secondModel);
        QCOMPARE(checked("RadioButton2"), !secondModel);
        // The yield tab is visible only with the first model.
        QCOMPARE(ribbon()->isTabVisible(yieldPage), !secondModel);
        QCOMPARE(speedUnit(), speed);
        // Only the yield page works in RPM; the second check shows the unit the viscosity page
        // brings back.
        if (page == yieldPage)
            op().clickTab("AdvToolBarPager1", viscosityPage);
        QCOMPARE(speedUnit(), speedOnViscosityPage);
    }
};

// Expands to a main() that creates the application and runs every private slot of the class as a
// test.
QTEST_MAIN(TestInstrumentPages)
#include "tst_instrumentpages.moc"
