/*
 * Tests frameProgramText, which turns program text into the bytes of a program file: each
 * character as one byte, then "CRC=", the checksum and CR LF. A FramingResult holds either those
 * bytes or an error message, never both. Texts with a character that has no byte, with a carriage
 * return, or too large to fit are refused with a message naming the cause. Framed bytes are passed
 * back through testProgramFileChecksum to show that loading gives the text back unchanged.
 */
#include "numbers/decimalseparator.h"
#include "programfiles/checksumtest.h"
#include "programfiles/decimalperiod.h"
#include "programfiles/framing.h"
#include "programfiles/programfilesize.h"

#include <QtTest>

class TestFraming : public QObject
{
    Q_OBJECT

private slots:
    // The trailer is appended right after the text. Whether "CRC=" starts its own line depends
    // only on whether the text ends with LF.
    void fileBytes_data()
    {
        QTest::addColumn<QString>("programText");
        QTest::addColumn<QByteArray>("expected");
        // The checksum 33578 matches ComputeCRC's value for this text in the checksum test.
        QTest::newRow("with steps: checksum on its own line")
            << QStringLiteral("[GENERAL]\nFileRevision= 1\nSteps=1\nTestAveragingBitfield=1\n\n"
                              "[STEP 1]\nSpeed=10000\nDensity=1.5\n")
            << QByteArray("[GENERAL]\nFileRevision= 1\nSteps=1\nTestAveragingBitfield=1\n\n"
                          "[STEP 1]\nSpeed=10000\nDensity=1.5\nCRC=33578\r\n");
        QTest::newRow("no steps: checksum after the last value")
            << QStringLiteral("[GENERAL]\nFileRevision= 1\nSteps=0\nTestAveragingBitfield=5")
            << QByteArray("[GENERAL]\nFileRevision= 1\nSteps=0\nTestAveragingBitfield=5"
                          "CRC=33733\r\n");
        // U+00B0 and U+00B2 become the single bytes 0xB0 and 0xB2. The literal is split after
        // "\xB0" so that the C escape does not take the following 'C' as another hex digit.
        QTest::newRow("Latin-1 characters take one byte")
            << QStringLiteral("Unit=\u00B0C\nArea=cm\u00B2\n")
            << QByteArray("Unit=\xB0"
                          "C\nArea=cm\xB2\nCRC=33101\r\n");
        // With no text, the file is the trailer alone, carrying ComputeCRC's value for the empty
        // text.
        QTest::newRow("empty") << QString() << QByteArray("CRC=1\r\n");
    }
    void fileBytes()
    {
        QFETCH(QString, programText);
        QFETCH(QByteArray, expected);
        const FramingResult result = frameProgramText(programText);
        QVERIFY2(result.isFramed(), qPrintable(result.error()));
        QCOMPARE(result.fileBytes(), expected);
        // A framed result carries no error text at all.
        QVERIFY(result.error().isEmpty());
    }

    // Numbers get a period through the helper, free texts keep their commas, and the
    // file is the same under either locale.
    void commaInFreeTextIsKept_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("densityCell");
        QTest::newRow("comma locale") << QChar(',') << QStringLiteral("1,25");
        QTest::newRow("period locale") << QChar('.') << QStringLiteral("1.25");
    }
    void commaInFreeTextIsKept()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, densityCell);
        // Both rows must give the same file bytes and checksum 32793, whichever separator the
        // locale uses.
        setDecimalSeparator(separator);
        // Only the density cell passes through withDecimalPeriod. The comma in the instructions is
        // typed in directly and must come out of framing as it went in.
        const QString text = QStringLiteral("[GENERAL]\nInstructions=Stir, then wait\nDensity=") +
                             withDecimalPeriod(densityCell) + QLatin1Char('\n');
        const FramingResult result = frameProgramText(text);
        QVERIFY(result.isFramed());
        QCOMPARE(
            result.fileBytes(),
            QByteArray("[GENERAL]\nInstructions=Stir, then wait\nDensity=1.25\nCRC=32793\r\n"));
    }

    // Each row gives the character as the error must name it: in quotes, then "U+" and its code
    // point in upper-case hex with at least four digits. A character outside the basic plane is
    // named by its whole code point, U+1F600, while a lone surrogate is named by its own code
    // unit.
    void charactersWithoutAByteAreNamed_data()
    {
        QTest::addColumn<QString>("programText");
        QTest::addColumn<QString>("named");
        QTest::newRow("euro sign: in the code page, beyond the table")
            << QStringLiteral("Instructions=5 \u20AC\n") << QStringLiteral("\"\u20AC\" (U+20AC)");
        QTest::newRow("omega") << QStringLiteral("Instructions=1 \u03A9\n")
                               << QStringLiteral("\"\u03A9\" (U+03A9)");
        QTest::newRow("character outside the basic plane")
            << QStringLiteral("Instructions=\U0001F600\n")
            << QStringLiteral("\"\U0001F600\" (U+1F600)");
        QTest::newRow("lone surrogate")
            << QString(QStringLiteral("Instructions=") + QChar(0xD83D) + QLatin1Char('\n'))
            << QString(QStringLiteral("\"") + QChar(0xD83D) + QStringLiteral("\" (U+D83D)"));
        QTest::newRow("control character without a byte")
            << QStringLiteral("Instructions=\u0080\n") << QStringLiteral("\"\u0080\" (U+0080)");
    }
    void charactersWithoutAByteAreNamed()
    {
        QFETCH(QString, programText);
        QFETCH(QString, named);
        const FramingResult result = frameProgramText(programText);
        QVERIFY(!result.isFramed());
        // A refused text yields no partial bytes.
        QVERIFY(result.fileBytes().isEmpty());
        QCOMPARE(
            result.error(),
            QStringLiteral("The character %1 cannot be written to a program file.").arg(named));
    }

    // The loader reads CR LF as LF, so a framed CR would give a file that fails its own
    // checksum test ("\r\n" and "n\r\n%" did, found by the framing fuzz target).
    void carriageReturnIsRefusedByName_data()
    {
        QTest::addColumn<QString>("programText");
        QTest::newRow("CR LF alone") << QStringLiteral("\r\n");
        QTest::newRow("CR LF between characters") << QStringLiteral("n\r\n%");
        QTest::newRow("lone CR") << QStringLiteral("[GENERAL]\rSteps=1\n");
        QTest::newRow("CR at the end") << QStringLiteral("Instructions=a\r");
        // The euro sign here also has no byte, yet the carriage-return message is the one
        // expected.
        QTest::newRow("CR before a character without a byte")
            << QStringLiteral("Instructions=\r\u20AC");
    }
    void carriageReturnIsRefusedByName()
    {
        QFETCH(QString, programText);
        const FramingResult result = frameProgramText(programText);
        QVERIFY(!result.isFramed());
        QVERIFY(result.fileBytes().isEmpty());
        QCOMPARE(result.error(),
                 QStringLiteral("The character CR (carriage return, U+000D) cannot be written to "
                                "a program file: a program file's lines end at LF alone."));
    }

    // Any framed text loads back as it was: LF, tabs and the other control characters
    // with a byte pass through.
    void framedTextLoadsBackUnchanged_data()
    {
        QTest::addColumn<QString>("programText");
        QTest::newRow("LF only") << QStringLiteral("\n\n");
        // A NUL in the middle of the text is built with QChar(0) and must survive the round trip.
        QTest::newRow("tab and NUL")
            << QString(QStringLiteral("a\tb") + QChar(0) + QLatin1Char('c'));
        // The text itself contains "CRC=". It must still load back whole, with only the real
        // trailer taken off.
        QTest::newRow("CRC= in the text") << QStringLiteral("Instructions=CRC=12\n");
    }
    void framedTextLoadsBackUnchanged()
    {
        QFETCH(QString, programText);
        const FramingResult result = frameProgramText(programText);
        QVERIFY2(result.isFramed(), qPrintable(result.error()));
        const ChecksumTestResult loaded = testProgramFileChecksum(result.fileBytes());
        QVERIFY(loaded.isAccepted());
        // The verified text is compared character for character with the text that was framed.
        QCOMPARE(loaded.programText(), programText);
    }

    // The largest text that fits is still loadable; one that cannot fit is refused.
    void sizeLimit()
    {
        // MaxProgramFileSize characters plus any trailer exceed the bound, so this text can never
        // fit.
        const FramingResult tooLarge = frameProgramText(QString(MaxProgramFileSize, QChar('a')));
        QVERIFY(!tooLarge.isFramed());
        QCOMPARE(tooLarge.error(),
                 QStringLiteral("The program is too large to be written to a program file."));

        // "CRC=", up to five digits and CR LF follow the text.
        const QString largest(MaxProgramFileSize - 11, QChar('a'));
        const FramingResult fits = frameProgramText(largest);
        QVERIFY(fits.isFramed());
        // The check is "at most" rather than equal, because the checksum may take fewer than five
        // digits.
        QVERIFY(fits.fileBytes().size() <= MaxProgramFileSize);
        const ChecksumTestResult loaded = testProgramFileChecksum(fits.fileBytes());
        QVERIFY(loaded.isAccepted());
        // Even at the largest size, the checksum test accepts the bytes and returns the text
        // unchanged.
        QCOMPARE(loaded.programText(), largest);
    }
};

QTEST_APPLESS_MAIN(TestFraming)
#include "tst_framing.moc"
