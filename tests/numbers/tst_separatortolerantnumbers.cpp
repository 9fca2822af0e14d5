/*
 * Checks the separator-tolerant string helpers: deleting a character, replacing the first match,
 * finding which decimal separator a text uses, and converting text to real and whole numbers.
 * Every data function builds its rows through addRowUnderBothSeparators, whose lambdas supply
 * every column after the leading separator column. Each test function then fetches that separator
 * and sets it as the decimal separator before calling the helper, so one expected result must hold
 * under a period setting and under a comma setting. Refusals are checked as a thrown
 * ConversionError.
 */
#include "bothseparators.h"
#include "numbers/conversionerror.h"
#include "numbers/decimalseparator.h"
#include "numbers/separatortolerantnumbers.h"

#include <QtTest>

class TestSeparatorTolerantNumbers : public QObject
{
    Q_OBJECT

private slots:
    // The period is searched before the comma, which is why GetSeparator reports "." whenever a
    // text holds both.
    void separatorsInSearchOrder() { QCOMPARE(sep_strs, QStringView(u".,")); }

    void deleteCharFromStr_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QChar>("inchar");
        QTest::addColumn<QString>("instr");
        QTest::addColumn<QString>("expected");
        const QChar blank(' ');
        // Only the given character is removed, at every position and in runs: " 1 2  3 " loses all
        // five blanks and leaves "123".
        addRowUnderBothSeparators("every blank", [&](QTestData &row) {
            row << blank << " 1 2  3 "
                << "123";
        });
        addRowUnderBothSeparators("case matters", [&](QTestData &row) {
            row << QChar('a') << "aAbaB"
                << "AbB";
        });
        // Removal compares the exact character, so a tab survives when the blank is removed.
        addRowUnderBothSeparators("tab is no blank", [&](QTestData &row) {
            row << blank << "1\t2 3"
                << "1\t23";
        });
        addRowUnderBothSeparators("absent", [&](QTestData &row) {
            row << QChar(',') << "1.5"
                << "1.5";
        });
        addRowUnderBothSeparators("empty", [&](QTestData &row) {
            row << blank << ""
                << "";
        });
    }
    void deleteCharFromStr()
    {
        QFETCH(QChar, separator);
        QFETCH(QChar, inchar);
        QFETCH(QString, instr);
        QFETCH(QString, expected);
        setDecimalSeparator(separator);
        QCOMPARE(DeleteCharFromStr(inchar, instr), expected);
    }

    void replace_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("expected");
        // Only the first match is replaced: in "a.b.c" the first period becomes a comma and the
        // second stays.
        addRowUnderBothSeparators("first only", [](QTestData &row) {
            row << "a.b.c"
                << "."
                << ","
                << "a,b.c";
        });
        addRowUnderBothSeparators("longer texts", [](QTestData &row) {
            row << "abcabc"
                << "bc"
                << "XYZ"
                << "aXYZabc";
        });
        addRowUnderBothSeparators("to nothing", [](QTestData &row) {
            row << "1 5"
                << " "
                << ""
                << "15";
        });
        addRowUnderBothSeparators("absent", [](QTestData &row) {
            row << "15"
                << "."
                << ","
                << "15";
        });
        // An empty search text changes nothing, rather than inserting the replacement at the
        // start.
        addRowUnderBothSeparators("empty out", [](QTestData &row) {
            row << "15"
                << ""
                << ","
                << "15";
        });
        addRowUnderBothSeparators("case matters", [](QTestData &row) {
            row << "Ab"
                << "a"
                << "x"
                << "Ab";
        });
    }
    void replace()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, in);
        QFETCH(QString, out);
        QFETCH(QString, insert);
        QFETCH(QString, expected);
        setDecimalSeparator(separator);
        QCOMPARE(Replace(in, out, insert), expected);
    }

    void getSeparator_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("instr");
        QTest::addColumn<QString>("expected");
        addRowUnderBothSeparators("period", [](QTestData &row) {
            row << "1.5"
                << ".";
        });
        addRowUnderBothSeparators("comma", [](QTestData &row) {
            row << "1,5"
                << ",";
        });
        // A text with both characters counts as a period text whichever comes first, following the
        // search order.
        addRowUnderBothSeparators("period wins after comma", [](QTestData &row) {
            row << "1,5.2"
                << ".";
        });
        addRowUnderBothSeparators("period wins before comma", [](QTestData &row) {
            row << "1.234,5"
                << ".";
        });
        // Without either separator the result is an empty string, not a default separator.
        addRowUnderBothSeparators("none", [](QTestData &row) {
            row << "15"
                << "";
        });
        addRowUnderBothSeparators("empty", [](QTestData &row) {
            row << ""
                << "";
        });
    }
    void getSeparator()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, instr);
        QFETCH(QString, expected);
        setDecimalSeparator(separator);
        QCOMPARE(GetSeparator(instr), expected);
    }

    void strToReal_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("instr");
        QTest::addColumn<double>("expected");
        // The conversion reads either separator whatever the setting, so these rows pass under
        // both settings.
        addRowUnderBothSeparators("period", [](QTestData &row) { row << "1.5" << 1.5; });
        addRowUnderBothSeparators("comma", [](QTestData &row) { row << "1,5" << 1.5; });
        addRowUnderBothSeparators("blanks anywhere",
                                  [](QTestData &row) { row << "-0 . 25" << -0.25; });
        // Blanks are removed before conversion: " 1 2 , 5 " becomes "12,5", read as 12.5.
        addRowUnderBothSeparators("blanks around comma",
                                  [](QTestData &row) { row << " 1 2 , 5 " << 12.5; });
        addRowUnderBothSeparators("whole", [](QTestData &row) { row << "42" << 42.0; });
        // An exponent is accepted after a comma mantissa: "5,5E-5" gives 5.5e-5.
        addRowUnderBothSeparators("exponent", [](QTestData &row) { row << "5,5E-5" << 5.5e-5; });
    }
    void strToReal()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, instr);
        QFETCH(double, expected);
        setDecimalSeparator(separator);
        // The result is cast to double before the comparison, because the helper returns a wider
        // type, as the next test shows.
        QCOMPARE(double(StrToReal(instr)), expected);
    }

    void strToRealKeepsExtendedPrecision()
    {
        setDecimalSeparator(QLatin1Char(','));
        // Comparing with the long double literal 0.1L rather than 0.1 shows that extended
        // precision is kept; the comma setting also shows that a period is still read.
        QCOMPARE(StrToReal(QStringLiteral("0.1")), 0.1L);
    }

    void strToRealRefused_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("instr");
        // Both separators in one text are refused rather than read as a group separator plus a
        // decimal, and so is a repeated period.
        addRowUnderBothSeparators("group comma", [](QTestData &row) { row << "1,234.5"; });
        addRowUnderBothSeparators("group period", [](QTestData &row) { row << "1.234,5"; });
        addRowUnderBothSeparators("two periods", [](QTestData &row) { row << "1.2.3"; });
        addRowUnderBothSeparators("empty", [](QTestData &row) { row << ""; });
        addRowUnderBothSeparators("blanks only", [](QTestData &row) { row << "   "; });
        // Only the plain blank is stripped; a tab or a no-break space stays in the text and makes
        // it unconvertible.
        addRowUnderBothSeparators("tab stays", [](QTestData &row) { row << "1.5\t"; });
        addRowUnderBothSeparators("no-break space stays",
                                  [](QTestData &row) { row << QString::fromUtf8("1\u00a05"); });
        addRowUnderBothSeparators("letters", [](QTestData &row) { row << "abc"; });
    }
    void strToRealRefused()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, instr);
        setDecimalSeparator(separator);
        QVERIFY_THROWS_EXCEPTION(ConversionError, StrToReal(instr));
    }

    void strToWhole_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("instr");
        QTest::addColumn<int>("expected");
        // Whole-number conversion strips blanks the same way, so "4 2" gives 42 and "2 147 483
        // 647" reaches the largest 32-bit int.
        addRowUnderBothSeparators("blank inside", [](QTestData &row) { row << "4 2" << 42; });
        addRowUnderBothSeparators("blanks around", [](QTestData &row) { row << " -7 " << -7; });
        addRowUnderBothSeparators("largest",
                                  [](QTestData &row) { row << "2 147 483 647" << 2147483647; });
    }
    void strToWhole()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, instr);
        QFETCH(int, expected);
        setDecimalSeparator(separator);
        QCOMPARE(StrToWhole(instr), expected);
    }

    void strToWholeRefused_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("instr");
        // Any decimal part is refused, even a zero one, under either separator.
        addRowUnderBothSeparators("period decimals", [](QTestData &row) { row << "4.0"; });
        addRowUnderBothSeparators("comma decimals", [](QTestData &row) { row << "4,0"; });
        addRowUnderBothSeparators("empty", [](QTestData &row) { row << ""; });
        addRowUnderBothSeparators("tab stays", [](QTestData &row) { row << "4\t2"; });
        // 2147483648 is one above the 32-bit int maximum and is refused rather than wrapped.
        addRowUnderBothSeparators("above range", [](QTestData &row) { row << "2147483648"; });
    }
    void strToWholeRefused()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, instr);
        setDecimalSeparator(separator);
        QVERIFY_THROWS_EXCEPTION(ConversionError, StrToWhole(instr));
    }
};

QTEST_APPLESS_MAIN(TestSeparatorTolerantNumbers)
#include "tst_separatortolerantnumbers.moc"
