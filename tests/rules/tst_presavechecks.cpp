/*
 * Tests the pre-save range checks for speed, temperature, density, end value and QC limits. Each
 * check takes a value and a PresaveContext and returns findings that carry a message, a field and
 * sometimes a reset text. findingsText flattens those findings, or a thrown ConversionError, into
 * one string, so each row compares a single text. Rows are added under both separators. run sets
 * the row's separator in the context, localises the QC high text and the expected text to it, and
 * pins the process separator to the other one before calling the check.
 */
#include "bothseparators.h"
#include "numbers/decimalseparator.h"
#include "rules/presavechecks.h"
#include "support/speedshorthands.h"
#include "support/verdicttext.h"
#include "units/unitconversions.h"

#include <QtTest>

Q_DECLARE_METATYPE(PresaveContext)

namespace {

using C = EndCondition;
using Q = QcType;

// Gives the field as the expected texts name it; PresaveField::None stands for a finding that has
// only its message and no field.
QString fieldName(PresaveField field)
{
    switch (field) {
    case PresaveField::None:
        return QStringLiteral("box only");
    case PresaveField::Speed:
        return QStringLiteral("Speed");
    case PresaveField::Temperature:
        return QStringLiteral("Temperature");
    case PresaveField::Density:
        return QStringLiteral("Density");
    case PresaveField::EndVal:
        return QStringLiteral("EndVal");
    case PresaveField::QCLow:
        return QStringLiteral("QCLow");
    }
    // The switch has no default, so a value outside the listed ones lands here.
    return QStringLiteral("?");
}

// The findings as one text, so a row compares messages, their order, fields and resets in
// one go: "none"; or one line a finding, "<message> -> <field>[ reset <text>]"; or
// "error: <message>".
template <typename Check> QString findingsText(Check check)
{
    try {
        const PresaveFindings findings = check();
        // No finding at all gives the text "none".
        if (findings.isEmpty())
            return QStringLiteral("none");
        QStringList lines;
        for (const PresaveFinding &finding : findings) {
            // Findings keep their order, one line each, so the rows also check which message comes
            // first.
            QString line = finding.message + QStringLiteral(" -> ") + fieldName(finding.field);
            // A reset is appended only when the finding has one; to() builds expected lines
            // without it.
            if (finding.resetText)
                line += QStringLiteral(" reset ") + *finding.resetText;
            lines << line;
        }
        return lines.join(QLatin1Char('\n'));
    } catch (const ConversionError &error) {
        return QStringLiteral("error: ") + error.message();
    }
}

QString none()
{
    return QStringLiteral("none");
}

// Builds the expected line for a finding with no reset text.
QString to(const char *field, const QString &message)
{
    return message + QStringLiteral(" -> ") + QLatin1String(field);
}

// The temperature, end value and QC checks share these messages, because they report the same
// range texts.
const QString celsius = QStringLiteral("Temperature limit is between -100°C and +300 °C.");
const QString fahrenheit = QStringLiteral("Temperature limit is between -148°F and +572 °F.");
const QString torque = QStringLiteral("Torque limit is between -10% and 100%.");

// The table's columns: separator, context, value, expected (periods for the separator).
void addColumns()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<PresaveContext>("context");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
}

// The expected text is kept with periods; run localises it when the row runs.
void addRow(const char *name, const PresaveContext &context, double value, const QString &expected)
{
    addRowUnderBothSeparators(name, [&](QTestData &data) { data << context << value << expected; });
}

// Only the model, speed unit and spindle SRC are set; the rest keep their defaults.
PresaveContext speedContext(InstrumentModel model, SpeedUnit unit, double src)
{
    PresaveContext context;
    context.model = model;
    context.speedUnit = unit;
    context.spindleSrc = src;
    return context;
}

PresaveContext endContext(EndCondition condition, TConvType temperatureUnit)
{
    PresaveContext context;
    context.endCondition = condition;
    context.temperatureUnit = temperatureUnit;
    return context;
}

} // namespace

// Each row runs under "." and ","; the locale's separator is pinned to the other one, so
// a check that read it instead of the context's would fail.
class TestPresaveChecks : public QObject
{
    Q_OBJECT

private:
    template <typename Check> void run(Check check)
    {
        QFETCH(QChar, separator);
        QFETCH(PresaveContext, context);
        QFETCH(double, value);
        QFETCH(QString, expected);
        context.separator = separator;
        // The high QC limit is a text the check reads, so it must carry the row's separator: "0.5"
        // becomes "0,5" under the comma.
        context.qcHighText = localised(context.qcHighText, separator);
        // Pinning the process separator to the other one makes a check that read it instead of
        // context.separator misread the high text.
        setDecimalSeparator(otherSeparator(separator));
        // The expected text is localised too, so a limit named in a message, such as 72.5, reads
        // 72,5 under the comma.
        QCOMPARE(findingsText([&] { return check(value, context); }),
                 localised(expected, separator));
    }

private slots:
    void initTestCase() { initialiseUnitConversions(); }
    void cleanupTestCase() { finaliseUnitConversions(); }

    void speed_data()
    {
        addColumns();
        const QString negative = to("Speed", QStringLiteral("Speed value can not be negative."));
        const QString rh40Rpm =
            to("Speed", QStringLiteral("Speed limit is between 0 and 250 RPM."));
        const QString rh20Rpm =
            to("Speed", QStringLiteral("Speed limit is between 0 and 200 RPM."));
        const auto rh40PerS = [](const char *limit) {
            return to("Speed", QStringLiteral("Speed limit with current spindle have to be "
                                              "between 0 and %1 1/S.")
                                   .arg(QLatin1String(limit)));
        };
        const auto rh20PerS = [](const char *limit) {
            return to("Speed", QStringLiteral("Speed limit with current spindle has to be "
                                              "between 0 and %1 1/S.")
                                   .arg(QLatin1String(limit)));
        };

        // Under RPM the limit depends on the model alone and is inclusive: 250 passes on the RH-40
        // and 250.5 fails.
        addRow("RH-40 RPM: 0", speedContext(RH40, RPM, 0), 0, none());
        addRow("RH-40 RPM: 250", speedContext(RH40, RPM, 0), 250, none());
        addRow("RH-40 RPM: 250.5", speedContext(RH40, RPM, 0), 250.5, rh40Rpm);
        addRow("RH-40 RPM: -1", speedContext(RH40, RPM, 0), -1, negative);
        // The RH-20 limit under RPM is 200; the SRC of 1.223 does not enter it.
        addRow("RH-20 RPM: 200", speedContext(RH20, RPM, 1.223), 200, none());
        addRow("RH-20 RPM: 200.5", speedContext(RH20, RPM, 1.223), 200.5, rh20Rpm);
        addRow("RH-20 RPM: 250", speedContext(RH20, RPM, 1.223), 250, rh20Rpm);

        // Under 1/S the limit is the model's RPM limit times the SRC: 250 × 0.22 = 55 for the
        // RH-40 and 200 × 0.22 = 44 for the RH-20.
        addRow("RH-40 1/S, SRC 0.22: 55", speedContext(RH40, perS, 0.22), 55, none());
        addRow("RH-40 1/S, SRC 0.22: 56", speedContext(RH40, perS, 0.22), 56, rh40PerS("55"));
        // 72.5 / 0.29 is 250.00000000000003: the limit the message names passes.
        addRow("RH-40 1/S, SRC 0.29: 72.5", speedContext(RH40, perS, 0.29), 72.5, none());
        // 72.6 is over 250 × 0.29, and the message names the limit as 72.5.
        addRow("RH-40 1/S, SRC 0.29: 72.6", speedContext(RH40, perS, 0.29), 72.6, rh40PerS("72.5"));
        addRow("RH-20 1/S, SRC 0.22: 44", speedContext(RH20, perS, 0.22), 44, none());
        addRow("RH-20 1/S, SRC 0.22: 44.1", speedContext(RH20, perS, 0.22), 44.1, rh20PerS("44"));
        // 200 × 0.29 = 58: 58 passes, and 58.01 fails with 58 named as the limit.
        addRow("RH-20 1/S, SRC 0.29: 58", speedContext(RH20, perS, 0.29), 58, none());
        addRow("RH-20 1/S, SRC 0.29: 58.01", speedContext(RH20, perS, 0.29), 58.01, rh20PerS("58"));
        // A negative speed gets its own message instead of the range one.
        addRow("1/S: -1", speedContext(RH40, perS, 0.29), -1, negative);
        addRow("1/S: 0", speedContext(RH20, perS, 0.29), 0, none());
    }
    void speed() { run(presaveSpeedCheck); }

    void temperature_data()
    {
        addColumns();
        const QString inC = to("Temperature", celsius);
        const QString inF = to("Temperature", fahrenheit);
        PresaveContext c;
        c.temperatureUnit = tu_C;
        PresaveContext f;
        f.temperatureUnit = tu_F;

        // -200 °C passes as the no-set-point value, but -199.99 next to it fails, so only that
        // exact number is exempt from the -100 to 300 range.
        addRow("°C: -200, no set point", c, -200, none());
        addRow("°C: -199.99", c, -199.99, inC);
        addRow("°C: -150", c, -150, inC);
        // Both ends of -100 to 300 °C pass; half a degree beyond either end fails.
        addRow("°C: -100", c, -100, none());
        addRow("°C: -100.5", c, -100.5, inC);
        addRow("°C: 300", c, 300, none());
        addRow("°C: 300.5", c, 300.5, inC);
        // -328 °F is -200 °C, so it passes as the no-set-point value under °F.
        addRow("°F: -328, no set point", f, -328, none());
        // -200 °F is -128.9 °C: the exception is the set point in °C, not the number.
        addRow("°F: -200", f, -200, inF);
        // The °F range, -148 to 572, is the °C range converted, and it is inclusive.
        addRow("°F: -148", f, -148, none());
        addRow("°F: -149", f, -149, inF);
        addRow("°F: 572", f, 572, none());
        addRow("°F: 573", f, 573, inF);

        PresaveContext wrongFamily;
        wrongFamily.temperatureUnit = dnu_gpcm3;
        // A unit outside the temperature family makes the conversion throw, which shows as an
        // error line.
        addRow("unit of another family", wrongFamily, 20,
               QStringLiteral("error: Incompatible conversion types [g/cm³, °C]"));
    }
    void temperature() { run(presaveTemperatureCheck); }

    void density_data()
    {
        addColumns();
        // The g/cm3 text keeps its period and its final blank under either separator.
        const QString grams =
            to("Density", QStringLiteral("Density limit is between 0 and 9\\.999 g/cm3 ")) +
            QStringLiteral(" reset 1.00");
        // The kg/m3 limit has no decimal part, so its text needs no escaped period.
        const QString kilograms =
            to("Density", QStringLiteral("Density limit is between 0 and 9999 kg/m3")) +
            QStringLiteral(" reset 1.00");
        PresaveContext g;
        g.densityUnit = dnu_gpcm3;
        PresaveContext kg;
        kg.densityUnit = dnu_kgpm3;

        // Both ends count as inside: 0 and 9.999 g/cm3 pass, while 10 and any negative value fail
        // with a reset to 1.00, written with the row's separator.
        addRow("g/cm3: 0", g, 0, none());
        addRow("g/cm3: 9.999", g, 9.999, none());
        addRow("g/cm3: 10", g, 10, grams);
        addRow("g/cm3: -0.001", g, -0.001, grams);
        // The same rule in kg/m3, with 9999 as the top.
        addRow("kg/m3: 9999", kg, 9999, none());
        addRow("kg/m3: 10000", kg, 10000, kilograms);
        addRow("kg/m3: -1", kg, -1, kilograms);
    }
    void density() { run(presaveDensityCheck); }

    void endValue_data()
    {
        addColumns();
        const QString negative =
            to("EndVal", QStringLiteral("Value for selected End Condition can't negative."));
        const QString points = to(
            "EndVal",
            QStringLiteral("Number of points for End Condition has to be grater or equal to 1. "));
        const QString revolutions =
            to("EndVal",
               QStringLiteral(
                   "Number of revolutions for End Condition has to be grater or equal to 1."));

        // For time and viscosity, zero and up pass, and a negative value gets the common message.
        addRow("time: 0", endContext(C::Time, tu_C), 0, none());
        addRow("time: -1", endContext(C::Time, tu_C), -1, negative);
        // Points must be at least 1, so a fraction below 1 fails too.
        addRow("points: 0", endContext(C::Points, tu_C), 0, points);
        addRow("points: 0.5", endContext(C::Points, tu_C), 0.5, points);
        addRow("points: 1", endContext(C::Points, tu_C), 1, none());
        // No upper bound here, unlike the field rule's 9999.
        addRow("points: 100000", endContext(C::Points, tu_C), 100000, none());
        // Revolutions follow the same at-least-1 rule as points.
        addRow("revolutions: 0", endContext(C::Revolutions, tu_C), 0, revolutions);
        addRow("revolutions: 1", endContext(C::Revolutions, tu_C), 1, none());
        // The torque end value shares the -10 to 100 % range of the QC torque check, with both
        // ends inclusive.
        addRow("torque: -10", endContext(C::Torque, tu_C), -10, none());
        addRow("torque: 100", endContext(C::Torque, tu_C), 100, none());
        addRow("torque: -10.5", endContext(C::Torque, tu_C), -10.5, to("EndVal", torque));
        addRow("torque: 100.5", endContext(C::Torque, tu_C), 100.5, to("EndVal", torque));
        addRow("viscosity: 0", endContext(C::Viscosity, tu_C), 0, none());
        addRow("viscosity: 1e12", endContext(C::Viscosity, tu_C), 1e12, none());
        addRow("viscosity: -0.01", endContext(C::Viscosity, tu_C), -0.01, negative);
        // No no-set-point exception for an end value.
        addRow("temperature °C: -200", endContext(C::Temperature, tu_C), -200,
               to("EndVal", celsius));
        addRow("temperature °C: -100", endContext(C::Temperature, tu_C), -100, none());
        addRow("temperature °C: 300.5", endContext(C::Temperature, tu_C), 300.5,
               to("EndVal", celsius));
        addRow("temperature °F: -328", endContext(C::Temperature, tu_F), -328,
               to("EndVal", fahrenheit));
        addRow("temperature °F: 572", endContext(C::Temperature, tu_F), 572, none());
        addRow("temperature °F: 573", endContext(C::Temperature, tu_F), 573,
               to("EndVal", fahrenheit));
        // An end condition outside the enum checks nothing, so even -5 passes.
        addRow("no end condition item", endContext(EndCondition(-1), tu_C), -5, none());
    }
    void endValue() { run(presaveEndValueCheck); }

    void qcLimits_data()
    {
        addColumns();
        // The order finding has no field of its own, so it maps to "box only".
        const QString order =
            to("box only", QStringLiteral("High limit could not be less or equal to low limit."));
        const QString lowNegative =
            to("QCLow", QStringLiteral("Low limit value for this QC type can't be negative."));
        const QString highNegative =
            to("QCLow", QStringLiteral("High limit value for this QC type can't negative."));
        // The row's value is the low limit and this text is the high one; the temperature unit
        // defaults to 0 for QC types that do not use it.
        const auto qc = [](QcType type, const char *high, TConvType temperatureUnit = 0) {
            PresaveContext context;
            context.qcType = type;
            context.qcHighText = QString::fromUtf8(high);
            context.temperatureUnit = temperatureUnit;
            return context;
        };
        const auto lines = [](std::initializer_list<QString> findings) {
            return QStringList(findings).join(QLatin1Char('\n'));
        };

        // Time has only the order rule: 60 to 60 fails, because a high limit equal to the low one
        // counts as out of order.
        addRow("time: 30 to 60", qc(Q::Time, "60"), 30, none());
        addRow("time: 60 to 60", qc(Q::Time, "60"), 60, order);
        // Viscosity adds a sign rule for each limit, listed after the order finding: -1 to -1
        // gives all three findings, and -2 to -1 only the two sign findings.
        addRow("viscosity: -1 to -1", qc(Q::Viscosity, "-1"), -1,
               lines({order, lowNegative, highNegative}));
        addRow("viscosity: -2 to -1", qc(Q::Viscosity, "-1"), -2,
               lines({lowNegative, highNegative}));
        addRow("viscosity: 1 to -1", qc(Q::Viscosity, "-1"), 1, lines({order, highNegative}));
        addRow("viscosity: 0 to 0.5", qc(Q::Viscosity, "0.5"), 0, none());
        // Shear stress checks only the low limit's sign here; 1e9 as the high limit passes.
        addRow("shear stress: -1 to 5", qc(Q::ShearStress, "5"), -1, lowNegative);
        addRow("shear stress: 0 to 1e9", qc(Q::ShearStress, "1e9"), 0, none());
        // Torque limits use the torque range; 150 to 120 reports the order first, then the range
        // once.
        addRow("torque: -10 to 100", qc(Q::Torque, "100"), -10, none());
        addRow("torque: -11 to 0", qc(Q::Torque, "0"), -11, to("QCLow", torque));
        addRow("torque: 0 to 101", qc(Q::Torque, "101"), 0, to("QCLow", torque));
        addRow("torque: 150 to 120", qc(Q::Torque, "120"), 150,
               lines({order, to("QCLow", torque)}));
        // Temperature limits use the °C or °F range, and -200 °C gets no no-set-point exception
        // here.
        addRow("°C: -100 to 300", qc(Q::Temperature, "300", tu_C), -100, none());
        addRow("°C: -101 to 0", qc(Q::Temperature, "0", tu_C), -101, to("QCLow", celsius));
        addRow("°C: 0 to 301", qc(Q::Temperature, "301", tu_C), 0, to("QCLow", celsius));
        addRow("°C: -200 to 0", qc(Q::Temperature, "0", tu_C), -200, to("QCLow", celsius));
        addRow("°F: -148 to 572", qc(Q::Temperature, "572", tu_F), -148, none());
        addRow("°F: 0 to 573", qc(Q::Temperature, "573", tu_F), 0, to("QCLow", fahrenheit));
        addRow("°F: 600 to 580", qc(Q::Temperature, "580", tu_F), 600,
               lines({order, to("QCLow", fahrenheit)}));

        // The high limit is read as the writer reads it for its own test: trimmed.
        addRow("high with blanks", qc(Q::Time, " 60\t"), 30, none());
        // "6x" has no period between digits, so it reads the same under both separators, and the
        // thrown error quotes it unchanged.
        addRow("high no number", qc(Q::Viscosity, "6x"), -1,
               QStringLiteral("error: \"6x\" is not a valid number."));
        addRow("high empty", qc(Q::Torque, ""), 0,
               QStringLiteral("error: \"\" is not a valid number."));
        // As in temperature_data, the conversion throws for a unit of another family.
        addRow("temperature unit of another family", qc(Q::Temperature, "10", dnu_gpcm3), 5,
               QStringLiteral("error: Incompatible conversion types [g/cm³, °C]"));
    }
    void qcLimits() { run(presaveQcLimitCheck); }
};

QTEST_APPLESS_MAIN(TestPresaveChecks)
#include "tst_presavechecks.moc"
