/*
 * Qt Test cases for the onEnter and onExit handlers of focusable controls. FocusWindow builds a
 * window whose controls log every enter and exit. The tests move the focus by Tab, Shift+Tab,
 * mouse click, code, window activation, hiding and disabling, then compare the log with the order
 * expected. The rule checked throughout is that a move of the focus from one control to another
 * inside an active window logs the old control's exit and then the new one's enter, once each.
 * Activation, popups and hand-overs from a hidden or disabled control log nothing, except an
 * entered fallback.
 */
#include "app/platform/checkbox.h"
#include "app/platform/combolist.h"
#include "app/platform/controlstate.h"
#include "app/platform/digitedit.h"
#include "app/platform/edit.h"
#include "app/platform/enterexit.h"
#include "app/platform/memo.h"
#include "numbers/conversionerror.h"
#include "support/errorboxtest.h"
#include "support/windowactivation.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Edits a and b, a memo, a check box, a list and edit c, in this tab order; the log
// records every enter and exit. The focus starts in a.
struct FocusWindow
{
    // Constructed before the control initializers run; the layout parents every control to it, so
    // destroying the window deletes them.
    QWidget window;
    Edit *a = new Edit;
    Edit *b = new Edit;
    Memo *memo = new Memo;
    CheckBox *check = new CheckBox;
    ComboList *list = new ComboList;
    Edit *c = new Edit;
    // Entries read "enter name" or "exit name", in the order the handlers ran.
    QStringList log;

    FocusWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        // Added in this order, which is also the tab order the tests rely on.
        const QList<std::pair<QWidget *, QString>> controls{
            {a, "a"}, {b, "b"}, {memo, "memo"}, {check, "check"}, {list, "list"}, {c, "c"}};
        for (const auto &[control, name] : controls) {
            layout->addWidget(control);
            // Each control type used here is cast to EnterExitHandlers to reach its onEnter and
            // onExit.
            auto *handlers = dynamic_cast<EnterExitHandlers *>(control);
            // name = name copies the string into each handler; the list it comes from ends with
            // the constructor.
            handlers->onEnter = [this, name = name] { log << "enter " + name; };
            handlers->onExit = [this, name = name] { log << "exit " + name; };
        }
        list->addItems({"one", "two"});
        // The focus is set before the window is shown, so no handler runs yet; the first
        // activation logs "enter a".
        a->setFocus();
    }
};

} // namespace

class TestFocus : public ErrorBoxTest
{
    Q_OBJECT

private slots:
    // The first activation enters the control that already holds the focus, with no exit before
    // it.
    void theFirstActivationEntersTheFocusedControl()
    {
        FocusWindow w;
        QVERIFY(showAndActivate(w.window));
        QCOMPARE(w.log, QStringList({"enter a"}));
    }

    // Tab goes from a to b, Shift+Tab back to a, a click goes to c, and code moves to b. Each move
    // logs one exit and then one enter.
    void tabClickAndCodeLeaveThenEnter()
    {
        FocusWindow w;
        QVERIFY(showAndActivate(w.window));
        w.log.clear();
        QTest::keyClick(w.a, Qt::Key_Tab);
        QTest::keyClick(w.b, Qt::Key_Backtab);
        QTest::mouseClick(w.c, Qt::LeftButton);
        w.b->setFocus();
        QCOMPARE(w.log, QStringList({"exit a", "enter b", "exit b", "enter a", "exit a", "enter c",
                                     "exit c", "enter b"}));
    }

    // Five Tabs walk through each control kind. The memo also gives up the focus on Tab, and the
    // list is entered and left like the edits.
    void everyControlKindEntersAndExits()
    {
        FocusWindow w;
        QVERIFY(showAndActivate(w.window));
        w.log.clear();
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.c);
        QCOMPARE(w.log,
                 QStringList({"exit a", "enter b", "exit b", "enter memo", "exit memo",
                              "enter check", "exit check", "enter list", "exit list", "enter c"}));
    }

    // Switching to another window and back keeps the focus on a and logs nothing.
    void windowActivationIsNoFocusChange()
    {
        FocusWindow w;
        QVERIFY(showAndActivate(w.window));
        w.log.clear();
        QWidget other;
        QVERIFY(showAndActivate(other));
        QVERIFY(showAndActivate(w.window));
        QCOMPARE(QApplication::focusWidget(), w.a);
        QVERIFY(w.log.isEmpty());
    }

    void codeFocusWhileInactiveCountsOnActivation_data()
    {
        QTest::addColumn<bool>("disableAnother");
        QTest::newRow("plain") << false;
        QTest::newRow("another control disabled meanwhile") << true;
    }
    // Focus set by code while the window is inactive is only remembered. The exit of a and the
    // enter of b follow when the window is active again, even if another control was disabled in
    // between.
    void codeFocusWhileInactiveCountsOnActivation()
    {
        QFETCH(bool, disableAnother);
        FocusWindow w;
        QVERIFY(showAndActivate(w.window));
        w.log.clear();
        QWidget other;
        QVERIFY(showAndActivate(other));
        // b is focused while other is the active window.
        w.b->setFocus(); // as right after a message box, before the window is active again
        if (disableAnother)
            setControlEnabled(w.c, false);
        QVERIFY(w.log.isEmpty());
        QVERIFY(showAndActivate(w.window));
        QCOMPARE(w.log, QStringList({"exit a", "enter b"}));
    }

    // Opening and closing the list's popup must leave the focus on the list and log nothing.
    void aDropDownIsNoFocusChange()
    {
        FocusWindow w;
        QVERIFY(showAndActivate(w.window));
        w.list->setFocus();
        w.log.clear();
        w.list->showPopup();
        // The popup shows and hides asynchronously, so both states are polled.
        QTRY_VERIFY_WITH_TIMEOUT(w.list->view()->isVisible(), 1000);
        w.list->hidePopup();
        QTRY_VERIFY_WITH_TIMEOUT(!w.list->view()->isVisible(), 1000);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), w.list, 1000);
        QCOMPARE(w.log, QStringList());
    }

    void hidingOrDisablingTheFocusedControlIsNoFocusChange_data()
    {
        QTest::addColumn<bool>("hide");
        QTest::addColumn<bool>("inactive");
        QTest::newRow("hidden") << true << false;
        QTest::newRow("disabled") << false << false;
        QTest::newRow("hidden while inactive") << true << true;
        QTest::newRow("disabled while inactive") << false << true;
    }
    // Hiding or disabling the focused a lets Qt move the focus to b without any exit or enter, in
    // an active or an inactive window. b still counts as entered, so a Tab from it logs its exit.
    void hidingOrDisablingTheFocusedControlIsNoFocusChange()
    {
        QFETCH(bool, hide);
        QFETCH(bool, inactive);
        FocusWindow w;
        QVERIFY(showAndActivate(w.window));
        w.log.clear();
        QWidget other;
        if (inactive)
            QVERIFY(showAndActivate(other));
        if (hide)
            setControlVisible(w.a, false);
        else
            setControlEnabled(w.a, false);
        if (inactive)
            QVERIFY(showAndActivate(w.window));
        QCOMPARE(QApplication::focusWidget(), w.b);
        QVERIFY(w.log.isEmpty());
        // The control the focus landed on counts as entered: leaving it is an exit.
        QTest::keyClick(w.b, Qt::Key_Tab);
        QCOMPARE(w.log, QStringList({"exit b", "enter memo"}));
    }

    // Disabled under the focus, a control hands it to its fallback, which is entered, or
    // else to the next control in the tab order that is no push button: a space or Enter
    // meant for the disabled button must not press another one.
    void theFocusNeverFallsOnAPushButton_data()
    {
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("fallbackUsable");
        QTest::addColumn<QString>("landsOn");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("next in the tab order") << false << false << "check" << QStringList();
        QTest::newRow("fallback") << true << true << "c" << QStringList{"enter c"};
        QTest::newRow("fallback disabled") << true << false << "check" << QStringList();
    }
    void theFocusNeverFallsOnAPushButton()
    {
        QFETCH(bool, fallback);
        QFETCH(bool, fallbackUsable);
        QFETCH(QString, landsOn);
        QFETCH(QStringList, log);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        // Two push buttons lead the tab order. When add is disabled, remove is next but must be
        // skipped for check.
        auto *add = new QPushButton(QStringLiteral("add"));
        auto *remove = new QPushButton(QStringLiteral("remove"));
        auto *check = new CheckBox;
        auto *c = new Edit;
        for (QWidget *control : std::initializer_list<QWidget *>{add, remove, check, c})
            layout->addWidget(control);
        QStringList entered;
        check->onEnter = [&] { entered << "enter check"; };
        c->onEnter = [&] { entered << "enter c"; };
        if (fallback)
            setFocusFallback(add, [c] { return c; });
        // In the third row c is disabled, so it cannot take the focus and the tab order decides.
        c->setEnabled(fallbackUsable);
        add->setFocus();
        QVERIFY(showAndActivate(window));
        // add is focused before activation; the check is polled because activation is
        // asynchronous.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), add, 1000);
        // Disabling the focused button starts the hand-over.
        setControlEnabled(add, false);
        const QMap<QString, QWidget *> byName{{"check", check}, {"c", c}};
        QCOMPARE(QApplication::focusWidget(), byName.value(landsOn));
        // Only a fallback is entered; landing by tab order logs no enter, as with the hidden or
        // disabled control above.
        QCOMPARE(entered, log);
    }

    // Qt names the new control as the focus widget before the old one's exit handler
    // runs; what that handler hides, disables or checks must not cost the new control
    // its enter, nor enter it twice.
    void anExitHandlersControlChangesKeepTheEnter_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("entered");
        // Tab from b goes to memo; disabling the list on the way must not cost memo its enter.
        QTest::newRow("tab, disables another") << "tab"
                                               << "disable list"
                                               << "memo";
        // Shift+Tab from b goes to a; hiding the list on the way changes nothing.
        QTest::newRow("shift+tab, hides another") << "backtab"
                                                  << "hide list"
                                                  << "a";
        // Checking the box runs its onClick, which disables the list, so one change is nested
        // inside another during the exit.
        QTest::newRow("click, checks a box") << "click"
                                             << "check"
                                             << "c";
        // Disabling memo, the Tab target, moves the focus on to check, and check is the one
        // entered.
        QTest::newRow("tab, disables the target") << "tab"
                                                  << "disable memo"
                                                  << "check";
        // Hiding c, the clicked target, leaves the focus on a, which is entered instead.
        QTest::newRow("click, hides the target") << "click"
                                                 << "hide c"
                                                 << "a";
    }
    void anExitHandlersControlChangesKeepTheEnter()
    {
        QFETCH(QString, move);
        QFETCH(QString, action);
        QFETCH(QString, entered);
        FocusWindow w;
        const QMap<QString, QWidget *> byName{
            {"a", w.a}, {"memo", w.memo}, {"check", w.check}, {"list", w.list}, {"c", w.c}};
        // b is focused before activation, so the activation enters b and the moves below run its
        // exit.
        w.b->setFocus();
        QVERIFY(showAndActivate(w.window));
        // The check box's click handler disables the list: a guard nested in a handler.
        w.check->onClick = [&] { setControlEnabled(w.list, !w.check->isChecked()); };
        // Replaces the exit handler set by FocusWindow with one that logs and then performs the
        // row's action.
        w.b->onExit = [&] {
            w.log << "exit b";
            // The action splits into a verb and a control name: "disable list" gives disable and
            // the list. "check" has no second part and falls to the last branch.
            const QString verb = action.section(' ', 0, 0);
            QWidget *control = byName.value(action.section(' ', 1));
            if (verb == "disable")
                setControlEnabled(control, false);
            else if (verb == "hide")
                setControlVisible(control, false);
            else
                w.check->setCheckedAndRunOnClick(true);
        };
        w.log.clear();
        if (move == "tab")
            QTest::keyClick(w.b, Qt::Key_Tab);
        else if (move == "backtab")
            QTest::keyClick(w.b, Qt::Key_Backtab);
        else
            QTest::mouseClick(w.c, Qt::LeftButton);
        // The focus ends on the expected control, and that control is entered exactly once.
        QCOMPARE(QApplication::focusWidget(), byName.value(entered));
        QCOMPARE(w.log, QStringList({"exit b", "enter " + entered}));
        // The control entered is the one that is left next.
        w.log.clear();
        // Tab from the control entered must first log its exit, with one enter after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(w.log.value(0), "exit " + entered);
        QCOMPARE(w.log.size(), 2);
    }

    // An exit handler shows a message and sets the focus back to a. Both a Tab and a click then
    // end on a, and each attempt logs exit a and a fresh enter a.
    void anExitHandlerMayShowAMessageAndTakeTheFocusBack()
    {
        FocusWindow w;
        QVERIFY(showAndActivate(w.window));
        w.a->onExit = [&] {
            w.log << "exit a";
            // m_dialogs records the message; two moves give two messages.
            m_dialogs.showMessage(QStringLiteral("High Yield Limit could not be less than Low "
                                                 "Yield Limit."));
            w.a->setFocus();
        };
        w.log.clear();
        QTest::keyClick(w.a, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.a);
        QTest::mouseClick(w.c, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w.a);
        QCOMPARE(w.log, QStringList({"exit a", "enter a", "exit a", "enter a"}));
        QCOMPARE(m_dialogs.texts(RecordingDialogs::Kind::Message).size(), 2);
    }

    // A throwing onEnter is caught and its text shown in an error box, and the focus still ends on
    // b. The replacement handler logs nothing, so only "exit a" appears.
    void handlerErrorsReachTheErrorBox()
    {
        FocusWindow w;
        QVERIFY(showAndActivate(w.window));
        w.b->onEnter = [] { throw ConversionError(QStringLiteral("'' is not a valid number")); };
        w.log.clear();
        QTest::keyClick(w.a, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.b);
        QCOMPARE(w.log, QStringList({"exit a"}));
        QCOMPARE(m_dialogs.texts(RecordingDialogs::Kind::Error),
                 QStringList({"'' is not a valid number"}));
    }

    // A key hook may move the focus. counter counts the digits typed since the last move; the
    // third one finds "12" already held and moves to minutes, so hours keeps "12" and minutes
    // keeps "00".
    void aKeyPressMayMoveTheFocusOn()
    {
        // Hours and minutes of a duration: the third digit typed moves on to the minutes.
        QWidget window;
        auto *hours = new DigitEdit;
        auto *minutes = new DigitEdit;
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(hours);
        layout->addWidget(minutes);
        hours->setTextAndRunOnChange(QStringLiteral("00"));
        minutes->setTextAndRunOnChange(QStringLiteral("00"));
        QStringList log;
        minutes->onEnter = [&] { log << "enter minutes"; };
        hours->onExit = [&] { log << "exit hours"; };
        int counter = 0;
        hours->onKeyPress = [&](QChar &key) {
            if (key.isDigit())
                ++counter;
            // Two digits already held and a third digit pressed; counter is then reset so a later
            // round starts again.
            if (hours->text().size() == 2 && counter == 3) {
                minutes->setFocus();
                counter = 0;
            }
        };
        // The focus starts in minutes, so that hours->setFocus below is a real move.
        minutes->setFocus();
        QVERIFY(showAndActivate(window));
        log.clear();
        hours->setFocus(); // entering by code selects the text
        // The 1 replaces the selected "00", the 2 makes "12", and the 3 triggers the move.
        QTest::keyClicks(hours, QStringLiteral("123"));
        QCOMPARE(hours->text(), QStringLiteral("12"));
        QCOMPARE(minutes->text(), QStringLiteral("00"));
        QCOMPARE(QApplication::focusWidget(), minutes);
        QCOMPARE(log, QStringList({"exit hours", "enter minutes"}));
        // Entering minutes through the hook's setFocus selects its text too.
        QVERIFY(minutes->hasSelectedText());
    }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include serves the
// Q_OBJECT class in this file.
QTEST_MAIN(TestFocus)
#include "tst_focus.moc"
