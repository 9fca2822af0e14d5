/*
 * Runs table-driven checks of the field rules for a measurement step: speed, temperature, density,
 * end value, end tolerance, and the high and low QC limits. Each *_data slot builds a rule's
 * context for every row and adds the row once per decimal separator. checkRule then writes that
 * separator into the context, localises the density text and pins the locale's separator to the
 * other one. It compares the verdict, turned into text, with the expected text rewritten for the
 * same separator. Kinematic viscosity limits are the cP limits divided by the step's density in
 * g/cm3.
 */
#include "bothseparators.h"
#include "numbers/decimalseparator.h"
#include "rules/steprules.h"
#include "support/speedshorthands.h"
#include "support/verdicttext.h"
#include "units/unitconversions.h"

#include <QtTest>

#include <type_traits>

// Each context type is stored in a QTest column and fetched back with QFETCH, which needs it
// registered as a metatype.
Q_DECLARE_METATYPE(SpeedContext)
Q_DECLARE_METATYPE(TemperatureContext)
Q_DECLARE_METATYPE(DensityContext)
Q_DECLARE_METATYPE(EndValueContext)
Q_DECLARE_METATYPE(EndToleranceContext)
Q_DECLARE_METATYPE(QcLimitContext)

namespace {

// The texts the viscosity rules give for a kinematic unit on a step without a density.
QString densityNeeded(const char *unit)
{
    // The expected message keeps a blank after the unit word, so the rows compare it to the last
    // character.
    return QStringLiteral("Density have to be greater than 0 in order to use %1 units ")
        .arg(QString::fromUtf8(unit));
}

// The low-limit rule's order message, which comes before any range message and is joined to it by
// a newline.
const QString qcOrder = QStringLiteral("High limit could not be less or equal to low limit.");

// The viscosity display of a row: unit, density text (periods for the separator) and
// density unit.
struct Viscosity
{
    TConvType unit;
    // Kept as a period-written C string: setViscosity turns it into a QString, and the row's
    // separator is applied later.
    const char *density;
    TConvType densityUnit;
};

// The viscosity unit and the step's density of a rule's context.
template <typename Context> void setViscosity(Context &context, const Viscosity &viscosity)
{
    // Serves every context with these three fields; the end value, end tolerance and QC limit
    // contexts use it here.
    context.viscosityUnit = viscosity.unit;
    context.densityText = QString::fromUtf8(viscosity.density);
    context.densityUnit = viscosity.densityUnit;
}

// The columns of a rule's table: separator, the rule's context, the text left in the field
// and the verdict (periods for the separator).
template <typename Context> void addRuleColumns()
{
    // The column order must match what each row streams in: context, then text, then expected.
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<Context>("context");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
}

// Detects a densityText member through std::void_t: the partial specialisation matches only when
// Context::densityText names something, so checkRule localises a density text only for contexts
// that carry one.
template <typename Context, typename = void> struct HasDensityText : std::false_type
{
};
template <typename Context>
struct HasDensityText<Context, std::void_t<decltype(Context::densityText)>> : std::true_type
{
};

// Runs the row's rule under the row's separator, with the locale's pinned to the other one.
template <typename Context, typename Rule> void checkRule(Rule rule)
{
    QFETCH(QChar, separator);
    QFETCH(Context, context);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The rule must take its separator from the context; under ',' a row's "72.5" reaches the rule
    // as "72,5".
    context.separator = separator;
    if constexpr (HasDensityText<Context>::value)
        context.densityText = localised(context.densityText, separator);
    // Pinned to the opposite separator: under ',' the locale says '.', so a rule parsing with the
    // locale would misread or refuse the text.
    setDecimalSeparator(otherSeparator(separator));
    // The expected text is localised with the same separator, so the numbers in messages and reset
    // texts match what the rule prints.
    QCOMPARE(verdictText([&] { return rule(localised(text, separator), context); }),
             localised(expected, separator));
}

} // namespace

// Texts are written with a period for the separator and run under "." and ","; the
// locale's separator is pinned to the other one, so a rule that read it instead of the
// context's would fail.
class TestStepRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initialiseUnitConversions(); }
    void cleanupTestCase() { finaliseUnitConversions(); }

    void speed_data()
    {
        addRuleColumns<SpeedContext>();
        const auto row = [](const char *name, InstrumentModel model, SpeedUnit unit, double src,
                            const char *text, const QString &expected) {
            SpeedContext context;
            context.model = model;
            context.unit = unit;
            context.spindleSrc = src;
            addRowUnderBothSeparators(name, [&](QTestData &data) {
                data << context << QString::fromUtf8(text) << expected;
            });
        };
        const QString rh40Rpm = QStringLiteral("Speed must be between 0 and 250 RPM.");
        const QString rh20Rpm = QStringLiteral("Speed limit is between 0 and 200 RPM.");
        const auto rh40PerS = [](const char *limit) {
            return QStringLiteral("Speed limit with current spindle must be between 0 and %1 1/S.")
                .arg(QLatin1String(limit));
        };
        const auto rh20PerS = [](const char *limit) {
            return QStringLiteral(
                       "Speed limit with current spindle have to be between 0 and %1 1/S.")
                .arg(QLatin1String(limit));
        };

        // RPM: the spindle does not matter, not even one without SRC.
        row("RH-40 RPM: 250", RH40, RPM, 0, "250", accepted());
        // The limit is inclusive: 250 passes, and 250.01 is refused with the field reset to "0".
        row("RH-40 RPM: 250.01", RH40, RPM, 0, "250.01", refused(rh40Rpm, "0"));
        row("RH-40 RPM: negative", RH40, RPM, 1.223, "-5", accepted());
        row("RH-20 RPM: 200", RH20, RPM, 1.223, "200", accepted());
        row("RH-20 RPM: 200.5", RH20, RPM, 1.223, "200.5", refused(rh20Rpm, "0"));
        // RH-20 has the lower RPM limit, so 250, which RH-40 accepts, is refused here.
        row("RH-20 RPM: 250", RH20, RPM, 0, "250", refused(rh20Rpm, "0"));
        // RPM text is not trimmed: a leading blank makes it no number, unlike in the 1/S rows.
        row("RPM keeps blanks", RH40, RPM, 1.223, " 100", notANumber(" 100"));
        row("RPM: empty", RH40, RPM, 1.223, "", notANumber(""));

        // In 1/S the limit is the model's RPM limit times the spindle's SRC: 250 × 1.223 = 305.75
        // for RH-40 and 200 × 1.223 = 244.6 for RH-20.
        row("RH-40 1/S, SRC 1.223: 300", RH40, perS, 1.223, "300", accepted());
        row("RH-40 1/S, SRC 1.223: limit", RH40, perS, 1.223, "305.75", accepted());
        row("RH-40 1/S, SRC 1.223: 305.76", RH40, perS, 1.223, "305.76",
            refused(rh40PerS("305.75"), "0"));
        row("RH-40 1/S, SRC 1.223: 400", RH40, perS, 1.223, "400",
            refused(rh40PerS("305.75"), "0"));
        row("RH-20 1/S, SRC 1.223: limit", RH20, perS, 1.223, "244.6", accepted());
        row("RH-20 1/S, SRC 1.223: 300", RH20, perS, 1.223, "300", refused(rh20PerS("244.6"), "0"));
        // 72.5 / 0.29 is 250.00000000000003: the named limit itself is accepted.
        row("RH-40 1/S, SRC 0.29: limit", RH40, perS, 0.29, "72.5", accepted());
        // With SRC 0.29 the limits are 250 × 0.29 = 72.5 and 200 × 0.29 = 58; with SRC 0.22 they
        // are 55 and 44.
        row("RH-40 1/S, SRC 0.29: 72.6", RH40, perS, 0.29, "72.6", refused(rh40PerS("72.5"), "0"));
        row("RH-20 1/S, SRC 0.29: limit", RH20, perS, 0.29, "58", accepted());
        row("RH-20 1/S, SRC 0.29: 58.01", RH20, perS, 0.29, "58.01", refused(rh20PerS("58"), "0"));
        row("RH-40 1/S, SRC 0.22: limit", RH40, perS, 0.22, "55", accepted());
        row("RH-40 1/S, SRC 0.22: 55.01", RH40, perS, 0.22, "55.01", refused(rh40PerS("55"), "0"));
        row("RH-20 1/S, SRC 0.22: limit", RH20, perS, 0.22, "44", accepted());
        row("RH-20 1/S, SRC 0.22: 44.1", RH20, perS, 0.22, "44.1", refused(rh20PerS("44"), "0"));
        row("1/S: negative", RH40, perS, 0.22, "-5", accepted());
        // 1/S text is trimmed at both ends before parsing, so leading blanks and a trailing tab
        // still read as 72.5.
        row("1/S: blanks at both ends", RH40, perS, 0.29, "  72.5\t", accepted());
        row("1/S: blank inside", RH40, perS, 0.29, "7 2", notANumber("7 2"));
        row("1/S: sign only", RH20, perS, 0.29, "-", notANumber("-"));
    }
    void speed() { checkRule<SpeedContext>(speedRule); }

    void temperature_data()
    {
        addRuleColumns<TemperatureContext>();
        const auto row = [](const char *name, TConvType unit, const char *text,
                            const QString &expected) {
            TemperatureContext context;
            context.temperatureUnit = unit;
            addRowUnderBothSeparators(name, [&](QTestData &data) {
                data << context << QString::fromUtf8(text) << expected;
            });
        };
        const QString celsius = QStringLiteral("Temperature limit is between -100°C and +300 °C.");
        const QString fahrenheit =
            QStringLiteral("Temperature limit is between -148°F and +572 °F.");
        row("°C: -100", tu_C, "-100", accepted());
        row("°C: 300", tu_C, "300", accepted());
        // Just outside either end of the °C range is refused, and the field is reset to "0".
        row("°C: -100.5", tu_C, "-100.5", refused(celsius, "0"));
        row("°C: 300.1", tu_C, "300.1", refused(celsius, "0"));
        row("°F: -148", tu_F, "-148", accepted());
        row("°F: 572", tu_F, "572", accepted());
        // °F refusals reset to "32", the Fahrenheit reading of 0 °C.
        row("°F: 600", tu_F, "600", refused(fahrenheit, "32"));
        row("°F: -148.1", tu_F, "-148.1", refused(fahrenheit, "32"));
        // 300 would be out of range in °C but is inside the °F range, so the row shows that the
        // displayed unit's own range applies.
        row("°F: 300 is 148.9 °C", tu_F, "300", accepted());
        row("no number", tu_C, "abc", notANumber("abc"));
    }
    void temperature()
    {
        // Captured inside the wrapped rule, since checkRule compares only the verdict text.
        bool setPointTicked = false;
        checkRule<TemperatureContext>([&](const QString &text, const TemperatureContext &context) {
            const FieldVerdict verdict = temperatureRule(text, context);
            setPointTicked = verdict.checkSetPoint;
            return verdict;
        });
        // A failing QCOMPARE inside checkRule returns only from checkRule, so this slot has to
        // stop here on its own.
        if (QTest::currentTestFailed())
            return;
        // Refused or not, the set point is ticked; a text that is no number ends the rule
        // before that.
        QFETCH(QString, expected);
        // Not-a-number verdict texts start with "error"; every other row, refused ones included,
        // must tick the set point.
        if (!expected.startsWith(QStringLiteral("error")))
            QVERIFY(setPointTicked);
    }

    void density_data()
    {
        addRuleColumns<DensityContext>();
        const auto row = [](const char *name, TConvType unit, const char *text,
                            const QString &expected) {
            DensityContext context;
            context.densityUnit = unit;
            addRowUnderBothSeparators(name, [&](QTestData &data) {
                data << context << QString::fromUtf8(text) << expected;
            });
        };
        const QString grams = QStringLiteral("Density limit is between 0 and 9.999 g/cm3");
        const QString kilograms = QStringLiteral("Density limit is between 0 and 9999 kg/m3");
        row("g/cm3: 0", dnu_gpcm3, "0", accepted());
        row("g/cm3: 9.999", dnu_gpcm3, "9.999", accepted());
        // Density refusals reset the field to "1.00", in either unit.
        row("g/cm3: 10", dnu_gpcm3, "10", refused(grams, "1.00"));
        row("g/cm3: 9.9991", dnu_gpcm3, "9.9991", refused(grams, "1.00"));
        row("g/cm3: -0.001", dnu_gpcm3, "-0.001", refused(grams, "1.00"));
        row("kg/m3: 0", dnu_kgpm3, "0", accepted());
        // 9999 kg/m3 is the same inclusive 9.999 g/cm3 limit, and 0 is accepted at the low end.
        row("kg/m3: 9999", dnu_kgpm3, "9999", accepted());
        row("kg/m3: 10000", dnu_kgpm3, "10000", refused(kilograms, "1.00"));
        row("kg/m3: -1", dnu_kgpm3, "-1", refused(kilograms, "1.00"));
        // An empty field counts as no number, not as zero.
        row("no number", dnu_gpcm3, "", notANumber(""));
    }
    void density() { checkRule<DensityContext>(densityRule); }

    void endValue_data()
    {
        addRuleColumns<EndValueContext>();
        const auto row = [](const char *name, EndCondition condition, EndOperation operation,
                            Viscosity viscosity, TConvType temperatureUnit, const char *text,
                            const QString &expected) {
            EndValueContext context;
            context.endCondition = condition;
            context.operation = operation;
            setViscosity(context, viscosity);
            context.temperatureUnit = temperatureUnit;
            addRowUnderBothSeparators(name, [&](QTestData &data) {
                data << context << QString::fromUtf8(text) << expected;
            });
        };
        using C = EndCondition;
        const auto eq = EndOperation::Equal, above = EndOperation::Above,
                   below = EndOperation::Below, delta = EndOperation::Delta,
                   rise = EndOperation::Rise;
        // A dynamic unit ignores the step's density, so cP rows pass a zero density, and the P and
        // Pa·s rows get no density message.
        const Viscosity cP{vu_cP, "0.00", dnu_gpcm3};
        // End-value viscosity refusals give the low limit as "0.00" and reset the field to "0.0".
        const auto viscosity = [](const char *high, const char *unit) {
            return refused(QStringLiteral("Viscosity limit is between 0.00 and %1 %2")
                               .arg(QLatin1String(high), QString::fromUtf8(unit)),
                           QStringLiteral("0.0"));
        };
        const auto temperature = [](const char *low, const char *high, const char *unit) {
            return refused(
                QStringLiteral("Temperature limit is between %1 and %2 %3")
                    .arg(QLatin1String(low), QLatin1String(high), QString::fromUtf8(unit)),
                QStringLiteral("0.0"));
        };

        // Time: the duration is typed in the time edits; the field is not read.
        row("Time", C::Time, eq, cP, tu_C, "abc", accepted());

        // Points and revolutions share the range 1 to 9999; 0.5 is refused as out of range, not as
        // no number.
        const QString count =
            QStringLiteral("Range for selected End Condition between 1 and 9999.");
        row("points: 1", C::Points, eq, cP, tu_C, "1", accepted());
        row("points: 9999", C::Points, eq, cP, tu_C, "9999", accepted());
        row("points: 0", C::Points, eq, cP, tu_C, "0", refused(count, "0"));
        row("points: 10000", C::Points, eq, cP, tu_C, "10000", refused(count, "0"));
        row("points: letters", C::Points, eq, cP, tu_C, "12a", notANumber("12a"));
        row("revolutions: 9999", C::Revolutions, eq, cP, tu_C, "9999", accepted());
        row("revolutions: 0.5", C::Revolutions, eq, cP, tu_C, "0.5", refused(count, "0"));
        row("revolutions: 10000", C::Revolutions, eq, cP, tu_C, "10000", refused(count, "0"));

        // Equal and Above use -10 to 100, while Delta and Rise narrow it to 0 to 9.9; both
        // messages end in a blank.
        const QString torque = QStringLiteral("Torque limit is between -10.0 and 100.0 ");
        const QString narrowTorque = QStringLiteral("Torque limit is between 0.0 and 9.9 ");
        row("torque =: -10", C::Torque, eq, cP, tu_C, "-10", accepted());
        row("torque =: 100", C::Torque, eq, cP, tu_C, "100", accepted());
        row("torque =: -10.1", C::Torque, eq, cP, tu_C, "-10.1", refused(torque, "0.0"));
        row("torque >: 100.1", C::Torque, above, cP, tu_C, "100.1", refused(torque, "0.0"));
        row("torque <: 10", C::Torque, below, cP, tu_C, "10", accepted());
        row("torque Δ: 9.9", C::Torque, delta, cP, tu_C, "9.9", accepted());
        row("torque Δ: 10", C::Torque, delta, cP, tu_C, "10", refused(narrowTorque, "0.0"));
        row("torque Δ: -0.1", C::Torque, delta, cP, tu_C, "-0.1", refused(narrowTorque, "0.0"));
        row("torque ↑: 10", C::Torque, rise, cP, tu_C, "10", refused(narrowTorque, "0.0"));

        // Equal and Above allow up to 1e10 cP; Delta allows a twentieth of that, 5e8.
        row("viscosity cP =: 1e10", C::Viscosity, eq, cP, tu_C, "10000000000", accepted());
        row("viscosity cP =: above", C::Viscosity, eq, cP, tu_C, "10000000000.01",
            viscosity("10000000000.00", "cP"));
        row("viscosity cP >: -0.01", C::Viscosity, above, cP, tu_C, "-0.01",
            viscosity("10000000000.00", "cP"));
        row("viscosity cP Δ: 5e8", C::Viscosity, delta, cP, tu_C, "500000000", accepted());
        row("viscosity cP Δ: above", C::Viscosity, delta, cP, tu_C, "500000000.01",
            viscosity("500000000.00", "cP"));
        const Viscosity P{vu_P, "abc", dnu_gpcm3};
        // P allows 1e8, and 5e6 under Delta; Pa·s allows 1e7, and 5e5 under Rise. Each Delta or
        // Rise limit is a twentieth of the unit's full limit.
        row("viscosity P =: 1e8", C::Viscosity, eq, P, tu_C, "100000000", accepted());
        row("viscosity P =: above", C::Viscosity, eq, P, tu_C, "100000001",
            viscosity("100000000.00", "P"));
        row("viscosity P Δ: above", C::Viscosity, delta, P, tu_C, "5000001",
            viscosity("5000000.00", "P"));
        const Viscosity mPas{vu_mPas, "1.2", dnu_gpcm3};
        // The text may use an exponent, so "1e10" reads as the limit itself.
        row("viscosity mPa·s <: 1e10", C::Viscosity, below, mPas, tu_C, "1e10", accepted());
        row("viscosity mPa·s <: above", C::Viscosity, below, mPas, tu_C, "10000000001",
            viscosity("10000000000.00", "mPa·s"));
        const Viscosity Pas{vu_Pas, "0", dnu_kgpm3};
        row("viscosity Pa·s =: 1e7", C::Viscosity, eq, Pas, tu_C, "10000000", accepted());
        row("viscosity Pa·s ↑: above", C::Viscosity, rise, Pas, tu_C, "500000.01",
            viscosity("500000.00", "Pa·s"));
        // Kinematic: the cP limits through the step's density (1e10 / 1.2 cSt).
        const Viscosity cSt12{kvu_cSt, "1.2", dnu_gpcm3};
        // 1e10 / 1.2 = 8333333333.333…, shown as 8333333333.33 in the message, and that rounded
        // figure is still accepted.
        row("viscosity cSt, density 1.2: limit", C::Viscosity, eq, cSt12, tu_C, "8333333333.33",
            accepted());
        row("viscosity cSt, density 1.2: above", C::Viscosity, eq, cSt12, tu_C, "8333333333.34",
            viscosity("8333333333.33", "cSt"));
        // Under Delta the base is 5e8 cP, and 5e8 / 1.2 gives 416666666.67 cSt.
        row("viscosity cSt, density 1.2, Δ: above", C::Viscosity, delta, cSt12, tu_C,
            "416666666.68", viscosity("416666666.67", "cSt"));
        const Viscosity mm2s1200{kvu_mm2ps, "1200", dnu_kgpm3};
        // 1200 kg/m3 is 1.2 g/cm3, so mm²/s gets the same limits as cSt with density 1.2.
        row("viscosity mm²/s, 1200 kg/m3: above", C::Viscosity, eq, mm2s1200, tu_C, "8333333333.34",
            viscosity("8333333333.33", "mm²/s"));
        row("viscosity mm²/s, 1200 kg/m3: limit", C::Viscosity, eq, mm2s1200, tu_C, "8333333333.33",
            accepted());
        const Viscosity cSt0{kvu_cSt, "0.00", dnu_gpcm3};
        // With no usable density the rule names the unit and refuses without a reset text; zero,
        // negative, empty and non-number densities all give this.
        row("viscosity cSt, density 0", C::Viscosity, eq, cSt0, tu_C, "5",
            refusedWithoutReset(densityNeeded("cSt")));
        row("viscosity cSt, density 0, Δ", C::Viscosity, delta, cSt0, tu_C, "5",
            refusedWithoutReset(densityNeeded("cSt")));
        const Viscosity mm2sNoNumber{kvu_mm2ps, "abc", dnu_gpcm3};
        row("viscosity mm²/s, density no number", C::Viscosity, eq, mm2sNoNumber, tu_C, "5",
            refusedWithoutReset(densityNeeded("mm²/s")));
        const Viscosity cStNegative{kvu_cSt, "-1", dnu_kgpm3};
        row("viscosity cSt, negative density", C::Viscosity, eq, cStNegative, tu_C, "5",
            refusedWithoutReset(densityNeeded("cSt")));
        const Viscosity cStEmpty{kvu_cSt, "", dnu_gpcm3};
        row("viscosity cSt, density empty", C::Viscosity, eq, cStEmpty, tu_C, "5",
            refusedWithoutReset(densityNeeded("cSt")));
        // The typed text is read first, so a non-number wins over the missing density.
        row("viscosity cSt, density 0, no number typed", C::Viscosity, eq, cSt0, tu_C, "x",
            notANumber("x"));

        // Equal, Above and Below use -100 to 300 °C or -148 to 572 °F, printed with one decimal.
        row("temperature °C =: -100", C::Temperature, eq, cP, tu_C, "-100", accepted());
        row("temperature °C =: 300", C::Temperature, eq, cP, tu_C, "300", accepted());
        row("temperature °C =: 300.1", C::Temperature, eq, cP, tu_C, "300.1",
            temperature("-100.0", "300.0", "°C"));
        row("temperature °F >: -148", C::Temperature, above, cP, tu_F, "-148", accepted());
        row("temperature °F >: 572", C::Temperature, above, cP, tu_F, "572", accepted());
        row("temperature °F <: 572.1", C::Temperature, below, cP, tu_F, "572.1",
            temperature("-148.0", "572.0", "°F"));
        // Delta and Rise allow 0 to 9.9 in either unit, with no conversion.
        row("temperature °F Δ: 9.9", C::Temperature, delta, cP, tu_F, "9.9", accepted());
        row("temperature °F Δ: 10", C::Temperature, delta, cP, tu_F, "10",
            temperature("0.0", "9.9", "°F"));
        row("temperature °C ↑: -0.1", C::Temperature, rise, cP, tu_C, "-0.1",
            temperature("0.0", "9.9", "°C"));
        row("temperature °C ↑: 9.9", C::Temperature, rise, cP, tu_C, "9.9", accepted());

        // An end condition outside the enum accepts any text.
        row("no end condition", EndCondition(-1), eq, cP, tu_C, "abc", accepted());
    }
    void endValue() { checkRule<EndValueContext>(endValueRule); }

    void endTolerance_data()
    {
        addRuleColumns<EndToleranceContext>();
        const auto row = [](const char *name, EndCondition condition, Viscosity viscosity,
                            TConvType temperatureUnit, const char *text, const QString &expected) {
            EndToleranceContext context;
            context.endCondition = condition;
            setViscosity(context, viscosity);
            context.temperatureUnit = temperatureUnit;
            addRowUnderBothSeparators(name, [&](QTestData &data) {
                data << context << QString::fromUtf8(text) << expected;
            });
        };
        using C = EndCondition;
        const Viscosity cP{vu_cP, "0.00", dnu_gpcm3};
        // End-tolerance viscosity messages start at "0" rather than "0.00".
        const auto viscosity = [](const char *high, const char *unit) {
            return refused(QStringLiteral("Viscosity limit is between 0 and %1 %2")
                               .arg(QLatin1String(high), QString::fromUtf8(unit)),
                           QStringLiteral("0.0"));
        };

        // For time, points and revolutions the tolerance field is not read.
        row("Time", C::Time, cP, tu_C, "abc", accepted());
        row("points", C::Points, cP, tu_C, "abc", accepted());
        row("revolutions", C::Revolutions, cP, tu_C, "abc", accepted());

        // Torque tolerance runs from 0 to 9.9, and a refusal resets the field to "0".
        const QString torque = QStringLiteral("Torque tolerance limit is between 0% and 9\\.9%.");
        row("torque: 0", C::Torque, cP, tu_C, "0", accepted());
        row("torque: 9.9", C::Torque, cP, tu_C, "9.9", accepted());
        row("torque: 10", C::Torque, cP, tu_C, "10", refused(torque, "0"));
        row("torque: -0.1", C::Torque, cP, tu_C, "-0.1", refused(torque, "0"));

        // The tolerance viscosity limit equals the end value's Delta limit, 5e8 cP, and -1 is
        // below its low bound of 0.
        row("viscosity cP: 5e8", C::Viscosity, cP, tu_C, "500000000", accepted());
        row("viscosity cP: above", C::Viscosity, cP, tu_C, "500000000.01",
            viscosity("500000000.00", "cP"));
        row("viscosity cP: -1", C::Viscosity, cP, tu_C, "-1", viscosity("500000000.00", "cP"));
        const Viscosity P{vu_P, "abc", dnu_gpcm3};
        row("viscosity P: above", C::Viscosity, P, tu_C, "5000000.5", viscosity("5000000.00", "P"));
        const Viscosity mPas{vu_mPas, "0", dnu_gpcm3};
        row("viscosity mPa·s: 5e8", C::Viscosity, mPas, tu_C, "500000000", accepted());
        const Viscosity Pas{vu_Pas, "1.2", dnu_gpcm3};
        row("viscosity Pa·s: above", C::Viscosity, Pas, tu_C, "500001",
            viscosity("500000.00", "Pa·s"));
        const Viscosity cSt12{kvu_cSt, "1.2", dnu_gpcm3};
        // 5e8 / 1.2 gives 416666666.67 cSt, the accepted limit.
        row("viscosity cSt, density 1.2: limit", C::Viscosity, cSt12, tu_C, "416666666.67",
            accepted());
        row("viscosity cSt, density 1.2: above", C::Viscosity, cSt12, tu_C, "416666666.68",
            viscosity("416666666.67", "cSt"));
        const Viscosity cSt0{kvu_cSt, "0", dnu_gpcm3};
        row("viscosity cSt, density 0", C::Viscosity, cSt0, tu_C, "1",
            refusedWithoutReset(densityNeeded("cSt")));
        const Viscosity mm2s0{kvu_mm2ps, "0.00", dnu_kgpm3};
        row("viscosity mm²/s, density 0", C::Viscosity, mm2s0, tu_C, "1",
            refusedWithoutReset(densityNeeded("mm²/s")));
        const Viscosity mm2sNoNumber{kvu_mm2ps, "-", dnu_gpcm3};
        row("viscosity mm²/s, density no number", C::Viscosity, mm2sNoNumber, tu_C, "1",
            refusedWithoutReset(densityNeeded("mm²/s")));
        const Viscosity mm2s12{kvu_mm2ps, "1.2", dnu_gpcm3};
        // With a usable density, a small mm²/s value passes.
        row("viscosity mm²/s, density 1.2: 1", C::Viscosity, mm2s12, tu_C, "1", accepted());

        // Not converted: 9.9 in the displayed unit, the unit text right after it.
        row("temperature °C: 9.9", C::Temperature, cP, tu_C, "9.9", accepted());
        row("temperature °C: 10", C::Temperature, cP, tu_C, "10",
            refused("Temperature tolerance limit is between 0 and 9\\.9°C", "0.0"));
        row("temperature °F: 9.9", C::Temperature, cP, tu_F, "9.9", accepted());
        row("temperature °F: -0.1", C::Temperature, cP, tu_F, "-0.1",
            refused("Temperature tolerance limit is between 0 and 9\\.9°F", "0.0"));
        row("temperature: no number", C::Temperature, cP, tu_F, "", notANumber(""));
    }
    void endTolerance() { checkRule<EndToleranceContext>(endToleranceRule); }

    // The range rule of each QC type; leaving the high limit runs it alone.
    void qcHigh_data()
    {
        addRuleColumns<QcLimitContext>();
        const auto row = [](const char *name, QcType type, TConvType stressUnit,
                            Viscosity viscosity, TConvType temperatureUnit, const char *text,
                            const QString &expected) {
            QcLimitContext context;
            context.qcType = type;
            context.stressUnit = stressUnit;
            setViscosity(context, viscosity);
            context.temperatureUnit = temperatureUnit;
            addRowUnderBothSeparators(name, [&](QTestData &data) {
                data << context << QString::fromUtf8(text) << expected;
            });
        };
        using Q = QcType;
        const Viscosity cP{vu_cP, "0.00", dnu_gpcm3};
        // The shear stress bound, written 10,000,000 with thousands commas, is the same in every
        // stress unit, with the unit appended after a blank.
        const auto stress = [](const char *unit) {
            return refused(QStringLiteral("Shear Stress limit is between 0 and 10,000,000 ") +
                               QString::fromUtf8(unit),
                           QStringLiteral("0.0"));
        };
        const auto viscosity = [](const char *high, const char *unit) {
            return refused(QStringLiteral("Viscosity limit is between 0.00 and %1 %2")
                               .arg(QLatin1String(high), QString::fromUtf8(unit)),
                           QStringLiteral("0.0"));
        };
        const auto temperature = [](const char *low, const char *high, const char *unit) {
            return refused(
                QStringLiteral("Temperature limit is between %1 and %2 %3")
                    .arg(QLatin1String(low), QLatin1String(high), QString::fromUtf8(unit)),
                QStringLiteral("0.0"));
        };

        // Not converted: 10,000,000 in whichever stress unit is displayed.
        row("stress dyn/cm²: 1e7", Q::ShearStress, ssu_Dpcm2, cP, tu_C, "10000000", accepted());
        row("stress dyn/cm²: above", Q::ShearStress, ssu_Dpcm2, cP, tu_C, "10000000.01",
            stress("dyn/cm²"));
        row("stress N/m²: -1", Q::ShearStress, ssu_Npm2, cP, tu_C, "-1", stress("N/m²"));
        row("stress Pa: 1e7", Q::ShearStress, ssu_Pa, cP, tu_C, "1e7", accepted());
        // Even 0.000001 over the bound is refused.
        row("stress Pa: above", Q::ShearStress, ssu_Pa, cP, tu_C, "10000000.000001", stress("Pa"));

        row("temperature °C: -100", Q::Temperature, ssu_Pa, cP, tu_C, "-100", accepted());
        row("temperature °C: -100.1", Q::Temperature, ssu_Pa, cP, tu_C, "-100.1",
            temperature("-100.0", "300.0", "°C"));
        row("temperature °F: 572", Q::Temperature, ssu_Pa, cP, tu_F, "572", accepted());
        row("temperature °F: 573", Q::Temperature, ssu_Pa, cP, tu_F, "573",
            temperature("-148.0", "572.0", "°F"));

        // Time: typed in the time edits; None: both fields are disabled.
        row("Time", Q::Time, ssu_Pa, cP, tu_C, "abc", accepted());
        // Time, None and a type outside the enum accept any text.
        row("None", Q::None, ssu_Pa, cP, tu_C, "abc", accepted());
        row("no QC type", QcType(-1), ssu_Pa, cP, tu_C, "abc", accepted());

        // The QC torque range is -10% to 100%, and refusals reset the field to "0.0".
        const QString torque = QStringLiteral("Torque limit is between -10% and 100%.");
        row("torque: -10", Q::Torque, ssu_Pa, cP, tu_C, "-10", accepted());
        row("torque: 100", Q::Torque, ssu_Pa, cP, tu_C, "100", accepted());
        row("torque: 100.5", Q::Torque, ssu_Pa, cP, tu_C, "100.5", refused(torque, "0.0"));
        row("torque: -11", Q::Torque, ssu_Pa, cP, tu_C, "-11", refused(torque, "0.0"));

        // QC viscosity uses the end value's full limits: 1e10 cP, 1e8 P, 1e10 mPa·s and 1e7 Pa·s.
        row("viscosity cP: 1e10", Q::Viscosity, ssu_Pa, cP, tu_C, "10000000000", accepted());
        row("viscosity cP: -1", Q::Viscosity, ssu_Pa, cP, tu_C, "-1",
            viscosity("10000000000.00", "cP"));
        const Viscosity P{vu_P, "0", dnu_gpcm3};
        row("viscosity P: above", Q::Viscosity, ssu_Pa, P, tu_C, "100000000.01",
            viscosity("100000000.00", "P"));
        const Viscosity mPas{vu_mPas, "abc", dnu_gpcm3};
        row("viscosity mPa·s: above", Q::Viscosity, ssu_Pa, mPas, tu_C, "10000000000.01",
            viscosity("10000000000.00", "mPa·s"));
        const Viscosity Pas{vu_Pas, "1.2", dnu_gpcm3};
        row("viscosity Pa·s: 1e7", Q::Viscosity, ssu_Pa, Pas, tu_C, "10000000", accepted());
        row("viscosity Pa·s: above", Q::Viscosity, ssu_Pa, Pas, tu_C, "10000000.01",
            viscosity("10000000.00", "Pa·s"));
        const Viscosity cSt12{kvu_cSt, "1.2", dnu_gpcm3};
        // With density 1.2, 1e10 / 1.2 gives a limit of 8333333333.33 cSt.
        row("viscosity cSt, density 1.2: above", Q::Viscosity, ssu_Pa, cSt12, tu_C, "8333333333.34",
            viscosity("8333333333.33", "cSt"));
        const Viscosity cSt0{kvu_cSt, "0.00", dnu_gpcm3};
        row("viscosity cSt, density 0", Q::Viscosity, ssu_Pa, cSt0, tu_C, "1",
            refusedWithoutReset(densityNeeded("cSt")));
        const Viscosity mm2s12{kvu_mm2ps, "1200", dnu_kgpm3};
        row("viscosity mm²/s, 1200 kg/m3: limit", Q::Viscosity, ssu_Pa, mm2s12, tu_C,
            "8333333333.33", accepted());
        // A density with two periods is no number, so it gives the density message.
        const Viscosity mm2sNoNumber{kvu_mm2ps, "1.2.3", dnu_gpcm3};
        row("viscosity mm²/s, density no number", Q::Viscosity, ssu_Pa, mm2sNoNumber, tu_C, "1",
            refusedWithoutReset(densityNeeded("mm²/s")));
        // The same values that make leaving the low limit complain.
        row("equal limits", Q::Torque, ssu_Pa, cP, tu_C, "0.00", accepted());
    }
    void qcHigh() { checkRule<QcLimitContext>(qcHighRule); }

    void qcLow_data()
    {
        // The low rule reads both fields, so this table has low and high columns where the others
        // have a single text.
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QcLimitContext>("context");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, QcType type, Viscosity viscosity, const char *low,
                            const char *high, const QString &expected) {
            QcLimitContext context;
            context.qcType = type;
            // The stress and temperature units are the same for every low-limit row.
            context.stressUnit = ssu_Dpcm2;
            setViscosity(context, viscosity);
            context.temperatureUnit = tu_C;
            addRowUnderBothSeparators(name, [&](QTestData &data) {
                data << context << QString::fromUtf8(low) << QString::fromUtf8(high) << expected;
            });
        };
        using Q = QcType;
        const Viscosity cP{vu_cP, "0.00", dnu_gpcm3};
        const QString torque = QStringLiteral("Torque limit is between -10% and 100%.");
        const QString cPRange =
            QStringLiteral("Viscosity limit is between 0.00 and 10000000000.00 cP");

        row("low below high", Q::Torque, cP, "1", "2", accepted());
        // Announced without a reset, and the range rule still runs.
        row("equal limits", Q::Torque, cP, "0.00", "0.00", refusedWithoutReset(qcOrder));
        row("high below low", Q::Torque, cP, "5", "3", refusedWithoutReset(qcOrder));
        // When the order fails and the low limit is also out of range, both messages appear, order
        // first and joined by a newline, and the range refusal brings the reset text "0.0".
        row("high below low, low out of range", Q::Torque, cP, "200", "100",
            refused(qcOrder + '\n' + torque, "0.0"));
        row("low out of range only", Q::Torque, cP, "200", "300", refused(torque, "0.0"));
        // Both limits are -1, so they are equal and also below the viscosity range, and both
        // messages appear.
        row("both -1, viscosity", Q::Viscosity, cP, "-1", "-1",
            refused(qcOrder + '\n' + cPRange, "0.0"));
        // The comparison runs whatever the QC type.
        row("None, equal limits", Q::None, cP, "0.00", "0.00", refusedWithoutReset(qcOrder));
        row("Time, equal limits", Q::Time, cP, "0.00", "0.00", refusedWithoutReset(qcOrder));
        row("shear stress, high below low", Q::ShearStress, cP, "20000000", "1",
            refused(qcOrder +
                        QStringLiteral("\nShear Stress limit is between 0 and 10,000,000 dyn/cm²"),
                    "0.0"));
        // With no density, the density message stands in for the range check and brings no reset
        // text.
        const Viscosity cSt0{kvu_cSt, "0", dnu_gpcm3};
        row("cSt, density 0", Q::Viscosity, cSt0, "1", "2",
            refusedWithoutReset(densityNeeded("cSt")));
        row("cSt, density 0, high below low", Q::Viscosity, cSt0, "2", "1",
            refusedWithoutReset(qcOrder + '\n' + densityNeeded("cSt")));
        // Both texts are read before any message.
        row("high no number", Q::Torque, cP, "200", "abc", notANumber("abc"));
        row("low no number", Q::Torque, cP, "", "1", notANumber(""));
    }
    void qcLow()
    {
        QFETCH(QChar, separator);
        QFETCH(QcLimitContext, context);
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(QString, expected);
        context.separator = separator;
        // QcLimitContext has a density text, so it is localised here without the member check that
        // checkRule makes.
        context.densityText = localised(context.densityText, separator);
        // As in checkRule, the locale is pinned to the other separator so that only the context's
        // separator can make the texts parse.
        setDecimalSeparator(otherSeparator(separator));
        QCOMPARE(verdictText([&] {
                     return qcLowRule(localised(low, separator), localised(high, separator),
                                      context);
                 }),
                 localised(expected, separator));
    }

    // Only the temperature rule asks for the set point.
    void noOtherRuleTicksTheSetPoint()
    {
        // This slot bypasses checkRule, so it sets '.' itself before the contexts are built,
        // because a default context takes the locale's separator.
        setDecimalSeparator(QLatin1Char('.'));
        SpeedContext speed;
        QVERIFY(!speedRule(QStringLiteral("300"), speed).checkSetPoint);
        DensityContext density;
        density.densityUnit = dnu_gpcm3;
        // 10 g/cm3 is above the density limit, so a refusal must also leave the set point alone.
        QVERIFY(!densityRule(QStringLiteral("10"), density).checkSetPoint);
        QcLimitContext qc;
        qc.qcType = QcType::Torque;
        // A low of 200 over a high of 1 fails both the order and the torque range, and still does
        // not tick the set point.
        QVERIFY(!qcLowRule(QStringLiteral("200"), QStringLiteral("1"), qc).checkSetPoint);
    }

    // A handler that leaves the separator alone gets the locale's.
    void theSeparatorDefaultsToTheLocales()
    {
        // Set before the context is built, because a default context copies the locale's separator
        // when it is constructed.
        setDecimalSeparator(QLatin1Char(','));
        DensityContext context;
        context.densityUnit = dnu_gpcm3;
        QCOMPARE(context.separator, QLatin1Char(','));
        // 10,5 is above 9.999, so the refusal resets the field to "1,00", written with the
        // context's ','.
        QCOMPARE(densityRule(QStringLiteral("10,5"), context).resetText.value_or(QString()),
                 QStringLiteral("1,00"));
        // Puts '.' back so the pinned ',' does not carry past this slot.
        setDecimalSeparator(QLatin1Char('.'));
    }
};

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestStepRules)
#include "tst_steprules.moc"
