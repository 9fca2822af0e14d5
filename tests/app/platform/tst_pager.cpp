/*
 * Tests Pager, a tab widget whose onChange handler runs only when the current page really changes.
 * A change made through its own calls (setCurrentIndexAndRunOnChange,
 * setCurrentWidgetAndRunOnChange, setPageVisible) passes the handler's exception to the caller. A
 * change by the operator, including through the QTabWidget setters, shows the exception in the
 * error box that ErrorBoxTest records in m_dialogs. When a switch moves the focus, the edits log
 * no exit or enter, yet the edit that receives the focus counts as entered. A focus move made by
 * the handler does count. PagerFixture builds the window and logs page changes and each Edit's
 * enters and exits.
 */
#include "app/platform/edit.h"
#include "app/platform/pager.h"
#include "numbers/conversionerror.h"
#include "support/errorboxtest.h"
#include "support/windowactivation.h"

#include <QTabBar>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Two pages, each with one edit, and an edit below the pager; the log records page
// changes, enters and exits.
struct PagerFixture
{
    // The pager and edits are raw pointers; the layouts built in the constructor parent them into
    // window, which deletes them.
    QWidget window;
    Pager *pager = new Pager;
    Edit *first = new Edit;
    Edit *second = new Edit;
    Edit *below = new Edit;
    QStringList log;

    PagerFixture()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(pager);
        layout->addWidget(below);
        below->onEnter = [this] { log << "enter below"; };
        below->onExit = [this] { log << "exit below"; };
        for (Edit *edit : {first, second}) {
            auto *page = new QWidget;
            (new QVBoxLayout(page))->addWidget(edit);
            // The first page added becomes current, so page 0 is current once the constructor
            // ends.
            pager->addTab(page, edit == first ? "Viscosity Test" : "Yield Test");
        }
        first->onEnter = [this] { log << "enter first"; };
        first->onExit = [this] { log << "exit first"; };
        second->onEnter = [this] { log << "enter second"; };
        second->onExit = [this] { log << "exit second"; };
        // Logs the index current while the handler runs, so "change 1" shows the switch had
        // already landed.
        pager->onChange = [this] { log << QStringLiteral("change %1").arg(pager->currentIndex()); };
    }
};

} // namespace

class TestPager : public ErrorBoxTest
{
    Q_OBJECT

private slots:
    void codeRunsChangeOnlyOnARealChange()
    {
        PagerFixture f;
        // Page 0 is already current, so this is no change and the handler does not run.
        f.pager->setCurrentIndexAndRunOnChange(0);
        QVERIFY(f.log.isEmpty());
        f.pager->setCurrentIndexAndRunOnChange(1);
        QCOMPARE(f.log, QStringList({"change 1"}));

        f.pager->onChange = [] { throw ConversionError(QStringLiteral("from the change")); };
        // Run from code, the exception reaches the caller, and nothing is shown in the error box.
        QVERIFY_THROWS_EXCEPTION(ConversionError, f.pager->setCurrentIndexAndRunOnChange(0));
        QVERIFY(m_dialogs.shown.isEmpty());
    }

    void theOperatorsPickRunsChangeThroughTheOperatorEvent()
    {
        PagerFixture f;
        f.window.show();
        QTabBar *bar = f.pager->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        // A second click on the already current tab is no change, so only one "change 1" is
        // logged.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QCOMPARE(f.pager->currentIndex(), 1);
        QCOMPARE(f.log, QStringList({"change 1"}));

        f.pager->onChange = [] { throw ConversionError(QStringLiteral("from the change")); };
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        // The page still changes although the handler threw, and the exception stays inside the
        // click.
        QCOMPARE(f.pager->currentIndex(), 0);
        QCOMPARE(m_dialogs.texts(RecordingDialogs::Kind::Error), QStringList({"from the change"}));
    }

    void hidingTheShownPagesTabChangesThePage()
    {
        PagerFixture f;
        // Hiding a page that isn't shown leaves the current page alone, so no change runs.
        f.pager->setPageVisible(1, false);
        QVERIFY(f.log.isEmpty());
        f.pager->setPageVisible(1, true);
        f.pager->setCurrentIndexAndRunOnChange(1);
        f.log.clear();
        // Hiding the shown page 1 leaves page 0 current and runs the handler for that change.
        f.pager->setPageVisible(1, false);
        QCOMPARE(f.pager->currentIndex(), 0);
        QCOMPARE(f.log, QStringList({"change 0"}));
    }

    void leavingAPageIsNoFocusChange()
    {
        PagerFixture f;
        // The focus is set before showing, so first has it once the window is active.
        f.first->setFocus();
        QVERIFY(showAndActivate(f.window));
        // Drops the entries logged while showing and activating the window.
        f.log.clear();

        f.pager->setCurrentIndexAndRunOnChange(1); // by code
        // The focus follows to the edit on the new page, and the log has no exit or enter.
        QCOMPARE(QApplication::focusWidget(), f.second);
        QCOMPARE(f.log, QStringList({"change 1"}));

        QTabBar *bar = f.pager->tabBar(); // by the operator
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        QCOMPARE(QApplication::focusWidget(), f.first);
        QCOMPARE(f.log, QStringList({"change 1", "change 0"}));
    }

    // However the page changes, the focus leaving the old page is no exit or enter.
    void everyPageSwitchIsNoFocusChange_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("byOperator");
        QTest::newRow("tab click") << "click" << true;
        QTest::newRow("ctrl+tab") << "ctrl+tab" << true;
        QTest::newRow("ctrl+shift+tab") << "ctrl+backtab" << true;
        QTest::newRow("setCurrentIndexAndRunOnChange") << "index" << false;
        QTest::newRow("setCurrentWidgetAndRunOnChange") << "widget" << false;
        QTest::newRow("base setCurrentWidget") << "base widget" << true;
        QTest::newRow("base setCurrentIndex") << "base index" << true;
        QTest::newRow("setPageVisible") << "hide page" << false;
    }
    void everyPageSwitchIsNoFocusChange()
    {
        QFETCH(QString, how);
        QFETCH(bool, byOperator);
        PagerFixture f;
        f.first->setFocus();
        QVERIFY(showAndActivate(f.window));
        f.log.clear();
        QTabWidget *base = f.pager;
        QTabBar *bar = f.pager->tabBar();
        QWidget *secondPage = f.pager->widget(1);
        // Each change is logged and then throws, so every row can check where the error went.
        f.pager->onChange = [&] {
            f.log << QStringLiteral("change %1").arg(f.pager->currentIndex());
            throw ConversionError(QStringLiteral("from the change"));
        };
        bool thrown = false;
        try {
            // With two pages, Ctrl+Tab and Ctrl+Shift+Tab from page 0 both land on page 1, and so
            // does hiding page 0, so every row expects page 1.
            if (how == "click")
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
            else if (how == "ctrl+tab")
                QTest::keyClick(f.first, Qt::Key_Tab, Qt::ControlModifier);
            else if (how == "ctrl+backtab")
                QTest::keyClick(f.first, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            else if (how == "index")
                f.pager->setCurrentIndexAndRunOnChange(1);
            else if (how == "widget")
                f.pager->setCurrentWidgetAndRunOnChange(secondPage);
            else if (how == "base widget")
                base->setCurrentWidget(secondPage);
            else if (how == "base index")
                base->setCurrentIndex(1);
            else
                f.pager->setPageVisible(0, false);
        } catch (const ConversionError &) {
            thrown = true;
        }
        QCOMPARE(f.pager->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), f.second);
        QCOMPARE(f.log, QStringList({"change 1"}));
        // Code hears the handler's error; an operator's switch shows it in the error box.
        QCOMPARE(thrown, !byOperator);
        QCOMPARE(m_dialogs.texts(RecordingDialogs::Kind::Error).size(), byOperator ? 1 : 0);
        // The control the focus landed on counts as entered.
        f.log.clear();
        f.second->clearFocus();
        // An exit is logged although no enter was, so second was taken as entered when the switch
        // gave it the focus.
        QCOMPARE(f.log, QStringList({"exit second"}));
    }

    void aChangeHandlersFocusMoveCounts()
    {
        PagerFixture f;
        f.first->setFocus();
        QVERIFY(showAndActivate(f.window));
        f.pager->onChange = [&] {
            f.log << "change";
            // The handler moves the focus itself, which is treated as a real focus change.
            f.below->setFocus();
        };
        f.log.clear();
        QTabBar *bar = f.pager->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        // The switch took the focus to second without entering it; the handler's move
        // leaves second and enters below.
        QCOMPARE(QApplication::focusWidget(), f.below);
        QCOMPARE(f.log, QStringList({"change", "exit second", "enter below"}));
    }
};

QTEST_MAIN(TestPager)
#include "tst_pager.moc"
