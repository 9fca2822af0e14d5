/*
 * Qt Test cases for the yield test page: each test builds a WindowFixture, shows the page, finds
 * controls by their names and drives them with key clicks, pastes, drops or direct calls to the
 * window's handlers. It then checks edit texts, focus, the duration globals and the dialog texts
 * the fixture records by Kind. Each _data slot streams rows whose values its test fetches by
 * column name. Every test builds its own fixture. The system clipboard and the Waittime and
 * preSheartime globals are shared, so tests set the clipboard before reading it back.
 */
#include "support/windowfixture.h"
#include "support/yieldpagehelpers.h"

#include "app/platform/checkbox.h"
#include "app/platform/combolist.h"
#include "app/platform/edit.h"
#include "editor/editorstate.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QtTest>

namespace {

using Kind = RecordingDialogs::Kind;

// Exact text expected when the high yield limit is left below the low one; a change of wording in
// the page must be mirrored here.
const QString orderMessage =
    QStringLiteral("High Yield Limit could not be less than Low Yield Limit.");

} // namespace

// Qt Test runs each private slot as a test and feeds a slot named foo from foo_data, one run per
// row.
class TestYieldPage : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so every fixture below works with initialised program
    // units.
    void initTestCase() { initialiseProgramUnits(); }

    // The key filter of the number edits, on an edit without a change rule. Either
    // separator becomes the locale's before the filter sees it, typed or pasted.
    void keyFilter_data()
    {
        // Columns must be streamed in this order by every row; keyFilter fetches them by name and
        // type, and a type mismatch fails the row.
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("after");
        // The separator given to WindowFixture acts as the locale's decimal separator for that
        // row.
        const QChar period('.'), comma(',');
        // Each row in the loop is added twice, typed and pasted, so both paths must give the same
        // text; the mode in the row name keeps names unique.
        for (const bool paste : {false, true}) {
            const char *how = paste ? "pasted" : "typed";
            // Caret 4 is the end of "1.23"; a third decimal is refused and the text is left
            // unchanged.
            QTest::addRow("third decimal %s", how) << period << paste << "1.23" << 4 << "4"
                                                   << "1.23";
            // Caret 0 puts the digit first, giving "11.23"; it passes because it still has two
            // decimals.
            QTest::addRow("digit before the separator %s", how)
                << period << paste << "1.23" << 0 << "1"
                << "11.23";
            // A second separator is refused wherever the caret stands.
            QTest::addRow("second separator %s", how) << period << paste << "1.2" << 3 << "."
                                                      << "1.2";
            // A minus into an empty edit is refused, although backspaceAlwaysWorks shows a lone
            // minus can still be left behind by deleting.
            QTest::addRow("lone minus %s", how) << period << paste << "" << 0 << "-"
                                                << "";
            // A minus in front of an existing digit makes "-5", a number, so it passes.
            QTest::addRow("minus before 5 %s", how) << period << paste << "5" << 0 << "-"
                                                    << "-5";
            // Letters and blanks are refused with no dialog, since this edit has no change rule.
            QTest::addRow("letter %s", how) << period << paste << "12" << 2 << "a"
                                            << "12";
            QTest::addRow("blank %s", how) << period << paste << "12" << 2 << " "
                                           << "12";
            // The comma is turned into the locale's period before filtering: "1" plus "," gives
            // "1.".
            QTest::addRow("comma under a period %s", how) << period << paste << "1" << 1 << ","
                                                          << "1.";
            QTest::addRow("period under a comma %s", how) << comma << paste << "25" << 2 << "."
                                                          << "25,";
            // The typed period becomes a comma first, then is refused as a second separator in
            // "1,5".
            QTest::addRow("other separator second under a comma %s", how)
                << comma << paste << "1,5" << 3 << "."
                << "1,5";
        }
        // A paste passes or fails as a whole.
        QTest::newRow("pasted number") << period << true << "" << 0 << "-2.5"
                                       << "-2.5";
        // Conversion applies inside a pasted text too: "2,5" arrives as "2.5".
        QTest::newRow("pasted with a comma under a period") << period << true << "" << 0 << "2,5"
                                                            << "2.5";
        QTest::newRow("pasted 25.0 under a comma") << comma << true << "" << 0 << "25.0"
                                                   << "25,0";
        // The whole paste is refused, so the edit stays empty rather than keeping "1.23".
        QTest::newRow("pasted three decimals") << period << true << "" << 0 << "1.234"
                                               << "";
        // "1e5" is refused as a whole although its first digit alone would pass; the edit keeps
        // "7".
        QTest::newRow("pasted with a letter") << period << true << "7" << 1 << "1e5"
                                              << "7";
        // After conversion "1,000.5" holds two separators, so the paste is refused.
        QTest::newRow("pasted thousands") << period << true << "" << 0 << "1,000.5"
                                          << "";
    }
    void keyFilter()
    {
        QFETCH(QChar, separator);
        QFETCH(bool, paste);
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, input);
        QFETCH(QString, after);
        // Builds the window with this row's decimal separator.
        WindowFixture fixture(separator);
        showYieldPage(fixture);
        auto *edit = fixture.control<Edit>("YieldLimitLow");
        // Sets the starting text by code before the caret is placed.
        edit->setTextAndRunOnChange(before);
        edit->setCursorPosition(caret);
        if (paste) {
            QApplication::clipboard()->setText(input);
            edit->paste(); // the context menu's paste
        } else {
            // keyClicks sends one key event per character, so every character is filtered on its
            // own.
            QTest::keyClicks(edit, input);
        }
        // Refused input on this edit changes nothing and must show no dialog.
        QCOMPARE(edit->text(), after);
        QVERIFY(fixture.dialogs.shown.isEmpty());
    }

    // Backspace is never tested, even when it leaves no number.
    void backspaceAlwaysWorks()
    {
        // A fixture built without a separator argument.
        WindowFixture fixture;
        showYieldPage(fixture);
        auto *edit = fixture.control<Edit>("YieldLimitHigh");
        edit->setTextAndRunOnChange(QStringLiteral("-5"));
        // The cursor at 2 is the end of "-5", so the first backspace removes the 5 and leaves a
        // lone minus.
        edit->setCursorPosition(2);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("-"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        // The second backspace empties the edit; neither step is refused even though neither text
        // is a number.
        QCOMPARE(edit->text(), QString());
    }

    // The standard shortcuts work in the filtered edits: a paste by Ctrl+V passes the
    // filter as a whole, as the context menu's does; cutting and undoing are deletions,
    // never tested. `before` is set by code, "[...]" marks the selection, else the cursor
    // stands at the end. Keys: A, C, X, V and Z with Ctrl, anything else typed.
    void editShortcutsWork_data()
    {
        // Columns for editShortcutsWork; `keys` follows the letter-means-Ctrl rule described
        // above.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("clipboardAfter");
        // Ctrl+A then Ctrl+C copies the whole text and leaves the edit unchanged.
        QTest::newRow("select all, copy") << "1.5"
                                          << ""
                                          << "AC"
                                          << "1.5"
                                          << "1.5";
        QTest::newRow("select all, cut") << "1.5"
                                         << ""
                                         << "AX"
                                         << ""
                                         << "1.5";
        // Only the 5 is selected, so the cut leaves "-", a text typing alone could not produce.
        QTest::newRow("cut leaving no number") << "-[5]"
                                               << ""
                                               << "X"
                                               << "-"
                                               << "5";
        QTest::newRow("paste") << ""
                               << "-2.5"
                               << "V"
                               << "-2.5"
                               << "-2.5";
        QTest::newRow("paste over the selection") << "1.5"
                                                  << "7"
                                                  << "AV"
                                                  << "7"
                                                  << "7";
        // A refused paste leaves the edit empty and the clipboard still holding what was offered.
        QTest::newRow("paste of three decimals refused") << ""
                                                         << "1.234"
                                                         << "V"
                                                         << ""
                                                         << "1.234";
        // ".2" appended to "1.5" would give two separators, so the edit keeps "1.5".
        QTest::newRow("paste of a second separator refused") << "1.5"
                                                             << ".2"
                                                             << "V"
                                                             << "1.5"
                                                             << ".2";
        // Paste puts 5 at the end, making "15"; Ctrl+Z restores "1".
        QTest::newRow("undo a paste") << "1"
                                      << "5"
                                      << "VZ"
                                      << "1"
                                      << "5";
        // Typing 5 after "-" gives "-5"; undo returns to the lone minus without being refused.
        QTest::newRow("undo typing back to a lone minus") << "-"
                                                          << ""
                                                          << "5Z"
                                                          << "-"
                                                          << "";
    }
    void editShortcutsWork()
    {
        QFETCH(QString, before);
        QFETCH(QString, clipboard);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        QFETCH(QString, clipboardAfter);
        WindowFixture fixture;
        showYieldPage(fixture);
        auto *edit = fixture.control<Edit>("YieldLimitLow");
        // Bracket positions in the marked text; for "-[5]" from is 1 and to is 3.
        const qsizetype from = before.indexOf(u'[');
        const qsizetype to = before.indexOf(u']');
        // The text is set without the brackets, so "-[5]" becomes "-5".
        edit->setTextAndRunOnChange(QString(before).remove(u'[').remove(u']'));
        // The length subtracts the opening bracket: 3 - 1 - 1 = 1, selecting just the 5 at
        // position 1.
        if (from >= 0)
            edit->setSelection(int(from), int(to - from - 1));
        else
            edit->end(false);
        // Set even when empty, so a clipboard left by another test cannot leak into
        // clipboardAfter.
        QApplication::clipboard()->setText(clipboard);
        for (const QChar key : keys) {
            // Uppercase letters become Ctrl+letter because Qt's letter keys are consecutive: 'V'
            // is Key_A + 21, which is Key_V.
            if (key >= u'A' && key <= u'Z')
                QTest::keyClick(edit, Qt::Key(Qt::Key_A + (key.unicode() - u'A')),
                                Qt::ControlModifier);
            else
                QTest::keyClicks(edit, QString(key));
        }
        // Text and clipboard are both compared, since copy and cut change the clipboard and paste
        // must not.
        QCOMPARE(edit->text(), after);
        QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
        QVERIFY(fixture.dialogs.shown.isEmpty());
    }

    // Every number edit of the page has the filter, for keys and for drops.
    void everyNumberEditFilters_data()
    {
        QTest::addColumn<QString>("name");
        // Each name becomes a row named after the control it tests.
        for (const char *name : {"PreShearSpeed", "ZeroSpeed", "RunSpeed", "Temperature1",
                                 "YieldLimitLow", "YieldLimitHigh"})
            QTest::newRow(name) << name;
    }
    void everyNumberEditFilters()
    {
        QFETCH(QString, name);
        WindowFixture fixture;
        showYieldPage(fixture);
        // Checking the set point shows Temperature1 with its label, as setPointShowsTheTemperature
        // checks, before its text is tested.
        fixture.control<CheckBox>("usesetpoint")->setCheckedAndRunOnClick(true);
        auto *edit = fixture.control<Edit>(name.toLatin1().constData());
        // The letter is refused and so is the fourth character after the separator, leaving
        // "0.23".
        typeOver(edit, QStringLiteral("x0.234"));
        QCOMPARE(edit->text(), QStringLiteral("0.23"));

        // A drag payload carrying a text with three decimals.
        QMimeData dropped;
        dropped.setText(QStringLiteral("0.125"));
        // A point near the right edge and mid-height, inside the edit's text area.
        const QPointF end(edit->width() - 2, edit->height() / 2);
        QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &dropped, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(edit, &enter); // makes the edit the drop's target
        // The drop uses the same point and action as the enter event above.
        QDropEvent drop(end, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        // The drop event is accepted even though its text is refused, so the filter, not event
        // handling, keeps the text at "0.23".
        QVERIFY(drop.isAccepted());
        QCOMPARE(edit->text(), QStringLiteral("0.23"));

        // And for Ctrl+V.
        for (const QString &pasted : {QStringLiteral("0.125"), QStringLiteral("0.25")}) {
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(edit->text(), QStringLiteral("0.25"));
        // None of the refusals above may raise a dialog.
        QVERIFY(fixture.dialogs.shown.isEmpty());
    }

    // The change rules answer on every change, typed or pasted; a reset runs the rule
    // again on the default, which passes, so one message is shown.
    void changeRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("text");
        // Short names for the two separators used in the rows.
        const QChar p('.'), c(',');
        const QStringList none;
        // Message texts are compared exactly, including their wording and spacing.
        const QString zeroRange =
            QStringLiteral("Invalid input: zero speed should in the range of 0 and 0.5 rpm.");
        const QString runRange =
            QStringLiteral("Invalid input: test run speed should in the range of 0 and 5 rpm.");
        const QString preShearRange =
            QStringLiteral("Invalid input: pre-shear speed should in the range of 0 and 250 rpm.");
        const QString celsius =
            QStringLiteral("Temperature limit is between -100\u00B0C and +300 \u00B0C.");
        const QString fahrenheit =
            QStringLiteral("Temperature limit is between -148\u00B0F and +572 \u00B0F.");
        const QString torque = QStringLiteral("Torque Reduction should be between -10% and 999%");

        // The bound itself passes: 0.5 gives no message and stays as typed.
        QTest::newRow("zero 0.5") << "ZeroSpeed" << p << false << "0.5" << none << "0.5";
        // Above the bound one message is shown and the edit is reset to "0.00".
        QTest::newRow("zero 0.51")
            << "ZeroSpeed" << p << false << "0.51" << QStringList{zeroRange} << "0.00";
        // Under a comma the message shows the bound as "0,5" and the reset text as "0,00".
        QTest::newRow("zero 0,51") << "ZeroSpeed" << c << false << "0,51"
                                   << QStringList{QStringLiteral("Invalid input: zero speed should "
                                                                 "in the range of 0 and 0,5 rpm.")}
                                   << "0,00";
        // Rows named "emptied" pass a lone backspace; for the speeds an empty edit is a
        // not-a-number message.
        QTest::newRow("zero emptied")
            << "ZeroSpeed" << p << false << "\b"
            << QStringList{QStringLiteral("Invalid zero speed: input is not a number.")} << "0.00";
        QTest::newRow("pre-shear 250") << "PreShearSpeed" << p << false << "250" << none << "250";
        QTest::newRow("pre-shear 250.01")
            << "PreShearSpeed" << p << false << "250.01" << QStringList{preShearRange} << "0.00";
        QTest::newRow("pre-shear emptied")
            << "PreShearSpeed" << p << false << "\b"
            << QStringList{QStringLiteral("Invalid pre-shear speed: input is not a number.")}
            << "0.00";
        QTest::newRow("run 5") << "RunSpeed" << p << false << "5" << none << "5";
        QTest::newRow("run 5.01") << "RunSpeed" << p << false << "5.01" << QStringList{runRange}
                                  << "0.00";
        QTest::newRow("run emptied")
            << "RunSpeed" << p << false << "\b"
            << QStringList{QStringLiteral("Invalid test run speed: input is not a number.")}
            << "0.00";
        // A negative speed gets the same range message as one too high.
        QTest::newRow("run -1") << "RunSpeed" << p << false << "1\x01-" << QStringList{runRange}
                                << "0.00";
        QTest::newRow("temperature 300") << "Temperature1" << p << false << "300" << none << "300";
        // The temperature reset text is "0", not "0.00".
        QTest::newRow("temperature 300.5")
            << "Temperature1" << p << false << "300.5" << QStringList{celsius} << "0";
        QTest::newRow("temperature -100")
            << "Temperature1" << p << false << "100\x01-" << none << "-100";
        QTest::newRow("temperature -100.5")
            << "Temperature1" << p << false << "100.5\x01-" << QStringList{celsius} << "0";
        // With Fahrenheit selected 571 is inside the range.
        QTest::newRow("temperature 571 F") << "Temperature1" << p << true << "571" << none << "571";
        // Above 572 the Fahrenheit message is shown and the reset text is "32".
        QTest::newRow("temperature 573 F")
            << "Temperature1" << p << true << "573" << QStringList{fahrenheit} << "32";
        // Emptying the temperature shows no message and refills "0.00".
        QTest::newRow("temperature emptied")
            << "Temperature1" << p << false << "\b" << none << "0.00";
        // A lone minus left in the temperature is tolerated with no message.
        QTest::newRow("temperature lone minus")
            << "Temperature1" << p << false << "5\x01-\x05\b" << none << "-";
        QTest::newRow("torque 999") << "TorqueReduction" << p << false << "999" << none << "999";
        // 1000 is one over the 999 bound.
        QTest::newRow("torque 1000")
            << "TorqueReduction" << p << false << "1000" << QStringList{torque} << "0.00";
        QTest::newRow("torque -10") << "TorqueReduction" << p << false << "-10" << none << "-10";
        QTest::newRow("torque -11")
            << "TorqueReduction" << p << false << "-11" << QStringList{torque} << "0.00";
        // Fractions just outside either bound are refused too: 999.5 and -10.5.
        QTest::newRow("torque 999.5")
            << "TorqueReduction" << p << false << "999.5" << QStringList{torque} << "0.00";
        QTest::newRow("torque -10.5")
            << "TorqueReduction" << p << false << "-10.5" << QStringList{torque} << "0.00";
        // The period typed under a comma locale is turned into a comma, so "999,5" is tested and
        // reset to "0,00"; the message itself has no separator.
        QTest::newRow("torque 999,5")
            << "TorqueReduction" << c << false << "999.5" << QStringList{torque} << "0,00";
        // Torque emptied stays empty with no message, unlike the speeds.
        QTest::newRow("torque emptied") << "TorqueReduction" << p << false << "\b" << none << "";
    }
    void changeRules()
    {
        QFETCH(QString, name);
        QFETCH(QChar, separator);
        QFETCH(bool, fahrenheit);
        QFETCH(QString, keys);
        QFETCH(QStringList, messages);
        QFETCH(QString, text);
        WindowFixture fixture(separator);
        showYieldPage(fixture);
        // Shows the temperature edit, which the Temperature1 rows need.
        fixture.control<CheckBox>("usesetpoint")->setCheckedAndRunOnClick(true);
        // Item 1 of the unit list brings in the Fahrenheit range, as the F rows show; the handler
        // is called directly with no sender.
        if (fahrenheit)
            fixture.window->TempUnitCmbBoxItemSelected(nullptr, 1);
        auto *edit = fixture.control<Edit>(name.toLatin1().constData());
        // The helper replaces the edit's text with the row's keys, so each row starts from the
        // page's own value.
        typeOver(edit, keys);
        // Messages are compared as an ordered list, so a second message from the reset would fail
        // the row.
        QCOMPARE(fixture.dialogs.texts(Kind::Message), messages);
        QCOMPARE(edit->text(), text);
        // A change rule only ever answers with messages, never the error box.
        QCOMPARE(fixture.dialogs.texts(Kind::Error), QStringList());
    }

    // A pasted torque reduction is tested whatever its form.
    void pastedTorqueReductionIsTested()
    {
        WindowFixture fixture;
        showYieldPage(fixture);
        auto *edit = fixture.control<Edit>("TorqueReduction");
        // Selecting all first makes the paste replace the whole value.
        edit->selectAll();
        // 9999.99 has two decimals, so it passes the key filter and is refused by the change rule.
        QApplication::clipboard()->setText(QStringLiteral("9999.99"));
        edit->paste();
        QCOMPARE(fixture.dialogs.texts(Kind::Message),
                 QStringList{"Torque Reduction should be between -10% and 999%"});
        QCOMPARE(edit->text(), QStringLiteral("0.00"));
    }

    // Minutes and seconds give the duration the pair shows; a refused edit is reset and
    // the pair read again, an emptied one refilled without a word.
    void durations_data()
    {
        QTest::addColumn<bool>("wait");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("minutesText");
        QTest::addColumn<QString>("secondsText");
        QTest::addColumn<int>("duration");
        const QStringList none;
        // The doubled space is part of the expected text.
        const QStringList tooManyMinutes{QStringLiteral("Maximum  is 5 min 59 sec")};
        const QStringList tooManySeconds{QStringLiteral("Maximum for this field is 59 sec")};
        for (const bool wait : {false, true}) {
            const char *group = wait ? "wait" : "pre-shear";
            // 5 min 59 sec gives 5 * 60 + 59 = 359 seconds.
            QTest::addRow("%s 5 59", group) << wait << "5"
                                            << "59" << none << "5"
                                            << "59" << 359;
            // Six minutes is refused, the minutes reset to "0", and the duration read again is 0 *
            // 60 + 45 = 45.
            QTest::addRow("%s 6 minutes", group) << wait << "6"
                                                 << "45" << tooManyMinutes << "0"
                                                 << "45" << 45;
            // Sixty seconds is refused and reset to "0", leaving 2 * 60 = 120.
            QTest::addRow("%s 60 seconds", group) << wait << "2"
                                                  << "60" << tooManySeconds << "2"
                                                  << "0" << 120;
            // Emptied minutes are refilled with "0" without a message; "07" seconds stays as typed
            // and gives 7.
            QTest::addRow("%s minutes emptied", group) << wait << "\b"
                                                       << "07" << none << "0"
                                                       << "07" << 7;
            // Emptied seconds are refilled with "00", so the duration is 3 * 60 = 180.
            QTest::addRow("%s seconds emptied", group) << wait << "3"
                                                       << "\b" << none << "3"
                                                       << "00" << 180;
        }
    }
    void durations()
    {
        QFETCH(bool, wait);
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        QFETCH(QStringList, messages);
        QFETCH(QString, minutesText);
        QFETCH(QString, secondsText);
        QFETCH(int, duration);
        WindowFixture fixture;
        showYieldPage(fixture);
        // The wait rows use the WTmin and WTSec pair, the others PSmin and PSsec.
        auto *minutesEdit = fixture.control<Edit>(wait ? "WTmin" : "PSmin");
        auto *secondsEdit = fixture.control<Edit>(wait ? "WTSec" : "PSsec");
        // Seconds first, so that a refused minute is read again with them.
        typeOver(secondsEdit, seconds);
        typeOver(minutesEdit, minutes);
        QCOMPARE(fixture.dialogs.texts(Kind::Message), messages);
        QCOMPARE(minutesEdit->text(), minutesText);
        QCOMPARE(secondsEdit->text(), secondsText);
        // The globals hold the duration in seconds.
        QCOMPARE(wait ? Waittime : preSheartime, duration);
        // The other pair's global must read 0, showing that one pair writes only its own global.
        QCOMPARE(wait ? preSheartime : Waittime, 0);
    }

    // Leaving the high limit below the low one shows the message and takes the focus
    // back; equal limits pass, and leaving the low limit tests nothing.
    void yieldLimitHighExit_data()
    {
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<bool>("leaveHigh");
        QTest::addColumn<bool>("refused");
        // 4.99 is below 5, so leaving the high limit is refused.
        QTest::newRow("below") << "5"
                               << "4.99" << true << true;
        // "5.00" equals "5" as a number and passes although the texts differ.
        QTest::newRow("equal") << "5"
                               << "5.00" << true << false;
        QTest::newRow("above") << "5"
                               << "6" << true << false;
        // The high limit is below the low one, but the focus leaves the low limit, so nothing is
        // tested.
        QTest::newRow("leaving the low limit") << "5"
                                               << "4" << false << false;
    }
    void yieldLimitHighExit()
    {
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(bool, leaveHigh);
        QFETCH(bool, refused);
        WindowFixture fixture;
        showYieldPage(fixture);
        auto *lowEdit = fixture.control<Edit>("YieldLimitLow");
        auto *highEdit = fixture.control<Edit>("YieldLimitHigh");
        // A focus target outside the limits, used to leave the edit under test.
        auto *next = fixture.control<Edit>("ResultsPath");
        lowEdit->setTextAndRunOnChange(low);
        highEdit->setTextAndRunOnChange(high);
        QWidget *left = leaveHigh ? highEdit : lowEdit;
        // The edit must own the focus before it can lose it; focus arrives through the event loop,
        // so the check waits up to 1000 ms.
        left->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(left->hasFocus(), 1000);
        // Moving the focus away is what runs the exit handler being tested.
        next->setFocus();
        QCOMPARE(fixture.dialogs.texts(Kind::Message),
                 refused ? QStringList{orderMessage} : QStringList());
        // On refusal the focus is taken back to the high limit; otherwise it stays on ResultsPath.
        QCOMPARE(QApplication::focusWidget(), refused ? static_cast<QWidget *>(highEdit) : next);
        // Neither limit is reset, whether or not the exit is refused.
        QCOMPARE(lowEdit->text(), low);
        QCOMPARE(highEdit->text(), high);
    }

    // No number in a limit reaches the error box; the window goes on.
    void yieldLimitHighExitWithoutANumber()
    {
        WindowFixture fixture;
        showYieldPage(fixture);
        auto *highEdit = fixture.control<Edit>("YieldLimitHigh");
        // The high limit takes the focus first, so moving it to ResultsPath later runs the high
        // limit's exit handler.
        highEdit->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(highEdit->hasFocus(), 1000);
        typeOver(highEdit, QStringLiteral("\b"));
        fixture.control<Edit>("ResultsPath")->setFocus();
        // The empty limit gives exactly one error dialog and no order message, and the test goes
        // on running.
        QCOMPARE(fixture.dialogs.texts(Kind::Error).size(), 1);
        QCOMPARE(fixture.dialogs.texts(Kind::Message), QStringList());
    }

    // The set point check box shows and hides the temperature label, edit and unit label together.
    void setPointShowsTheTemperature()
    {
        WindowFixture fixture;
        showYieldPage(fixture);
        auto *setPoint = fixture.control<CheckBox>("usesetpoint");
        const QList<QWidget *> temperature = {fixture.control("Label12"),
                                              fixture.control("Temperature1"),
                                              fixture.control("yld_temp_lbl")};
        // Before any click all three are hidden, as checked by the fixture's helper.
        for (QWidget *control : temperature)
            QVERIFY(WindowFixture::explicitlyHidden(control));
        // click() takes the check box's real click path and toggles it on; a second click hides
        // the three again.
        setPoint->click();
        QVERIFY(setPoint->isChecked());
        for (QWidget *control : temperature)
            QVERIFY(control->isVisible());
        setPoint->click();
        for (QWidget *control : temperature)
            QVERIFY(WindowFixture::explicitlyHidden(control));
    }

    // The operator steps through the vane spindles with the keyboard: QY-73 and QY-74
    // have the primary mark only.
    void spindlePickSetsTheImmersionMark()
    {
        WindowFixture fixture;
        showYieldPage(fixture);
        auto *spindle = fixture.control<ComboList>("Spindle");
        auto *mark = fixture.control<ComboList>("ImmersionMark");
        // The spindle list starts at item 47 on a fresh page.
        QCOMPARE(spindle->currentIndex(), 47);
        // A non-zero mark is set first, so a forced reset to 0 can be seen.
        mark->setCurrentIndex(1);
        // Each step holds the item expected after one Down key, whether the mark list is enabled,
        // and its expected item.
        const struct
        {
            int item;
            bool enabled;
            int mark;
        } steps[] = {{48, true, 1}, {49, false, 0}, {50, false, 0}, {51, true, 0}};
        for (const auto &step : steps) {
            QTest::keyClick(spindle, Qt::Key_Down);
            QCOMPARE(spindle->currentIndex(), step.item);
            QCOMPARE(mark->isEnabled(), step.enabled);
            QCOMPARE(mark->currentIndex(), step.mark);
        }
        // Set again so that the move back onto item 50 can be seen resetting it to 0.
        mark->setCurrentIndex(1);
        QTest::keyClick(spindle, Qt::Key_Up);
        QCOMPARE(spindle->currentIndex(), 50);
        QCOMPARE(mark->currentIndex(), 0);
        // Two more Up keys reach item 48, where the mark list is enabled again.
        QTest::keyClick(spindle, Qt::Key_Up);
        QTest::keyClick(spindle, Qt::Key_Up);
        QCOMPARE(spindle->currentIndex(), 48);
        QVERIFY(mark->isEnabled());
    }

    // A load selects the spindle without the list's handler: the mark keeps its loaded
    // item, and its enabled state follows the spindle.
    void immersionMarkAfterALoad_data()
    {
        // `code` is the spindle value in the program text, `storedMark` its mark, `item` the
        // spindle list index the load must select.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("storedMark");
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("enabled");
        // Code 73 loads as item 49 and keeps mark 1 even though the list is locked.
        QTest::newRow("QY-73 secondary") << 73 << 1 << 49 << false;
        QTest::newRow("QY-74 primary") << 74 << 0 << 50 << false;
        // Code 72 loads as item 48, where the mark stays enabled.
        QTest::newRow("QY-72 secondary") << 72 << 1 << 48 << true;
    }
    void immersionMarkAfterALoad()
    {
        QFETCH(int, code);
        QFETCH(int, storedMark);
        QFETCH(int, item);
        QFETCH(bool, enabled);
        WindowFixture fixture;
        showYieldPage(fixture);
        auto *mark = fixture.control<ComboList>("ImmersionMark");
        // Locked by a pick before the load: the load must open it again where it may.
        fixture.control<ComboList>("Spindle")->setCurrentIndex(49);
        // The handler is called directly so the mark list is locked before the load, as a pick of
        // item 49 leaves it.
        fixture.window->SpindleItemChanged(nullptr, 49);
        // The program text is built from the row's code and mark and passed through the helper
        // before being loaded.
        fixture.window->LoadYieldTest(verifiedProgramText(
            QStringLiteral("[GENERAL]\nSpindle=%1\nImmersionMark=%2\n").arg(code).arg(storedMark)));
        // The load must map the stored code onto its list item.
        QCOMPARE(fixture.control<ComboList>("Spindle")->currentIndex(), item);
        // The mark keeps its loaded item in every row, including the locked ones.
        QCOMPARE(mark->currentIndex(), storedMark);
        QCOMPARE(mark->isEnabled(), enabled);
        // A load that the spindle list accepts shows no dialog.
        QVERIFY(fixture.dialogs.shown.isEmpty());
    }
};

// QTEST_MAIN creates the application and runs every slot; the moc include is needed because a
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestYieldPage)
#include "tst_yieldpage.moc"
