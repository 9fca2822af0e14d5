/*
 * Tests the yield-page field rules for speeds, temperature, torque reduction, run duration and the
 * order of the two yield limits. A described() helper turns each rule's verdict into one string,
 * so a row compares a single text. Rows write decimals with periods and expected texts with "#".
 * Each test slot sets the row's decimal separator globally, converts the input with withSeparator
 * and the expected text with withDecimals, then compares. Texts that are not numbers raise instead
 * of returning a verdict, and refusal() catches the raised text.
 */
#include "bothseparators.h"
#include "numbers/decimalseparator.h"
#include "refusal.h"
#include "rules/yieldfieldrules.h"
#include "units/unitconversions.h"

#include <QtTest>

namespace {

// A verdict on one line: "accepted", or the message (if any) and the reset text.
QString described(const FieldVerdict &verdict)
{
    // An accepted verdict prints only "accepted", whatever else it holds.
    if (verdict.accepted())
        return QStringLiteral("accepted");
    // Messages are joined with "|". A reset text that is absent prints "(kept)", which is
    // different from a reset to an empty text. For example, an emptied zero speed prints "[Invalid
    // zero speed: input is not a number.] -> 0#00".
    return QStringLiteral("[%1] -> %2")
        .arg(verdict.messages.join(u'|'), verdict.resetText.value_or(QStringLiteral("(kept)")));
}

// Resetting no box means the duration was accepted, so it prints the total in seconds; for
// example, 2 minutes and "05" print "125".
QString described(const DurationVerdict &verdict)
{
    // The switch has no default, and Seconds breaks out to the shared return below, so every value
    // of Edit returns a string.
    switch (verdict.resetEdit) {
    case DurationVerdict::Edit::None:
        return QString::number(verdict.seconds);
    case DurationVerdict::Edit::Minutes:
        return QStringLiteral("[%1] minutes -> %2").arg(verdict.message, verdict.resetText);
    case DurationVerdict::Edit::Seconds:
        break;
    }
    return QStringLiteral("[%1] seconds -> %2").arg(verdict.message, verdict.resetText);
}

// "0#5" holds the separator placeholder, because this message also ends in a period that must not
// be swapped.
const QString zeroRange = QStringLiteral("Invalid input: zero speed should in the range of 0 "
                                         "and 0#5 rpm.");
const QString zeroNaN = QStringLiteral("Invalid zero speed: input is not a number.");
const QString runRange =
    QStringLiteral("Invalid input: test run speed should in the range of 0 and 5 rpm.");
const QString runNaN = QStringLiteral("Invalid test run speed: input is not a number.");
const QString preRange =
    QStringLiteral("Invalid input: pre-shear speed should in the range of 0 and 250 rpm.");
const QString preNaN = QStringLiteral("Invalid pre-shear speed: input is not a number.");

// Each refused speed resets its box to zero with two decimals, such as "0,00" under a comma.
QString refused(const QString &message)
{
    return QStringLiteral("[%1] -> 0#00").arg(message);
}

// Expected texts write the locale's decimal separator as "#", since messages end in periods.
QString withDecimals(QString expected, QChar separator)
{
    // Every "#" is replaced, so an expected text may use "#" only as the separator placeholder.
    return expected.replace(QLatin1Char('#'), separator);
}

} // namespace

class TestYieldFieldRules : public QObject
{
    Q_OBJECT

private slots:
    // The temperature rows pass tu_C and tu_F, so the conversions are set up once before any row
    // runs.
    void initTestCase() { initialiseUnitConversions(); }

    // Texts are written with periods; each row runs under both separators.
    void speeds_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The speed column is an int, so the enum is cast here and cast back with
        // YieldSpeed(speed) in speeds().
        const int zero = int(YieldSpeed::Zero);
        const int run = int(YieldSpeed::Run);
        const int pre = int(YieldSpeed::PreShear);
        const auto row = [](const char *name, int speed, const char *text, QString expected) {
            addRowUnderBothSeparators(name, [&](QTestData &r) { r << speed << text << expected; });
        };
        row("zero 0.5", zero, "0.5", "accepted");
        row("zero 0", zero, "0", "accepted");
        // 0.51 lies just above the zero speed's upper bound of 0.5.
        row("zero 0.51", zero, "0.51", refused(zeroRange));
        row("zero emptied", zero, "", refused(zeroNaN));
        // A negative value gets the range message and not the "not a number" one.
        row("zero -0.01", zero, "-0.01", refused(zeroRange));
        row("run 5", run, "5.00", "accepted");
        row("run 5.01", run, "5.01", refused(runRange));
        // For speeds a lone minus is not a number, unlike the temperature and torque fields, where
        // it is accepted.
        row("run lone minus", run, "-", refused(runNaN));
        row("pre-shear 250", pre, "250", "accepted");
        row("pre-shear 250.01", pre, "250.01", refused(preRange));
        row("pre-shear emptied", pre, "", refused(preNaN));
    }
    void speeds()
    {
        QFETCH(QChar, separator);
        QFETCH(int, speed);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        setDecimalSeparator(separator);
        // withSeparator rewrites the period in the row's text, so "0.5" reaches the rule as "0,5"
        // under a comma.
        QCOMPARE(described(yieldSpeedRule(YieldSpeed(speed), withSeparator(text, separator))),
                 withDecimals(expected, separator));
    }

    // Under a comma locale a period is no number to the page.
    void speedWithTheOtherSeparator()
    {
        // The separator is a global setting, so this test sets it itself rather than relying on
        // what a previous row left behind.
        setDecimalSeparator(QLatin1Char(','));
        QCOMPARE(described(yieldSpeedRule(YieldSpeed::Run, QStringLiteral("2.5"))),
                 QStringLiteral("[%1] -> 0,00").arg(runNaN));
    }

    void temperature_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Temperatures reset to "0" in Celsius or "32" in Fahrenheit, with no decimals, unlike
        // speeds.
        const QString celsius =
            QStringLiteral("[Temperature limit is between -100\u00B0C and +300 \u00B0C.] -> 0");
        const QString fahrenheit =
            QStringLiteral("[Temperature limit is between -148\u00B0F and +572 \u00B0F.] -> 32");
        const auto row = [](const char *name, bool f, const char *text, QString expected) {
            addRowUnderBothSeparators(name, [&](QTestData &r) { r << f << text << expected; });
        };
        row("C 300", false, "300", "accepted");
        row("C 300.5", false, "300.5", celsius);
        row("C -100", false, "-100", "accepted");
        row("C -100.5", false, "-100.5", celsius);
        row("F 571", true, "571", "accepted");
        // The Fahrenheit limit is 572, so 571 passes and 573 is refused.
        row("F 573", true, "573", fahrenheit);
        row("F -148", true, "-148", "accepted");
        // An emptied temperature gets no message but is reset to "0#00".
        row("emptied: zero, no message", false, "", "[] -> 0#00");
        row("lone minus stands", true, "-", "accepted");
    }
    void temperature()
    {
        QFETCH(QChar, separator);
        QFETCH(bool, fahrenheit);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        setDecimalSeparator(separator);
        QCOMPARE(described(yieldTemperatureRule(withSeparator(text, separator),
                                                fahrenheit ? tu_F : tu_C)),
                 withDecimals(expected, separator));
    }

    void temperatureThatIsNoNumberRaises()
    {
        // A text like "2-" gives no verdict; the rule raises, and refusal() returns the raised
        // text.
        setDecimalSeparator(QLatin1Char('.'));
        QCOMPARE(refusal([] { yieldTemperatureRule(QStringLiteral("2-"), tu_C); }),
                 QStringLiteral("\"2-\" is not a valid number."));
    }

    void torqueReduction_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The same message and the "0#00" reset apply both below -10 and above 999.
        const QString out = refused(QStringLiteral("Torque Reduction should be between -10% and "
                                                   "999%"));
        const auto row = [](const char *name, const char *text, QString expected) {
            addRowUnderBothSeparators(name, [&](QTestData &r) { r << text << expected; });
        };
        row("999", "999", "accepted");
        row("-10", "-10", "accepted");
        row("1000", "1000", out);
        row("-11", "-11", out);
        // 999.5 and -10.5 lie just outside the bounds by a fraction, so they are refused.
        row("999.5 with decimals", "999.5", out);
        row("-10.5 with decimals", "-10.5", out);
        row("pasted 9999.99", "9999.99", out);
        // An empty text and a lone minus are both accepted, so a value can still be typed in.
        row("empty stands", "", "accepted");
        row("lone minus stands", "-", "accepted");
    }
    void torqueReduction()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        setDecimalSeparator(separator);
        QCOMPARE(described(torqueReductionRule(withSeparator(text, separator))),
                 withDecimals(expected, separator));
    }

    void durations_data()
    {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("expected");
        // These rows use whole numbers only, so they set no separator and run once each.
        const QString tooManyMinutes = QStringLiteral("[Maximum  is 5 min 59 sec] minutes -> 0");
        const QString tooManySeconds =
            QStringLiteral("[Maximum for this field is 59 sec] seconds -> 0");
        // 5 minutes and 59 seconds give 5×60+59 = 359 seconds, the largest accepted value.
        QTest::newRow("5:59") << "5"
                              << "59"
                              << "359";
        QTest::newRow("0:00") << "0"
                              << "00"
                              << "0";
        QTest::newRow("2:05") << "2"
                              << "05"
                              << "125";
        QTest::newRow("6 minutes") << "6"
                                   << "00" << tooManyMinutes;
        // Both boxes are out of range here, and the minutes message is the one reported.
        QTest::newRow("minutes first") << "9"
                                       << "99" << tooManyMinutes;
        QTest::newRow("60 seconds") << "0"
                                    << "60" << tooManySeconds;
        QTest::newRow("minutes emptied") << ""
                                         << "30"
                                         << "[] minutes -> 0";
        // An emptied seconds box is reset to "00", while an emptied minutes box is reset to "0".
        QTest::newRow("seconds emptied") << "1"
                                         << ""
                                         << "[] seconds -> 00";
    }
    void durations()
    {
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        QFETCH(QString, expected);
        QCOMPARE(described(yieldDurationRule(minutes, seconds)), expected);
    }

    void yieldLimitOrder_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QString>("expected");
        const QString message =
            QStringLiteral("High Yield Limit could not be less than Low Yield Limit.");
        const auto row = [](const char *name, const char *low, const char *high, QString e) {
            addRowUnderBothSeparators(name, [&](QTestData &r) { r << low << high << e; });
        };
        // An empty expectation means the limits are in order. "2.50" and "2.5" count as equal, so
        // the comparison is by value and not by text. "<raises>" marks rows where the call raises.
        row("equal", "2.50", "2.5", "");
        row("high below low", "2.51", "2.50", message);
        row("in order", "-1", "0.00", "");
        row("low empty", "", "1", "<raises>");
        row("high not a number", "1", "x", "<raises>");
    }
    void yieldLimitOrder()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(QString, expected);
        setDecimalSeparator(separator);
        // If the call raises, the assignment never happens, so the message stays "<raises>".
        QString message = QStringLiteral("<raises>");
        const QString raised = refusal([&] {
            message = yieldLimitOrderMessage(withSeparator(low, separator),
                                             withSeparator(high, separator));
        });
        QCOMPARE(message, expected);
        // refusal() returns "<not refused>" when the call completes, so this check requires a
        // raise exactly on the "<raises>" rows.
        QCOMPARE(raised == QLatin1String("<not refused>"), expected != QLatin1String("<raises>"));
    }
};

// The test needs no application object. The .moc include is required because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_APPLESS_MAIN(TestYieldFieldRules)
#include "tst_yieldfieldrules.moc"
