/*
 * Tests Memo, a multi-line edit whose text() reports every line break as CR LF, whatever break the
 * text was given with. It also tests how operator input is held to the limit set by
 * setInputMaxLength, where that length is counted in the CR LF form. Typing, pasting and input
 * method commits are cut at the first character that would go past the limit. A paste over a
 * selection may use the room the selection frees. Text set by code is kept whole. Each test builds
 * its own Memo.
 */
#include "app/platform/memo.h"

#include <QClipboard>
#include <QtTest>

class TestMemo : public QObject
{
    Q_OBJECT

private slots:
    void textHasTheLinesJoinedByCrLf_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("expected");
        // A lone LF and a lone CR both become CR LF, and an existing CR LF is not doubled.
        QTest::newRow("one line") << "Instruction"
                                  << "Instruction";
        QTest::newRow("LF") << "a\nb"
                            << "a\r\nb";
        QTest::newRow("CR LF") << "a\r\nb"
                               << "a\r\nb";
        QTest::newRow("CR") << "a\rb"
                            << "a\r\nb";
        // A trailing break is kept, so the last, empty line survives.
        QTest::newRow("empty last line") << "a\n"
                                         << "a\r\n";
        QTest::newRow("empty") << ""
                               << "";
    }
    void textHasTheLinesJoinedByCrLf()
    {
        QFETCH(QString, set);
        QFETCH(QString, expected);
        Memo memo;
        memo.setText(set);
        QCOMPARE(memo.text(), expected);
    }

    void operatorInputKeepsToTheLimit_data()
    {
        QTest::addColumn<QString>("way"); // type ("ab" and Enter), paste or input method
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("expected");
        // Runs of 'x' that leave 5, 1 and 0 characters of room under a limit of 255.
        const QString x250(250, u'x'), x254(254, u'x'), x255(255, u'x');
        // 250 + 10 pasted: only "abcde" fits, reaching 255 exactly.
        QTest::newRow("paste cut to 255")
            << "paste" << 255 << x250 << "abcdefghij" << x250 + "abcde";
        QTest::newRow("paste at the limit") << "paste" << 255 << x255 << "a" << x255;
        // The break counts two: 250 + "ab" (2) + CR LF (2) = 254, so "c" makes 255 and "d" is
        // dropped.
        QTest::newRow("line break counts two")
            << "paste" << 255 << x250 << "ab\ncd" << x250 + "ab\r\nc";
        // The break would need 2 with only 1 left, so nothing is inserted, not even the "ab" after
        // it: input stops at the first piece that doesn't fit.
        QTest::newRow("no half line break") << "paste" << 255 << x254 << "\nab" << x254;
        // A limit of 0 means no limit.
        QTest::newRow("paste, no limit") << "paste" << 0 << x255 << "abc" << x255 + "abc";
        // Typing rows ignore "inserted": "ab" and Enter are typed; 254 + "a" is 255, so "b" and
        // Enter are refused.
        QTest::newRow("typing up to 255") << "type" << 255 << x254 << "" << x254 + "a";
        // 252 + "ab" = 254, and Enter's CR LF would make 256, so it is refused.
        QTest::newRow("Enter needs two")
            << "type" << 255 << QString(252, u'x') << "" << x254.left(252) + "ab";
        QTest::newRow("typing, no limit") << "type" << 0 << x255 << "" << x255 + "ab\r\n";
        QTest::newRow("input method cut to 255")
            << "ime" << 255 << x250 << "abcdefghij" << x250 + "abcde";
        QTest::newRow("input method at the limit") << "ime" << 255 << x255 << "a" << x255;
        QTest::newRow("input method line break counts two")
            << "ime" << 255 << x250 << "ab\ncd" << x250 + "ab\r\nc";
        QTest::newRow("input method, no limit") << "ime" << 0 << x255 << "abc" << x255 + "abc";
    }
    void operatorInputKeepsToTheLimit()
    {
        QFETCH(QString, way);
        QFETCH(int, limit);
        QFETCH(QString, before);
        QFETCH(QString, inserted);
        QFETCH(QString, expected);
        Memo memo;
        memo.setInputMaxLength(limit);
        memo.setText(before);
        // Insertions go at the end, after the existing text.
        memo.moveCursor(QTextCursor::End);
        if (way == "type") {
            QTest::keyClicks(&memo, QStringLiteral("ab"));
            QTest::keyClick(&memo, Qt::Key_Return);
        } else if (way == "paste") {
            // The paste goes through the clipboard and the Ctrl+V shortcut, as the operator would
            // do it.
            QGuiApplication::clipboard()->setText(inserted);
            QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
        } else {
            // A commit string is what an input method delivers at the end of composing.
            QInputMethodEvent commit;
            commit.setCommitString(inserted);
            QApplication::sendEvent(&memo, &commit);
        }
        QCOMPARE(memo.text(), expected);
    }

    void pastingOverASelectionUsesItsRoom()
    {
        Memo memo;
        memo.setInputMaxLength(10);
        // Counted as CR LF, this text is 5 + 2 + 3 = 10, already at the limit.
        memo.setText(QStringLiteral("12345\n789"));
        QTextCursor cursor = memo.textCursor();
        cursor.setPosition(4);
        // In the document the break is one character, so positions 4 to 7 cover three characters.
        cursor.setPosition(7, QTextCursor::KeepAnchor); // "5", the line break, "7"
        memo.setTextCursor(cursor);
        QGuiApplication::clipboard()->setText(QStringLiteral("abcdef"));
        memo.paste();
        // The selection frees 1 + 2 + 1 = 4, so "abcd" fits and "ef" is dropped, giving 10 again.
        QCOMPARE(memo.text(), QStringLiteral("1234abcd89"));
    }

    void codeSetsTextsBeyondTheLimit()
    {
        Memo memo;
        memo.setInputMaxLength(255);
        const QString long300(300, u'y');
        // The limit binds only the operator: 300 characters stay after setText with a limit of
        // 255.
        memo.setText(long300);
        QCOMPARE(memo.text(), long300);
    }
};

QTEST_MAIN(TestMemo)
#include "tst_memo.moc"
