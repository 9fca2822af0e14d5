/*
 * Checks the checksum used for program files. It tests spot entries of the lookup table CRCtbl,
 * that every entry fits in 16 bits, and the value ComputeCRC gives for a few texts. It also checks
 * that a code unit past the table's last index, 0xFF, makes both PumpAddCRC and ComputeCRC throw
 * std::out_of_range.
 */
#include "programfiles/crc.h"

#include <QtTest>

#include <stdexcept>

class TestCrc : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a table index with its entry. The rows cover the first five indices, two in
    // the middle and the last two.
    void tableEntries_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<qint32>("expected");
        QTest::newRow("0") << 0x00 << qint32(0x0000);
        QTest::newRow("1") << 0x01 << qint32(0x8005);
        QTest::newRow("2") << 0x02 << qint32(0x800F);
        QTest::newRow("3") << 0x03 << qint32(0x000A);
        QTest::newRow("4") << 0x04 << qint32(0x801B);
        QTest::newRow("0x40") << 0x40 << qint32(0x8183);
        QTest::newRow("0x80") << 0x80 << qint32(0x8303);
        QTest::newRow("0xFE") << 0xFE << qint32(0x8207);
        QTest::newRow("0xFF") << 0xFF << qint32(0x0202);
    }
    void tableEntries()
    {
        QFETCH(int, index);
        QFETCH(qint32, expected);
        QCOMPARE(CRCtbl[std::size_t(index)], expected);
    }

    void tableHoldsSixteenBitValues()
    {
        // Every entry must lie in 0 to 0xFFFF, so the checksum built from the table stays a 16-bit
        // value.
        for (const qint32 entry : CRCtbl)
            QVERIFY(entry >= 0 && entry < 0x10000);
    }

    void checkValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        // The expected values are plain ints because checkValues converts the result of ComputeCRC
        // with int() before comparing.
        QTest::newRow("empty") << QString() << 1;
        QTest::newRow("a") << QStringLiteral("a") << 320;
        QTest::newRow("abc") << QStringLiteral("abc") << 33767;
        // U+00FF is the highest code unit the table covers. U+00B0 is another Latin-1 character
        // that still falls inside it.
        QTest::newRow("last table entry") << QStringLiteral("\u00FF") << 33287;
        QTest::newRow("degree sign") << QStringLiteral("\u00B0C") << 33374;
        // This is the same text the framing test frames, and it expects the same value there in
        // its "CRC=33578" trailer.
        QTest::newRow("program text")
            << QStringLiteral("[GENERAL]\nFileRevision= 1\nSteps=1\nTestAveragingBitfield=1\n\n"
                              "[STEP 1]\nSpeed=10000\nDensity=1.5\n")
            << 33578;
    }
    void checkValues()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(int(ComputeCRC(text)), expected);
    }

    void codeUnitsBeyondTheTableAreRefused()
    {
        // U+0100 is one past the table's last index, and the euro sign U+20AC is far beyond it.
        // Both the single-step call and the whole-text call must throw std::out_of_range.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, PumpAddCRC(1, u'\u0100'));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, ComputeCRC(QStringLiteral("Price \u20AC")));
    }
};

QTEST_APPLESS_MAIN(TestCrc)
#include "tst_crc.moc"
