/*
 * Checks testProgramFileChecksum, which splits a program file's bytes at the checksum entry,
 * checks the CRC of the text before it, and either accepts with that text or refuses with a
 * message. The rows show its rules: the last "CRC=" counts, the key is case-sensitive, blanks may
 * surround the number, a final line end may be missing, and CR LF line ends are read as LF. A
 * number that can't be read throws ConversionError instead of being refused.
 */
#include "numbers/conversionerror.h"
#include "programfiles/checksumtest.h"
#include "programfiles/crc.h"
#include "programfiles/programfilesize.h"

#include <QtTest>

namespace {

// The three outcomes a row can expect: an accepted result, a refused result, or a thrown
// ConversionError.
enum class Outcome
{
    Accepted,
    Refused,
    ConversionError
};

// A step section whose stored checksum follows; several rows reuse it with other endings appended.
const QByteArray WithSteps("[GENERAL]\nFileRevision= 1\nSteps=1\nTestAveragingBitfield=1\n\n"
                           "[STEP 1]\nSpeed=10000\nDensity=1.5\n");
const QByteArray WithStepsChecksum("CRC=33578");
const QString Corrupted = QStringLiteral("The file is corrupted and cannot be loaded.");
const QString NoChecksum = QStringLiteral(
    "The file you are trying to load does not contain a checksum.\nThe file cannot be loaded.");

} // namespace

// Registering Outcome lets QTest::addColumn store it in a data column.
Q_DECLARE_METATYPE(Outcome)

class TestChecksumTest : public QObject
{
    Q_OBJECT

private slots:
    void fileBytes_data()
    {
        QTest::addColumn<QByteArray>("fileBytes");
        QTest::addColumn<Outcome>("outcome");
        // The verified text when accepted, the message when refused.
        QTest::addColumn<QString>("expected");

        const QString withSteps = QString::fromLatin1(WithSteps);
        QTest::newRow("framed file") << WithSteps + WithStepsChecksum + "\r\n"
                                     << Outcome::Accepted << withSteps;
        // Without a line end, the checksum follows the last value directly, and only the text
        // before "CRC=" is verified.
        QTest::newRow("no steps: checksum after the last value")
            << QByteArray("[GENERAL]\nSteps=0\nTestAveragingBitfield=5CRC=33566\r\n")
            << Outcome::Accepted << QStringLiteral("[GENERAL]\nSteps=0\nTestAveragingBitfield=5");
        // Even an empty text has a checksum, here 1.
        QTest::newRow("nothing but a checksum of the empty text")
            << QByteArray("CRC=1\r\n") << Outcome::Accepted << QString();
        QTest::newRow("Latin-1 characters")
            << QByteArray("Unit=\xB0"
                          "C\nArea=cm\xB2\nCRC=33101\r\n")
            << Outcome::Accepted << QStringLiteral("Unit=\u00B0C\nArea=cm\u00B2\n");
        QTest::newRow("line ends changed to CR LF")
            << QByteArray(WithSteps).replace("\n", "\r\n") + WithStepsChecksum + "\r\n"
            << Outcome::Accepted << withSteps;
        QTest::newRow("blanks around the number, no final line end")
            << WithSteps + "CRC= \t33578  " << Outcome::Accepted << withSteps;
        // An earlier "CRC=" inside a value doesn't end the text; only the last one splits text
        // from checksum.
        QTest::newRow("CRC= inside a free text: the last one counts")
            << QByteArray("[GENERAL]\nInstructions=Note CRC=5 here\nCRC=448\r\n")
            << Outcome::Accepted << QStringLiteral("[GENERAL]\nInstructions=Note CRC=5 here\n");
        QTest::newRow("free text ending in CRC=")
            << QByteArray("[GENERAL]\nInstructions=CRC=\nCRC=33567\r\n") << Outcome::Accepted
            << QStringLiteral("[GENERAL]\nInstructions=CRC=\n");

        QTest::newRow("empty file") << QByteArray() << Outcome::Refused << NoChecksum;
        QTest::newRow("no checksum line") << WithSteps << Outcome::Refused << NoChecksum;
        QTest::newRow("checksum key in another letter case") << WithSteps + "crc=33578\r\n"
                                                             << Outcome::Refused << NoChecksum;
        QTest::newRow("wrong value") << WithSteps + "CRC=33579\r\n"
                                     << Outcome::Refused << Corrupted;
        QTest::newRow("text changed before the checksum")
            << QByteArray(WithSteps).replace("Speed=10000", "Speed=10001") + WithStepsChecksum
            << Outcome::Refused << Corrupted;
        // A byte with no Latin-1 character is refused as corrupted, not as missing a checksum.
        QTest::newRow("byte without a Latin-1 character")
            << QByteArray("Instructions=\x80\nCRC=1\r\n") << Outcome::Refused << Corrupted;
        // Blanks after the number fill the file up to the bound exactly.
        const QByteArray largestText(MaxProgramFileSize - 20, 'a');
        QByteArray largest =
            largestText + "CRC=" + QByteArray::number(ComputeCRC(QString::fromLatin1(largestText)));
        largest += QByteArray(MaxProgramFileSize - largest.size(), ' ');
        QTest::newRow("as large as a program file can be")
            << largest << Outcome::Accepted << QString::fromLatin1(largestText);
        // A single byte over the bound is refused with the size message.
        QTest::newRow("one byte larger")
            << largest + ' ' << Outcome::Refused
            << QStringLiteral("The file is too large to be a program file: a program file holds "
                              "at most 1048576 bytes (1 MiB).\nThe file cannot be loaded.");

        // A line after the checksum entry leaves its number unreadable, which throws rather than
        // refuses.
        QTest::newRow("a line after the checksum line")
            << WithSteps + WithStepsChecksum + "\r\nSpeed=1\r\n"
            << Outcome::ConversionError << QString();
        QTest::newRow("letters for the number") << WithSteps + "CRC=abc\r\n"
                                                << Outcome::ConversionError << QString();
        QTest::newRow("nothing after CRC=") << WithSteps + "CRC=\r\n"
                                            << Outcome::ConversionError << QString();
    }
    void fileBytes()
    {
        QFETCH(QByteArray, fileBytes);
        QFETCH(Outcome, outcome);
        QFETCH(QString, expected);
        // Conversion failures throw, so these rows expect the exception and return before there is
        // any result to check.
        if (outcome == Outcome::ConversionError) {
            QVERIFY_THROWS_EXCEPTION(ConversionError, testProgramFileChecksum(fileBytes));
            return;
        }
        const ChecksumTestResult result = testProgramFileChecksum(fileBytes);
        // An accepted result carries text and no message, and a refused one carries a message and
        // no text, so each branch checks that the other field is empty.
        QCOMPARE(result.isAccepted(), outcome == Outcome::Accepted);
        if (result.isAccepted()) {
            QCOMPARE(result.programText(), expected);
            QVERIFY(result.refusalMessage().isEmpty());
        } else {
            QCOMPARE(result.refusalMessage(), expected);
            QVERIFY(result.programText().isEmpty());
        }
    }
};

QTEST_APPLESS_MAIN(TestChecksumTest)
#include "tst_checksumtest.moc"
