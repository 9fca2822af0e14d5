/*
 * Qt Test cases that drive Edit, RealNumberEdit and DigitEdit with simulated keys, pastes, undo
 * and redo, and input-method events. They check the text each edit ends up holding, the order in
 * which its onChange and onKeyPress handlers run, and what reaches the dialogs recorded in
 * m_dialogs. Data-driven slots pair a _data method, which builds the rows, with a body that
 * fetches them. makeEdit turns a row's kind string into the edit under test. Before each test
 * function and data row, init resets the decimal separator to a period, so a row that switches to
 * a comma cannot leak into later ones.
 */
#include "app/platform/digitedit.h"
#include "app/platform/edit.h"
#include "app/platform/qtdialogs.h"
#include "app/platform/realnumberedit.h"
#include "numbers/conversionerror.h"
#include "numbers/decimalseparator.h"
#include "support/errorboxtest.h"
#include "support/windowactivation.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Maps a row's kind to a fresh edit: "real" and "digits" pick the two restricted kinds, and any
// other string, such as "plain", yields an unrestricted Edit. It returns the Edit base, so the
// bodies set limits and handlers the same way for every kind.
std::unique_ptr<Edit> makeEdit(const QString &kind)
{
    if (kind == QLatin1String("real"))
        return std::make_unique<RealNumberEdit>();
    if (kind == QLatin1String("digits"))
        return std::make_unique<DigitEdit>();
    return std::make_unique<Edit>();
}

} // namespace

class TestEdit : public ErrorBoxTest
{
    Q_OBJECT

private slots:
    void init()
    {
        // The base's init runs first, and the separator is set after it, so each test starts from
        // a period whatever an earlier row chose.
        ErrorBoxTest::init();
        setDecimalSeparator(QLatin1Char('.'));
    }

    // Text set by code runs onChange at once and nested: second's handler runs inside first's,
    // between "first in" and "first out". Setting the text an edit already holds is no change and
    // runs no handler.
    void codeSetTextRunsChangeNestedOnlyOnARealChange()
    {
        Edit first, second;
        QStringList log;
        // first forwards its own text with "!" appended to second, from inside its handler.
        first.onChange = [&] {
            log << QStringLiteral("first in ") + first.text();
            second.setTextAndRunOnChange(first.text() + QStringLiteral("!"));
            log << QStringLiteral("first out");
        };
        second.onChange = [&] { log << QStringLiteral("second ") + second.text(); };

        first.setTextAndRunOnChange(QStringLiteral("0.00"));
        QCOMPARE(log, QStringList({"first in 0.00", "second 0.00!", "first out"}));

        log.clear();
        // Both edits already hold these texts, so neither handler may run and the log must stay
        // empty.
        first.setTextAndRunOnChange(QStringLiteral("0.00"));
        second.setTextAndRunOnChange(QStringLiteral("0.00!"));
        QVERIFY(log.isEmpty());
        QVERIFY(m_dialogs.shown.isEmpty());
    }

    // When the text is set by code, a handler's ConversionError propagates out of
    // setTextAndRunOnChange instead of becoming an error box.
    void codeSetTextLetsTheHandlersErrorReachTheCaller()
    {
        Edit edit;
        edit.onChange = [] { throw ConversionError(QStringLiteral("'x' is not a valid number")); };
        QVERIFY_THROWS_EXCEPTION(ConversionError, edit.setTextAndRunOnChange(QStringLiteral("x")));
        // The new text is already in place when the handler throws, and it stays.
        QCOMPARE(edit.text(), QStringLiteral("x"));
        QVERIFY(m_dialogs.shown.isEmpty());
    }

    // Typed changes take the operator-event path instead: the handler's ConversionError is caught
    // and shown as an error box, and the typed text is not reverted. Trace: "1", "12" (throws,
    // first box), "123", then Backspace gives "12" again (throws, second box). The text ends at
    // "12".
    void typingRunsChangeThroughTheOperatorEvent()
    {
        Edit edit;
        QStringList seen;
        edit.onChange = [&] {
            seen << edit.text();
            if (edit.text() == QLatin1String("12"))
                throw ConversionError(QStringLiteral("refused 12"));
        };
        QTest::keyClicks(&edit, QStringLiteral("123"));
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(seen, QStringList({"1", "12", "123", "12"}));
        QCOMPARE(m_dialogs.shown,
                 QList<RecordingDialogs::Shown>({{RecordingDialogs::Kind::Error, "refused 12"},
                                                 {RecordingDialogs::Kind::Error, "refused 12"}}));
        QCOMPARE(edit.text(), QStringLiteral("12"));
    }

    // A handler may set the edit's own text while a keystroke is being handled. The nested set
    // runs onChange again, so typing 9 logs "9" and then "0.00", and the text set by code is the
    // one that remains.
    void aHandlerResettingTheTextWhileTypingRunsAgainNested()
    {
        Edit edit;
        QStringList seen;
        edit.onChange = [&] {
            seen << edit.text();
            if (edit.text() == QLatin1String("9"))
                edit.setTextAndRunOnChange(QStringLiteral("0.00"));
        };
        QTest::keyClick(&edit, Qt::Key_9);
        QCOMPARE(seen, QStringList({"9", "0.00"}));
        QCOMPARE(edit.text(), QStringLiteral("0.00"));
    }

    // Rows give the kind of edit, the decimal separator in force, an optional limit (-1 keeps the
    // kind's own), the characters typed one by one, and the text expected afterwards.
    void typingKeepsToTheInputKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("maxLength"); // -1: the kind's own
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        const QChar period('.'), comma(',');
        QTest::newRow("real, period") << "real" << period << -1 << "-12.5"
                                      << "-12.5";
        QTest::newRow("real, comma") << "real" << comma << -1 << "-12,5"
                                     << "-12,5";
        // The other separator's key types the locale's, as a keypad's decimal key does.
        QTest::newRow("real, other separator") << "real" << comma << -1 << "1.5"
                                               << "1,5";
        QTest::newRow("real, comma under period") << "real" << period << -1 << "2,75"
                                                  << "2.75";
        // Letters, blanks, the exponent and the plus sign are all refused, so only the digits 1, 2
        // and 3 are kept.
        QTest::newRow("real, letters and blanks") << "real" << period << -1 << "1a 2e+3"
                                                  << "123";
        // With a limit of 7, typing stops at "123.456", and the 7 and 8 after it are refused.
        QTest::newRow("real, at most 7") << "real" << period << 7 << "123.45678"
                                         << "123.456";
        // Only what can still become a number: one sign in front, one separator.
        QTest::newRow("real, second separator") << "real" << period << -1 << "30..5.6"
                                                << "30.56";
        // A minus is taken only as the first character, so both minuses after the 3 are dropped.
        QTest::newRow("real, minus inside and behind") << "real" << period << -1 << "3-0-"
                                                       << "30";
        QTest::newRow("real, second minus") << "real" << comma << -1 << "--1"
                                            << "-1";
        QTest::newRow("real, other separator as a second one") << "real" << comma << -1 << "1,5.2"
                                                               << "1,52";
        // A sign followed by a separator is kept although it is not yet a number, and the typed
        // period becomes the comma.
        QTest::newRow("real, not yet a number") << "real" << comma << -1 << "-."
                                                << "-,";
        QTest::newRow("digits") << "digits" << period << -1 << "1x"
                                << "1";
        // With no explicit limit, DigitEdit keeps two digits here, so the third is refused.
        QTest::newRow("digits, at most 2") << "digits" << period << -1 << "123"
                                           << "12";
        QTest::newRow("digits, no sign") << "digits" << period << -1 << "-5"
                                         << "5";
        // An explicit limit of 1 overrides the kind's own length.
        QTest::newRow("digits, at most 1") << "digits" << period << 1 << "34"
                                           << "3";
        // A plain Edit filters nothing, minus and both separators included.
        QTest::newRow("plain") << "plain" << period << -1 << "a-b ,.c"
                               << "a-b ,.c";
    }
    void typingKeepsToTheInputKind()
    {
        QFETCH(QString, kind);
        QFETCH(QChar, separator);
        QFETCH(int, maxLength);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        setDecimalSeparator(separator);
        const auto edit = makeEdit(kind);
        // Only a non-negative limit is applied, so -1 leaves the kind's own default in place.
        if (maxLength >= 0)
            edit->setInputMaxLength(maxLength);
        QStringList seen;
        // The handler is installed only now, so it counts typed changes and nothing from the
        // setup.
        edit->onChange = [&] { seen << edit->text(); };
        // keyClicks sends one key press and release per character, so the filter judges each
        // character separately.
        QTest::keyClicks(edit.get(), typed);
        QCOMPARE(edit->text(), expected);
        // One change per character taken, none for a refused one.
        QCOMPARE(seen.size(), expected.size());
    }

    // Rows give the kind, an optional limit, the text set by code before the paste (with the
    // cursor at its end), the clipboard content, and the expected text. A paste is taken whole or
    // refused whole, except that it is cut to the length left.
    void pastingKeepsToTheInputKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("expected");
        QTest::newRow("real, number") << "real" << -1 << ""
                                      << "-1.25"
                                      << "-1.25";
        // A single refused character, the e, rejects the entire clipboard text, and "5" stays.
        QTest::newRow("real, a letter refuses all") << "real" << -1 << "5"
                                                    << "1e5"
                                                    << "5";
        QTest::newRow("real, cut to 7") << "real" << 7 << ""
                                        << "123456789"
                                        << "1234567";
        // Five characters are already held, so there is room for two: "67" is taken and "89"
        // dropped.
        QTest::newRow("real, cut to what is left") << "real" << 7 << "12345"
                                                   << "6789"
                                                   << "1234567";
        // No room is left, so the paste changes nothing and runs no onChange.
        QTest::newRow("real, full") << "real" << 7 << "1234567"
                                    << "8"
                                    << "1234567";
        // Under the period set by init, the pasted comma is translated, which gives "12.5".
        QTest::newRow("real, pasted comma is the separator") << "real" << -1 << "1"
                                                             << "2,5"
                                                             << "12.5";
        QTest::newRow("real, a second separator refuses all") << "real" << -1 << "1.5"
                                                              << "2.5"
                                                              << "1.5";
        QTest::newRow("real, the other separator as a second one") << "real" << -1 << "1.5"
                                                                   << ",5"
                                                                   << "1.5";
        // Appended after the 5, the minus would stand inside the number, so the whole paste is
        // refused.
        QTest::newRow("real, a minus behind refuses all") << "real" << -1 << "5"
                                                          << "-1"
                                                          << "5";
        // Like typing, a paste that is not yet a number is taken as it is.
        QTest::newRow("real, pasted not yet a number") << "real" << -1 << ""
                                                       << "-."
                                                       << "-.";
        QTest::newRow("digits, cut to 2") << "digits" << -1 << ""
                                          << "123"
                                          << "12";
        QTest::newRow("digits, after one") << "digits" << -1 << "4"
                                           << "56"
                                           << "45";
        // The blank makes the whole paste fail, so the empty edit stays empty.
        QTest::newRow("digits, a blank refuses all") << "digits" << -1 << ""
                                                     << "1 2"
                                                     << "";
        QTest::newRow("plain, anything") << "plain" << -1 << ""
                                         << "a b"
                                         << "a b";
    }
    void pastingKeepsToTheInputKind()
    {
        QFETCH(QString, kind);
        QFETCH(int, maxLength);
        QFETCH(QString, before);
        QFETCH(QString, clipboard);
        QFETCH(QString, expected);
        const auto edit = makeEdit(kind);
        if (maxLength >= 0)
            edit->setInputMaxLength(maxLength);
        // Set by code before onChange is installed, so the setup is not counted.
        edit->setTextAndRunOnChange(before);
        // end(false) moves the cursor to the end without selecting, so the paste appends instead
        // of replacing.
        edit->end(false);
        QStringList seen;
        edit->onChange = [&] { seen << edit->text(); };
        QGuiApplication::clipboard()->setText(clipboard);
        // Ctrl+V pastes through the keyboard path, the way an operator would.
        QTest::keyClick(edit.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), expected);
        // A paste that changes the text runs onChange exactly once, with the final text; a refused
        // paste runs none.
        QCOMPARE(seen, expected == before ? QStringList() : QStringList({expected}));
    }

    // The key filter sees the locale's separator, not the key pressed.
    void keyPressSeesTheTranslatedSeparator()
    {
        // With a comma separator, the period key reaches onKeyPress already as a comma, so a key
        // filter only ever compares against the locale's separator.
        setDecimalSeparator(QLatin1Char(','));
        RealNumberEdit edit;
        QString seen;
        // The handler gets the key by reference, so it could also change or drop it.
        edit.onKeyPress = [&](QChar &key) { seen += key; };
        QTest::keyClicks(&edit, QStringLiteral("1.5"));
        QCOMPARE(seen, QStringLiteral("1,5"));
        QCOMPARE(edit.text(), QStringLiteral("1,5"));
    }

    // setKind switches a RealNumberEdit's filter at run time. As LettersAndDigits it drops the
    // minus, the period and the blank but keeps the letters. Switched back to RealNumber, it drops
    // the letters and the blank and keeps "-1.2".
    void realNumberEditSwitchesToLettersAndDigits()
    {
        RealNumberEdit edit;
        edit.setKind(RealNumberEdit::Kind::LettersAndDigits);
        QTest::keyClicks(&edit, QStringLiteral("-1.a B2"));
        QCOMPARE(edit.text(), QStringLiteral("1aB2"));
        // Cleared before switching, so the second run starts empty and the minus can still be the
        // first character.
        edit.clear();
        edit.setKind(RealNumberEdit::Kind::RealNumber);
        QTest::keyClicks(&edit, QStringLiteral("-1.a B2"));
        QCOMPARE(edit.text(), QStringLiteral("-1.2"));
    }

    // The whole-text test sees an insertion as it would stand: separator translated,
    // cut to the length left. Deleting is never tested.
    void admissionSeesTheWholeTextAnInsertionLeaves()
    {
        // A plain Edit is given separator translation, a limit of 4 and an admission test that
        // allows at most one comma in the text it would leave.
        setDecimalSeparator(QLatin1Char(','));
        Edit edit;
        edit.setDecimalSeparatorTranslated(true);
        edit.setInputMaxLength(4);
        QStringList seen;
        // The callback receives the inserted piece and the full resulting text; returning false
        // refuses the insertion.
        edit.setInputAdmission([&](const QString &inserted, const QString &resulting) {
            seen << inserted + QLatin1Char('|') + resulting;
            return resulting.count(QLatin1Char(',')) <= 1;
        });
        QGuiApplication::clipboard()->setText(QStringLiteral("1.5"));
        // "1.5" is translated to "1,5", tested as "1,5|1,5", and admitted.
        edit.paste();
        QCOMPARE(edit.text(), QStringLiteral("1,5"));
        QGuiApplication::clipboard()->setText(QStringLiteral(".25"));
        // ".25" becomes ",25" and is cut to the one character left, so it is tested as ",|1,5,".
        // Two commas make the test refuse it.
        edit.paste();
        QCOMPARE(edit.text(), QStringLiteral("1,5"));
        // The comma key asks the same question, ",|1,5,", and is refused as well.
        QTest::keyClick(&edit, Qt::Key_Comma);
        QCOMPARE(edit.text(), QStringLiteral("1,5"));
        // Backspace deletes without calling the admission test, so it adds no entry.
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QStringLiteral("1,"));
        seen.removeDuplicates(); // Qt may validate one change more than once
        QCOMPARE(seen, QStringList({"1,5|1,5", ",|1,5,"}));
    }

    // Pasting over a full selection replaces it: the two selected digits free their length, so
    // "59" fits into a DigitEdit that already held two.
    void pastingReplacesTheSelection()
    {
        DigitEdit edit;
        edit.setTextAndRunOnChange(QStringLiteral("00"));
        edit.selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("59"));
        edit.paste();
        QCOMPARE(edit.text(), QStringLiteral("59"));
    }

    // Texts set by code bypass both the input kind and the limit: a placeholder of minuses and an
    // eight-character number both stand as given.
    void textsSetByCodeAreTakenAsTheyAre()
    {
        RealNumberEdit temperature;
        temperature.setTextAndRunOnChange(QStringLiteral("---"));
        QCOMPARE(temperature.text(), QStringLiteral("---"));

        RealNumberEdit torque;
        torque.setInputMaxLength(7);
        torque.setTextAndRunOnChange(QStringLiteral("12346.00"));
        QCOMPARE(torque.text(), QStringLiteral("12346.00"));
        // Longer than the limit: the operator may shorten it, not lengthen it.
        torque.end(false);
        // At eight characters against a limit of 7, a typed 1 is refused.
        QTest::keyClick(&torque, Qt::Key_1);
        QCOMPARE(torque.text(), QStringLiteral("12346.00"));
        // Deleting is still allowed. It leaves seven characters, which is the limit itself, so the
        // next 1 is refused too.
        QTest::keyClick(&torque, Qt::Key_Backspace);
        QCOMPARE(torque.text(), QStringLiteral("12346.0"));
        QTest::keyClick(&torque, Qt::Key_1);
        QCOMPARE(torque.text(), QStringLiteral("12346.0"));
    }

    // Undo and redo give back texts the edit held before, and the operator's typing
    // after them still keeps to the input kind. Keys: B Backspace, U Ctrl+Z,
    // R Ctrl+Shift+Z, anything else typed.
    void undoAndRedoKeepTheInputKind_data()
    {
        // Rows give the kind, the text set by code, a key script that the loop in the body plays,
        // and the expected text.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("codeText");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        // Two Backspaces leave "1", undo gives back "1e5" with its letter, and x, y and z are all
        // refused.
        QTest::newRow("real, undo back to code's letter") << "real"
                                                          << "1e5"
                                                          << "BBUxyz"
                                                          << "1e5";
        // Redo and then undo again also end at "1e5", and the x is refused.
        QTest::newRow("real, undo after redo") << "real"
                                               << "1e5"
                                               << "BBURUx"
                                               << "1e5";
        // After the redo, "1" is back, the x is refused and the 5 is typed, giving "15".
        QTest::newRow("real, redo then type") << "real"
                                              << "1e5"
                                              << "BBURx5"
                                              << "15";
        // "123" is already over DigitEdit's length of two. Backspace leaves "12", undo restores
        // "123", and the letters and the 4 are refused.
        QTest::newRow("digits, undo back to code's length") << "digits"
                                                            << "123"
                                                            << "BUabc4"
                                                            << "123";
        // 1 and 2 are typed, Backspace leaves "1", undo gives back "12", q is refused by the kind
        // and 3 by the length.
        QTest::newRow("digits, undo of own typing") << "digits"
                                                    << ""
                                                    << "12BUq3"
                                                    << "12";
    }
    void undoAndRedoKeepTheInputKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, codeText);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        const auto edit = makeEdit(kind);
        edit->setTextAndRunOnChange(codeText);
        edit->end(false);
        // B, U and R are script letters, not typed characters, so a row cannot type those three
        // letters.
        for (const QChar key : keys) {
            if (key == u'B')
                QTest::keyClick(edit.get(), Qt::Key_Backspace);
            else if (key == u'U')
                QTest::keyClick(edit.get(), Qt::Key_Z, Qt::ControlModifier);
            else if (key == u'R')
                QTest::keyClick(edit.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            else
                QTest::keyClicks(edit.get(), QString(key));
        }
        QCOMPARE(edit->text(), expected);
    }

    // onKeyPress sees each character before the edit applies it, with the text as it still stands.
    // A null QChar drops the key; another character is typed instead. Trace: 1 is typed, x becomes
    // 7, 5 is dropped, a reaches the hook but the real-number filter refuses it, and Backspace
    // arrives as \b and removes the 7.
    void keyPressSeesTheCharacterBeforeTheEditTakesIt()
    {
        RealNumberEdit edit;
        QStringList seen;
        edit.onKeyPress = [&](QChar &key) {
            seen << edit.text() + QLatin1Char('|') + key;
            if (key == u'5')
                key = QChar(); // dropped
            else if (key == u'x')
                key = u'7'; // replaced
        };
        QTest::keyClicks(&edit, QStringLiteral("1x5a"));
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(seen, QStringList({"|1", "1|x", "17|5", "17|a", "17|\b"}));
        QCOMPARE(edit.text(), QStringLiteral("1"));
    }

    // An input method's preedit text never reaches onKeyPress. Its commit string goes through the
    // hook one character at a time, and then through the kind and the limit of 3. Trace: 1, x
    // becomes 7, a is refused, 5, and 9 is seen but refused at length 3, leaving "175".
    void anInputMethodsCommitGoesThroughKeyPressCharacterByCharacter()
    {
        DigitEdit edit;
        edit.setInputMaxLength(3);
        QStringList seen;
        edit.onKeyPress = [&](QChar &key) {
            seen << edit.text() + QLatin1Char('|') + key;
            if (key == u'x')
                key = u'7'; // replaced
        };
        // A preedit event for "1x" with no attributes, as sent while composing.
        QInputMethodEvent composing(QStringLiteral("1x"), {});
        QApplication::sendEvent(&edit, &composing);
        QVERIFY(seen.isEmpty()); // nothing is typed while the input method composes
        // A default event that carries only a commit string ends the composition and inserts that
        // string.
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("1xa59"));
        QApplication::sendEvent(&edit, &commit);
        QCOMPARE(seen, QStringList({"|1", "1|x", "17|a", "17|5", "175|9"}));
        QCOMPARE(edit.text(), QStringLiteral("175")); // the kind and the length still hold
    }

    // Ctrl+V reaches onKeyPress as the character 0x16. A hook that drops control characters
    // therefore also stops the keyboard paste, while a direct call to paste() bypasses the hook.
    void keyPressDroppingControlCharactersBlocksKeyboardPaste()
    {
        Edit edit;
        QChar seen;
        edit.onKeyPress = [&](QChar &key) {
            seen = key;
            // Characters below 0x20 are control characters; backspace is let through so deleting
            // still works.
            if (key.unicode() < 0x20 && key != u'\b')
                key = QChar();
        };
        QGuiApplication::clipboard()->setText(QStringLiteral("42"));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(seen, QChar(0x16));
        QCOMPARE(edit.text(), QString());
        edit.paste(); // the context menu's paste is no typed character
        QCOMPARE(edit.text(), QStringLiteral("42"));
    }

    // An exception from onKeyPress drops only that key and shows one error box, and the next key
    // is handled normally, so "123" gives "13".
    void keyPressErrorDropsTheKeyAndReachesTheErrorBox()
    {
        Edit edit;
        edit.onKeyPress = [](QChar &key) {
            if (key == u'2')
                throw ConversionError(QStringLiteral("no 2"));
        };
        QTest::keyClicks(&edit, QStringLiteral("123"));
        QCOMPARE(edit.text(), QStringLiteral("13"));
        QCOMPARE(m_dialogs.texts(RecordingDialogs::Kind::Error), QStringList({"no 2"}));
    }

    // Taking the focus back from a message box selects the text as Tab does, so that what
    // is typed next (often what the box asked for) replaces it; a window merely activated
    // again keeps the text as it was.
    void theFocusBackFromAMessageBoxSelectsTheText_data()
    {
        QTest::addColumn<bool>("messageBox"); // else another window
        QTest::newRow("message box") << true;
        QTest::newRow("another window") << false;
    }
    // The field is focused by mouse with nothing selected, so a selection found at the end can
    // only come from the focus returning after the box.
    void theFocusBackFromAMessageBoxSelectsTheText()
    {
        QFETCH(bool, messageBox);
        QWidget window;
        // Parented to window, so it is deleted with it.
        auto *field = new Edit(&window);
        field->setTextAndRunOnChange(QStringLiteral("0.00"));
        QVERIFY(showAndActivate(window));
        field->setFocus(Qt::MouseFocusReason);
        field->deselect();
        if (messageBox) {
            QtDialogs boxes(&window);
            QTimer closer;
            // Answered once active: only the box's activation takes the focus from the field.
            QObject::connect(&closer, &QTimer::timeout, [] {
                // qobject_cast yields null for any modal widget that is not a message box, and
                // then this tick does nothing.
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (box && QApplication::activeWindow() == box)
                    box->accept();
            });
            // Polls every 10 ms; a tick that finds the box not yet active waits for the next one.
            closer.start(10);
            boxes.showMessage(QStringLiteral("Temperature limit is between -100°C and +300 °C."));
        } else {
            // other is destroyed at the end of this block, before window is activated again.
            QWidget other;
            QVERIFY(showAndActivate(other));
        }
        window.activateWindow();
        // Activation is asynchronous, so the focus is polled for up to one second.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), field, 1000);
        QCOMPARE(field->selectedText(), messageBox ? QStringLiteral("0.00") : QString());
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestEdit)
#include "tst_edit.moc"
