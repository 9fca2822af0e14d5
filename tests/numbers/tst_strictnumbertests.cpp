/*
 * Checks the strict number tests, which, unlike the tolerant conversions, accept no blanks and,
 * for reals, only the decimal separator currently set. IsStrANumber accepts optionally negative
 * whole numbers within the 32-bit int range, while StrIsReal accepts whole numbers, decimals and
 * exponents. Each test function sets the row's separator before calling.
 */
#include "bothseparators.h"
#include "numbers/decimalseparator.h"
#include "numbers/strictnumbertests.h"

#include <QtTest>

class TestStrictNumberTests : public QObject
{
    Q_OBJECT

private slots:
    void isStrANumber_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("S");
        QTest::addColumn<bool>("expected");
        addRowUnderBothSeparators("whole", [](QTestData &row) { row << "999" << true; });
        addRowUnderBothSeparators("negative", [](QTestData &row) { row << "-10" << true; });
        addRowUnderBothSeparators("empty", [](QTestData &row) { row << "" << false; });
        // A minus sign without digits is no number.
        addRowUnderBothSeparators("lone minus", [](QTestData &row) { row << "-" << false; });
        // Blanks are kept, not stripped, so "4 2" fails.
        addRowUnderBothSeparators("blank kept", [](QTestData &row) { row << "4 2" << false; });
        // Any decimal part fails, under either separator.
        addRowUnderBothSeparators("period decimals",
                                  [](QTestData &row) { row << "999.5" << false; });
        addRowUnderBothSeparators("comma decimals",
                                  [](QTestData &row) { row << "-10,5" << false; });
        // 2147483648 is one above the 32-bit int maximum.
        addRowUnderBothSeparators("out of range",
                                  [](QTestData &row) { row << "2147483648" << false; });
    }
    void isStrANumber()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, S);
        QFETCH(bool, expected);
        setDecimalSeparator(separator);
        QCOMPARE(IsStrANumber(S), expected);
    }

    void strIsReal_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("AString");
        QTest::addColumn<bool>("expected");
        const QChar period('.'), comma(',');
        // These four rows are added one by one because the result depends on whether the text's
        // separator matches the set one.
        QTest::newRow("period under period") << period << "2.5" << true;
        QTest::newRow("period under comma") << comma << "2.5" << false;
        QTest::newRow("comma under comma") << comma << "2,5" << true;
        QTest::newRow("comma under period") << period << "2,5" << false;
        addRowUnderBothSeparators("whole", [](QTestData &row) { row << "100" << true; });
        addRowUnderBothSeparators("exponent", [](QTestData &row) { row << "1E3" << true; });
        addRowUnderBothSeparators("empty", [](QTestData &row) { row << "" << false; });
        addRowUnderBothSeparators("blank kept", [](QTestData &row) { row << " 25" << false; });
        addRowUnderBothSeparators("letters", [](QTestData &row) { row << "abc" << false; });
    }
    void strIsReal()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, AString);
        QFETCH(bool, expected);
        setDecimalSeparator(separator);
        QCOMPARE(StrIsReal(AString), expected);
    }
};

QTEST_APPLESS_MAIN(TestStrictNumberTests)
#include "tst_strictnumbertests.moc"
