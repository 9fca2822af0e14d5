/*
 * Tests IniReader, which takes program text in its constructor and then answers readString,
 * readInteger and hasKey for a section and key. The names are matched in any letter case. One
 * shared text packs in the awkward cases: a key before any section, a line without an equals sign,
 * blanks around keys and values, hex and decimal numbers at and past the 32-bit limits, repeated
 * keys, CR LF lines, a header with blanks, and a second section that differs only in case. Further
 * tests check that values are cut to 2,047 characters, that floods of repeated sections or keys
 * keep memory low (measured through glibc's mallinfo2), and how the last value reads in a file
 * without steps.
 */
#include "programfiles/checksumtest.h"
#include "programfiles/inireader.h"

#include <QtTest>

#include <malloc.h>

namespace {

// The bytes the allocator has handed out and not taken back; 0 under a sanitizer's own
// allocator.
qint64 allocatedBytes()
{
    // uordblks counts the bytes in use from the main heap, and hblkhd counts the bytes in blocks
    // mapped separately. Their sum is what the process holds from malloc.
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// Steps appears twice and reads as 2, so the first key wins. Spindle sits only in the later
// "[general]" section, which is never read, because the first section of a name wins. The "[ STEP
// 1 ]" header has blanks inside its brackets and CR LF line ends.
const QString Program = QStringLiteral("Orphan=before any section\n"
                                       "[GENERAL]\n"
                                       "FileRevision= 1\n"
                                       "Steps=2\n"
                                       " Instructions =  Stir, then wait \t\n"
                                       "a line without an equals sign\n"
                                       "ResultsPath=\n"
                                       "Hex=0x1F\n"
                                       "HexUpper=0XfF\n"
                                       "AllBits=0xFFFFFFFF\n"
                                       "TooManyBits=0x100000000\n"
                                       "HexWithoutDigits=0x\n"
                                       "HexWithLetters=0x1G\n"
                                       "Negative=-12\n"
                                       "Plus=+7\n"
                                       "Largest=2147483647\n"
                                       "Smallest=-2147483648\n"
                                       "TooLarge=2147483648\n"
                                       "Word=12abc\n"
                                       "Real=1.5\n"
                                       "Steps=99\n"
                                       "\n"
                                       "  [ STEP 1 ]  \r\n"
                                       "Speed=10000\r\n"
                                       "[general]\n"
                                       "Spindle=3\n");

} // namespace

class TestIniReader : public QObject
{
    Q_OBJECT

private slots:
    void readString_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "GENERAL"
                               << "Steps"
                               << "2";
        QTest::newRow("names in any letter case") << "general"
                                                  << "STEPS"
                                                  << "2";
        QTest::newRow("blank in the value dropped") << "GENERAL"
                                                    << "FileRevision"
                                                    << "1";
        QTest::newRow("blanks around key and value") << "GENERAL"
                                                     << "Instructions"
                                                     << "Stir, then wait";
        QTest::newRow("empty value is the empty text") << "GENERAL"
                                                       << "ResultsPath"
                                                       << "";
        // Spindle is unreadable here, as it lives only in the repeated "[general]" section.
        QTest::newRow("missing key") << "GENERAL"
                                     << "Spindle"
                                     << "default";
        QTest::newRow("missing section") << "STEP 2"
                                         << "Speed"
                                         << "default";
        // Blanks inside and around the brackets are dropped, and so is the CR before LF, so "step
        // 1" finds "Speed" with the value 10000.
        QTest::newRow("header with blanks, CR LF lines") << "step 1"
                                                         << "Speed"
                                                         << "10000";
        // Not even an empty section name reaches a key that comes before the first header.
        QTest::newRow("key before any section") << ""
                                                << "Orphan"
                                                << "default";
        // A line without an equals sign is not turned into a key named by the whole line.
        QTest::newRow("line without equals sign") << "GENERAL"
                                                  << "a line without an equals sign"
                                                  << "default";
    }
    void readString()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const IniReader reader(Program);
        QCOMPARE(reader.readString(section, key, QStringLiteral("default")), expected);
        // An empty value is a key all the same.
        QCOMPARE(reader.hasKey(section, key), expected != QLatin1String("default"));
    }

    // Letters beyond ASCII match whatever their case too.
    void namesBeyondAsciiMatchInAnyCase()
    {
        const IniReader reader(QStringLiteral("[\u00C4RA]\nGr\u00D6SSE=5\nGR\u00D6SSE=6\n"));
        QCOMPARE(reader.readString(QStringLiteral("\u00E4ra"), QStringLiteral("gr\u00F6sse"), "-"),
                 QStringLiteral("5"));
    }

    void readInteger_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint32>("expected");
        QTest::newRow("decimal") << "Steps" << 2;
        QTest::newRow("blank before the digits") << "FileRevision" << 1;
        // A "0x" or "0X" prefix reads the rest as hex: 0x1F gives 31 and 0XfF gives 255.
        QTest::newRow("hexadecimal") << "Hex" << 31;
        QTest::newRow("hexadecimal, upper-case prefix") << "HexUpper" << 255;
        // The 32 bits of 0xFFFFFFFF are kept as they are, so the signed qint32 reads -1. One more
        // hex digit gives the default instead.
        QTest::newRow("all 32 bits") << "AllBits" << -1;
        QTest::newRow("more than 32 bits") << "TooManyBits" << -7;
        QTest::newRow("prefix without digits") << "HexWithoutDigits" << -7;
        QTest::newRow("not a hexadecimal digit") << "HexWithLetters" << -7;
        QTest::newRow("negative") << "Negative" << -12;
        QTest::newRow("plus sign") << "Plus" << 7;
        QTest::newRow("largest") << "Largest" << 2147483647;
        // Written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
        QTest::newRow("smallest") << "Smallest" << qint32(-2147483647 - 1);
        QTest::newRow("beyond 32 bits") << "TooLarge" << -7;
        QTest::newRow("trailing letters") << "Word" << -7;
        QTest::newRow("real") << "Real" << -7;
        // Anything that is not a whole number in range, including texts, reals, empty values and
        // missing keys, gives the caller's default, -7.
        QTest::newRow("text") << "Instructions" << -7;
        QTest::newRow("empty") << "ResultsPath" << -7;
        QTest::newRow("missing") << "Spindle" << -7;
    }
    void readInteger()
    {
        QFETCH(QString, key);
        QFETCH(qint32, expected);
        const IniReader reader(Program);
        // "General" is written in mixed case on purpose, so every row here also tests case-blind
        // section matching.
        QCOMPARE(reader.readInteger(QStringLiteral("General"), key, -7), expected);
    }

    // Stored files have always been read with values of at most 2,047 characters; the
    // lines after a long one read as ever.
    void valuesAreCutTo2047Characters_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        QTest::addColumn<qint32>("whole"); // -7: no whole number
        const QString longest(2047, QChar('x'));
        QTest::newRow("2,047 characters") << longest << longest << -7;
        // 2,048 characters are cut to the first 2,047, so the final 'y' is lost.
        QTest::newRow("2,048 characters") << longest + 'y' << longest << -7;
        QTest::newRow("ten million characters") << QString(10'000'000, QChar('x')) << longest << -7;
        // The blanks are trimmed first. The remaining 2,048 characters are then cut, leaving the
        // 2,047 x's.
        QTest::newRow("blanks dropped before the cut")
            << "  \t" + longest + "y \t" << longest << -7;
        // 2,046 x's plus " y" make 2,048 characters. The cut keeps the blank as the 2,047th, and
        // it is not trimmed after the cut.
        QTest::newRow("a blank at the cut stays")
            << QString(2046, QChar('x')) + " y" << QString(2046, QChar('x')) + ' ' << -7;
        const QString zeros(2045, QChar('0'));
        // 2,045 zeros plus "123" are cut to 2,045 zeros plus "12", which reads as the whole number
        // 12.
        QTest::newRow("a whole number read from the cut value")
            << zeros + "123" << zeros + "12" << 12;
    }
    void valuesAreCutTo2047Characters()
    {
        QFETCH(QString, stored);
        QFETCH(QString, read);
        QFETCH(qint32, whole);
        const IniReader reader(QStringLiteral("[GENERAL]\nValue=") + stored +
                               QStringLiteral("\nSteps=1\n"));
        const QString general = QStringLiteral("GENERAL");
        QCOMPARE(reader.readString(general, QStringLiteral("Value"), QString()), read);
        QCOMPARE(reader.readInteger(general, QStringLiteral("Value"), -7), whole);
        // The line after the long value is still read, so the cut drops only the rest of that
        // value, not the following lines.
        QCOMPARE(reader.readInteger(general, QStringLiteral("Steps"), 0), 1);
    }

    // A text that repeats sections or keys keeps no more than the keys that can be read:
    // the first section of each name and the first of each key in it.
    void floodsKeepLittleMemory_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<int>("distinct"); // pieces with a name of their own: %1 in piece
        QTest::newRow("two sections repeated") << "[GENERAL]\n[STEP 1]\n" << 0;
        QTest::newRow("a section repeated with a key") << "[STEP 1]\nSpeed=1\n" << 0;
        QTest::newRow("a key repeated") << "Speed=1\n" << 0;
        QTest::newRow("sections of their own") << "[%1]\nk=\n" << 1;
        QTest::newRow("keys of their own") << "%1=\n" << 1;
    }
    void floodsKeepLittleMemory()
    {
        QFETCH(QString, piece);
        QFETCH(int, distinct);
        // A 1 MiB probe must raise the counter by at least its size. Otherwise the counter cannot
        // be trusted, and the test is skipped.
        const qint64 probeBefore = allocatedBytes();
        const QByteArray probe(1 << 20, 'p');
        if (allocatedBytes() - probeBefore < probe.size())
            QSKIP("the allocator does not tell what it hands out (a sanitizer is running)");

        // A program file's bound in bytes, a character each.
        QString text = QStringLiteral("[GENERAL]\n");
        // With "%1" filled from i, each piece gets a name of its own. Otherwise the same piece is
        // repeated until the text holds 1 MiB characters.
        for (int i = 0; text.size() < 1024 * 1024; ++i)
            text += distinct ? piece.arg(i) : piece;
        // The reader is still alive when "kept" is measured, so the count covers what it holds,
        // not just what it used while parsing.
        const qint64 before = allocatedBytes();
        const IniReader reader(text);
        Q_UNUSED(reader)
        const qint64 kept = allocatedBytes() - before;
        // A few dozen bytes a character at most; every section line once cost kilobytes.
        QVERIFY2(kept < 32 * text.size(),
                 qPrintable(
                     QStringLiteral("%1 bytes kept for %2 characters").arg(kept).arg(text.size())));
    }

    // Without steps the checksum follows the last value on the same line; reading the
    // verified text keeps it out of that value.
    void lastValueOfAFileWithoutSteps()
    {
        // The checksum sits right after "5" on the last line. The verified text given to the
        // reader no longer contains it, so the value reads as 5.
        const ChecksumTestResult loaded = testProgramFileChecksum(
            QByteArray("[GENERAL]\nSteps=0\nTestAveragingBitfield=5CRC=33566\r\n"));
        QVERIFY(loaded.isAccepted());
        const IniReader reader(loaded.programText());
        QCOMPARE(reader.readInteger(QStringLiteral("GENERAL"),
                                    QStringLiteral("TestAveragingBitfield"), -1),
                 5);
        // With Steps=0 there is no step section, so a step key gives the default.
        QCOMPARE(reader.readString(QStringLiteral("STEP 1"), QStringLiteral("Speed"),
                                   QStringLiteral("none")),
                 QStringLiteral("none"));
    }
};

QTEST_APPLESS_MAIN(TestIniReader)
#include "tst_inireader.moc"
