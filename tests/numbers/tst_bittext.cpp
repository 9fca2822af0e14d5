/*
 * Checks IntToBin and BinToInt, which turn an int into a fixed-width text of '0' and '1'
 * characters and back again. Each data function declares the separator column first, but its
 * lambdas stream only the later columns and leave the separator to addRowUnderBothSeparators. Each
 * test sets the fetched separator before the call, so a result that changed with '.' or ',' would
 * fail. A round-trip test feeds IntToBin's text straight into BinToInt.
 */
#include "bothseparators.h"
#include "numbers/bittext.h"
#include "numbers/decimalseparator.h"

#include <QtTest>

#include <limits>

class TestBitText : public QObject
{
    Q_OBJECT

private slots:
    void intToBin_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("expected");
        // Digits are the lowest bits, most significant first: 5 in four digits is 0101 and 6 in
        // three is 110. A zero or negative width gives an empty text.
        addRowUnderBothSeparators("five", [](QTestData &row) { row << 5 << 4 << "0101"; });
        addRowUnderBothSeparators("six", [](QTestData &row) { row << 6 << 3 << "110"; });
        addRowUnderBothSeparators("zero", [](QTestData &row) { row << 0 << 3 << "000"; });
        // -1 expects 000 rather than the low bits of its two's-complement form.
        addRowUnderBothSeparators("negative", [](QTestData &row) { row << -1 << 3 << "000"; });
        addRowUnderBothSeparators("no digits", [](QTestData &row) { row << 0 << 0 << ""; });
        addRowUnderBothSeparators("negative digits", [](QTestData &row) { row << 5 << -1 << ""; });
        // Only the lowest bits that fit survive: 13 is 1101, and two digits keep 01.
        addRowUnderBothSeparators("higher bits dropped",
                                  [](QTestData &row) { row << 13 << 2 << "01"; });
        addRowUnderBothSeparators("no room at all", [](QTestData &row) { row << 7 << 0 << ""; });
        addRowUnderBothSeparators("largest", [](QTestData &row) {
            row << std::numeric_limits<int>::max() << 32 << QString(31, '1').prepend('0');
        });
        addRowUnderBothSeparators("25 steps, last only", [](QTestData &row) {
            row << (1 << 24) << 25 << QString(24, '0').prepend('1');
        });
    }
    void intToBin()
    {
        QFETCH(QChar, separator);
        QFETCH(int, value);
        QFETCH(int, digits);
        QFETCH(QString, expected);
        setDecimalSeparator(separator);
        QCOMPARE(IntToBin(value, digits), expected);
    }

    void binToInt_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("Value");
        QTest::addColumn<int>("expected");
        addRowUnderBothSeparators("empty", [](QTestData &row) { row << "" << 0; });
        addRowUnderBothSeparators("zeros only", [](QTestData &row) { row << "000" << 0; });
        addRowUnderBothSeparators("five", [](QTestData &row) { row << "0101" << 5; });
        // Any character other than '1' counts as 0, so 1x1 reads as 101, which is 5.
        addRowUnderBothSeparators("other character is 0",
                                  [](QTestData &row) { row << "1x1" << 5; });
        addRowUnderBothSeparators("25 characters", [](QTestData &row) {
            row << QString(24, '0').prepend('1') << 16777216;
        });
        addRowUnderBothSeparators("31 ones", [](QTestData &row) {
            row << QString(31, '1') << std::numeric_limits<int>::max();
        });
        addRowUnderBothSeparators("32nd is the sign bit", [](QTestData &row) {
            row << QString(31, '0').prepend('1') << std::numeric_limits<int>::min();
        });
        // Two ones, 32 zeros and 101 make 37 characters. Only the last 32 count, 29 zeros and 101,
        // giving 5. In the same way, 40 ones leave 32 ones, which as an int is -1.
        addRowUnderBothSeparators("beyond 32 keeps lowest bits", [](QTestData &row) {
            row << QString(32, '0').prepend("11") + "101" << 5;
        });
        addRowUnderBothSeparators("40 ones", [](QTestData &row) { row << QString(40, '1') << -1; });
    }
    void binToInt()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, Value);
        QFETCH(int, expected);
        setDecimalSeparator(separator);
        QCOMPARE(BinToInt(Value), expected);
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("digits");
        QTest::newRow("one step") << 1 << 1;
        QTest::newRow("25 steps mixed") << 0x1555555 << 25;
        QTest::newRow("25 steps all") << 0x1FFFFFF << 25;
        QTest::newRow("31 digits") << std::numeric_limits<int>::max() << 31;
    }
    void roundTrip()
    {
        QFETCH(int, value);
        QFETCH(int, digits);
        // Widths here stay at most 31, so no value touches the sign bit and each must read back
        // exactly.
        QCOMPARE(BinToInt(IntToBin(value, digits)), value);
    }
};

QTEST_APPLESS_MAIN(TestBitText)
#include "tst_bittext.moc"
