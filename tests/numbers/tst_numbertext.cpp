/*
 * Checks three number-to-text writers. generalNumberText keeps 15 significant digits,
 * loadedNumberText keeps those digits but pads to a given count of decimals, and plainFixedText
 * writes fixed decimals with no exponent. Most rows call a writer twice, once with the separator
 * passed and once after setDecimalSeparator, and both texts must match. Further tests check that
 * texts near the largest double still read back, including for values kept scaled, and that
 * infinities and NaN print as words.
 */
#include "bothseparators.h"
#include "numbers/decimalseparator.h"
#include "numbers/numberconversion.h"
#include "numbers/numbertext.h"
#include "numbers/strictnumbertests.h"

#include <QtTest>

#include <limits>

// Registered so long double can be a QTest data column, letting rows keep their extended
// precision.
Q_DECLARE_METATYPE(long double)

// Expected texts are written with a period; each row runs under both separators.
class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void general_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<long double>("value");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, long double value, const char *expected) {
            addRowUnderBothSeparators(
                name, [&](QTestData &data) { data << value << QString::fromLatin1(expected); });
        };
        // 100 / 2.2 is about 45.45454545454545. Keeping 15 significant digits, two before the
        // point and 13 after, gives 45.4545454545455 with the last digit rounded up.
        row("double quotient", 100.0 / 2.2, "45.4545454545455");
        row("extended quotient", (100.0L - 32) * 5 / 9, "37.7777777777778");
        row("constant", 1.223, "1.223");
        row("below one", 0.4, "0.4");
        row("whole", 10, "10");
        row("hundredfold speed", 100 * 100, "10000");
        // Negative zero prints without a sign.
        row("zero", 0, "0");
        row("negative zero", -0.0L, "0");
        row("negative", -2.5, "-2.5");
        row("smallest without exponent", 0.0001, "0.0001");
        // Below 0.0001 the text takes exponent form with a capital E, no plus sign and no leading
        // zeros in the exponent.
        row("below 0.0001", 0.00005, "5E-5");
        row("two digits with exponent", 1.5e-7, "1.5E-7");
        // The form is chosen after rounding. This value rounds to 0.0001 and so stays plain, while
        // 999999999999999.9 rounds to 1E15 and takes exponent form.
        row("rounds up to 0.0001", 0.00009999999999999999, "0.0001");
        // Fifteen nines is the largest whole number written plainly; 10^15 and above take exponent
        // form.
        row("largest without exponent", 999999999999999.0, "999999999999999");
        row("10^15", 1e15, "1E15");
        row("rounds up to 10^15", 999999999999999.9, "1E15");
        row("large", 123456789012345678.0, "1.23456789012346E17");
        row("negative exponent form", -1.5e-7, "-1.5E-7");
        row("exponent without leading zeros", 1e-100L, "1E-100");
        // Exact halves: printf's half-to-even rounding would round these down.
        row("half away in exponent form", 1000000000000005.0, "1.00000000000001E15");
        row("negative half away", -1000000000000005.0, "-1.00000000000001E15");
        row("half away in plain form", 123456789012344.5, "123456789012345");
        // Carry through nines.
        row("carry", 0.1999999999999999999L, "0.2");
        // The long double range reaches far past double and gives four-digit exponents, still with
        // 15 significant digits.
        row("extended largest", std::numeric_limits<long double>::max(), "1.18973149535723E4932");
        row("extended smallest", std::numeric_limits<long double>::denorm_min(),
            "3.64519953188247E-4951");
    }
    void general()
    {
        QFETCH(QChar, separator);
        QFETCH(long double, value);
        QFETCH(QString, expected);
        // The same expected text must come out with the separator passed and with it taken from
        // setDecimalSeparator.
        QCOMPARE(generalNumberText(value, separator), withSeparator(expected, separator));
        setDecimalSeparator(separator);
        QCOMPARE(generalNumberText(value), withSeparator(expected, separator));
    }

    // Values read back from a file: every digit the general text keeps, at least the
    // decimals asked for.
    void loaded_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<long double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, long double value, int decimals,
                            const char *expected) {
            addRowUnderBothSeparators(name, [&](QTestData &data) {
                data << value << decimals << QString::fromLatin1(expected);
            });
        };
        // Decimals are padded with zeros up to the count asked for but never cut, so 12.345 asked
        // for 2 keeps all three.
        row("decimals appended", 12.5, 2, "12.50");
        row("whole", 5, 2, "5.00");
        row("zero", 0, 2, "0.00");
        row("negative zero", -0.0L, 1, "0.0");
        row("negative", -2.5, 2, "-2.50");
        row("more decimals than asked", 12.345, 2, "12.345");
        row("density", 0.997, 2, "0.997");
        row("just below ten", 9.999, 2, "9.999");
        row("temperature", 25.25, 1, "25.25");
        row("third decimal", 0.125, 2, "0.125");
        row("beyond five digits", 123456, 2, "123456.00");
        row("half kept", 99999.5, 2, "99999.50");
        row("beyond five digits with a fraction", 123456.5, 2, "123456.50");
        row("fifteen digits", 45.45454545454545454L, 2, "45.4545454545455");
        row("no decimals asked", 60, 0, "60");
        row("largest without exponent", 999999999999999.0, 2, "999999999999999.00");
        // Exponent forms are never padded.
        row("10^15 in exponent form", 1e15, 2, "1E15");
        row("smallest without exponent", 0.0001, 2, "0.0001");
        row("below 0.0001 in exponent form", 0.00005, 2, "5E-5");
        row("exponent with digits", -1.5e-7, 2, "-1.5E-7");
        // Exact halves: printf's half-to-even rounding would round these down.
        row("half away at fifteen digits", 123456789012344.5, 2, "123456789012345.00");
        // The carry happens before padding: the value becomes 0.2, then 0.20.
        row("carry", 0.1999999999999999999L, 2, "0.20");
    }
    void loaded()
    {
        QFETCH(QChar, separator);
        QFETCH(long double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QCOMPARE(loadedNumberText(value, decimals, separator), withSeparator(expected, separator));
        setDecimalSeparator(separator);
        QCOMPARE(loadedNumberText(value, decimals), withSeparator(expected, separator));
        // The same number as the general text, which the writer writes.
        QCOMPARE(textToReal(loadedNumberText(value, decimals)),
                 textToReal(generalNumberText(value)));
    }

    // "%0.1f" and "%0.2f" in messages: never an exponent, whatever the size.
    void plainFixed_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<long double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, long double value, int decimals,
                            const char *expected) {
            addRowUnderBothSeparators(name, [&](QTestData &data) {
                data << value << decimals << QString::fromLatin1(expected);
            });
        };
        row("zero", 0, 2, "0.00");
        row("negative zero", -0.0L, 1, "0.0");
        row("whole", 300, 1, "300.0");
        row("negative", -148, 1, "-148.0");
        // No exponent at any size: 1e20 writes all 21 digits before the separator.
        row("1e10 without exponent", 1e10, 2, "10000000000.00");
        row("1e20 without exponent", 1e20L, 2, "100000000000000000000.00");
        row("rounded", 8333333333.333333, 2, "8333333333.33");
        row("rounded up", 416666666.6666667, 2, "416666666.67");
        // 0.125 is exact in binary, so this is a true half, and it rounds away from zero to 0.13.
        row("half away from zero", 0.125, 2, "0.13");
        row("negative half away from zero", -0.125, 2, "-0.13");
        // -0.004 rounds to zero and the minus sign is dropped.
        row("rounds to zero", -0.004, 2, "0.00");
        row("carry", 9.96, 1, "10.0");
        row("tiny", 1e-10, 2, "0.00");
        // With no decimals, no separator is written, and 2.5 rounds away from zero to 3.
        row("no decimals", 2.5, 0, "3");
    }
    void plainFixed()
    {
        QFETCH(QChar, separator);
        QFETCH(long double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QCOMPARE(plainFixedText(value, decimals, separator), withSeparator(expected, separator));
        setDecimalSeparator(separator);
        QCOMPARE(plainFixedText(value, decimals), withSeparator(expected, separator));
    }

    // Rounding half away from zero would carry these past the largest double, giving a
    // text that textToReal refuses; they round toward zero instead (found by the number
    // text fuzz target). Each row runs under both separators.
    void nearLargestDoubleReadsBack_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<bool>("general");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, bool general, double value, const char *expected) {
            addRowUnderBothSeparators(name, [&](QTestData &data) {
                data << general << value << QString::fromLatin1(expected);
            });
        };
        const double largest = std::numeric_limits<double>::max();
        // At 15 digits this value would round up to 1.79769313486232E308, which is above the
        // largest double and would not read back, so the last digit is cut instead.
        row("general: would round up past the largest", true, 1.7976931348623151e308,
            "1.79769313486231E308");
        row("general: the largest", true, largest, "1.79769313486231E308");
        row("general: minus the largest", true, -largest, "-1.79769313486231E308");
        row("general: rounds down anyway", true, 1.797693134862314e308, "1.79769313486231E308");
        // Here rounding up stays inside the range, so the usual rounding is kept.
        row("general: rounds up within range", true, 1.7976931348623e308, "1.7976931348623E308");
        row("loaded: would round up past the largest", false, 1.7976931348623151e308,
            "1.79769313486231E308");
        row("loaded: minus the largest", false, -largest, "-1.79769313486231E308");
        row("loaded: rounds up within range", false, 1.7976931348623e308, "1.7976931348623E308");
    }
    void nearLargestDoubleReadsBack()
    {
        QFETCH(QChar, separator);
        QFETCH(bool, general);
        QFETCH(double, value);
        QFETCH(QString, expected);
        setDecimalSeparator(separator);
        // loadedNumberText is asked for two decimals, which exponent forms do not pad.
        const QString text = general ? generalNumberText(value) : loadedNumberText(value, 2);
        QCOMPARE(text, withSeparator(expected, separator));
        // StrIsReal must also accept the text; the text is printed if it does not.
        QVERIFY2(StrIsReal(text), qPrintable(text));
    }

    // A value kept multiplied (a file holds speeds × 100) rounds toward zero where rounding
    // away would carry the kept value past the largest double.
    void loadedKeptScaledReadsBack_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("keptScale");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, double value, double keptScale,
                            const char *expected) {
            addRowUnderBothSeparators(name, [&](QTestData &data) {
                data << value << keptScale << QString::fromLatin1(expected);
            });
        };
        // 1.79769313486232E306 times the kept scale 100 would pass the largest double. So this
        // value rounds down, although on its own it lies far inside the range.
        row("kept x100: would round up past the largest", 1.797693134862315e306, 100,
            "1.79769313486231E306");
        row("kept x100: negative", -1.797693134862315e306, 100, "-1.79769313486231E306");
        row("kept x100: rounds up within range", 1.7976931348623e306, 100, "1.7976931348623E306");
        // Far from the limit, the scale changes nothing in the text.
        row("kept x100: far below the range", 12.345678, 100, "12.345678");
        // With scale 0.001 the product is small, but the text itself would pass the largest double
        // if rounded up, so it rounds down as well.
        row("kept x0.001: the text itself must read back", 1.7976931348623151e308, 0.001,
            "1.79769313486231E308");
    }
    void loadedKeptScaledReadsBack()
    {
        QFETCH(QChar, separator);
        QFETCH(double, value);
        QFETCH(double, keptScale);
        QFETCH(QString, expected);
        const QString text = loadedNumberText(value, 2, separator, keptScale);
        QCOMPARE(text, withSeparator(expected, separator));
        setDecimalSeparator(separator);
        // The read-back value is multiplied by the kept scale before the range check, so a text
        // that reads back but overflows once scaled fails.
        QVERIFY2(isWithinRealRange(textToReal(text) * keptScale), qPrintable(text));
    }

    void notFinite_data()
    {
        QTest::addColumn<long double>("value");
        QTest::addColumn<QString>("expected");
        // Infinities and NaN print as uppercase words from all three writers, whatever the
        // decimals asked for.
        QTest::newRow("infinity") << std::numeric_limits<long double>::infinity() << "INF";
        QTest::newRow("minus infinity") << -std::numeric_limits<long double>::infinity() << "-INF";
        QTest::newRow("nan") << std::numeric_limits<long double>::quiet_NaN() << "NAN";
    }
    void notFinite()
    {
        QFETCH(long double, value);
        QFETCH(QString, expected);
        QCOMPARE(generalNumberText(value), expected);
        QCOMPARE(loadedNumberText(value, 2), expected);
        QCOMPARE(plainFixedText(value, 2), expected);
    }
};

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
