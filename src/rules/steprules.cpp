/*
 * Range checks for the step panel's number fields, run when the operator leaves a field. Each
 * public rule reads the field text with the context's separator, compares it with a StepLimits
 * range, and returns a FieldVerdict that either accepts or refuses with a message and a reset
 * text. Viscosity and temperature limits are held in cP and °C and are converted into the
 * displayed unit before the comparison. The formatted helpers compare against the same NamedBound
 * values whose texts the message prints. qcLowRule and qcHighRule both run qcRangeRule, and
 * endValueRule swaps in the narrow ranges under Delta or Rise.
 */
#include "rules/steprules.h"

#include "numbers/numberconversion.h"
#include "numbers/numbertext.h"
#include "numbers/realnarrowing.h"
#include "numbers/trimtext.h"
#include "rules/namedbound.h"
#include "rules/stepdensity.h"
#include "rules/steplimits.h"
#include "rules/temperaturelimit.h"
#include "units/conversionregistry.h"
#include "units/unitconversions.h"
#include "units/viscosityconversion.h"

#include <optional>

namespace {

// Each rule that reads a number reads it here, so a text that is no number raises inside
// textToReal before any verdict or message is built.
double readReal(const QString &text, QChar separator)
{
    return toReal64(textToReal(text, separator));
}

// "0.0" with the separator: a period under a decimal comma is a text that neither the
// next leave nor the program writer can read.
QString zeroOneDecimal(QChar separator)
{
    return QStringLiteral("0") + separator + QStringLiteral("0");
}

// Both bounds are accepted: a value equal to either bound's value passes.
bool outside(double value, const NamedBound &low, const NamedBound &high)
{
    return value < low.value || value > high.value;
}

bool isNarrow(EndOperation operation)
{
    // Equal and every other operation keep the wide ranges; only these two switch to the narrow
    // ones.
    return operation == EndOperation::Delta || operation == EndOperation::Rise;
}

// A viscosity limit held in cP, in the displayed unit. A kinematic unit takes the step's
// density, converted as the program writer converts it; without one there is no limit.
std::optional<double> viscosityBound(double centipoise, TConvType viscosityUnit,
                                     const QString &densityText, TConvType densityUnit,
                                     QChar separator)
{
    // Dynamic units need no density, so 0 is passed in its place.
    if (!isKinematicViscosityUnit(viscosityUnit))
        return convertviscunit(vu_cP, viscosityUnit, centipoise, 0);
    const std::optional<double> density = densityInGramsPerCm3(densityText, densityUnit, separator);
    // No usable density text means no limit; the callers then refuse with the density message and
    // reset nothing.
    if (!density)
        return std::nullopt;
    return convertviscunit(vu_cP, viscosityUnit, centipoise, *density);
}

// "<subject> limit is between %0.Nf and %0.Nf %s": the formatted messages of the end value
// and QC rules, all with the reset "0.0". An empty unit text leaves a blank at the end.
FieldVerdict formattedRangeRule(double value, const char *subject, double low, double high,
                                int decimals, const QString &unitText, QChar separator)
{
    // The bounds are built once and serve both for the comparison and for the message text, so the
    // number a message names is the number tested.
    const NamedBound lowBound = fixedBound(low, decimals, separator);
    const NamedBound highBound = fixedBound(high, decimals, separator);
    if (!outside(value, lowBound, highBound))
        return FieldVerdict::accept();
    return FieldVerdict::refuse(QLatin1String(subject) + QStringLiteral(" limit is between ") +
                                    lowBound.text + QStringLiteral(" and ") + highBound.text +
                                    QLatin1Char(' ') + unitText,
                                zeroOneDecimal(separator));
}

// 0 to the limit held in cP, in the displayed viscosity unit.
FieldVerdict viscosityRangeRule(double value, double centipoiseHigh, TConvType viscosityUnit,
                                const QString &densityText, TConvType densityUnit, QChar separator)
{
    // The upper limit moves with the unit; the lower one stays 0 in any unit.
    const std::optional<double> high =
        viscosityBound(centipoiseHigh, viscosityUnit, densityText, densityUnit, separator);
    if (!high)
        return FieldVerdict::refuseWithoutReset(densityNeededMessage(viscosityUnit));
    return formattedRangeRule(value, "Viscosity", StepLimits::viscosity.low, *high, 2,
                              ConvTypeToDescription(viscosityUnit), separator);
}

// -100 °C to 300 °C in the displayed temperature unit.
FieldVerdict temperatureRangeRule(double value, TConvType temperatureUnit, QChar separator)
{
    // Under °F the bounds become -148 and 572, written with one decimal, so 572 itself is
    // accepted.
    return formattedRangeRule(value, "Temperature",
                              Convert(StepLimits::temperature.low, tu_C, temperatureUnit),
                              Convert(StepLimits::temperature.high, tu_C, temperatureUnit), 1,
                              ConvTypeToDescription(temperatureUnit), separator);
}

} // namespace

// Time, None and any other QC type accept without reading the text, so only the four typed cases
// can raise on a non-number.
FieldVerdict qcRangeRule(const QString &text, const QcLimitContext &context)
{
    const QChar separator = context.separator;
    switch (context.qcType) {
    case QcType::ShearStress:
        // Not converted: 10,000,000 in whichever stress unit is displayed.
        if (StepLimits::shearStress.holds(readReal(text, separator)))
            return FieldVerdict::accept();
        return FieldVerdict::refuse(
            QStringLiteral("Shear Stress limit is between 0 and 10,000,000 ") +
                ConvTypeToDescription(context.stressUnit),
            zeroOneDecimal(separator));
    case QcType::Temperature:
        return temperatureRangeRule(readReal(text, separator), context.temperatureUnit, separator);
    case QcType::Torque:
        // Both ends are inclusive: -10 and 100 are accepted.
        if (StepLimits::torque.holds(readReal(text, separator)))
            return FieldVerdict::accept();
        return FieldVerdict::refuse(QStringLiteral("Torque limit is between -10% and 100%."),
                                    zeroOneDecimal(separator));
    case QcType::Viscosity: {
        const double value = readReal(text, separator);
        return viscosityRangeRule(value, StepLimits::viscosity.high, context.viscosityUnit,
                                  context.densityText, context.densityUnit, separator);
    }
    case QcType::Time: // entered in the time edits
    case QcType::None: // both fields are disabled
    default:
        return FieldVerdict::accept();
    }
}

// Only an upper limit is tested, so a negative speed passes here. The RH40 model gets its own
// wording of each message.
FieldVerdict speedRule(const QString &text, const SpeedContext &context)
{
    const bool rh40 = context.model == InstrumentModel::RH40;
    const double rpmLimit = speedLimitRpm(context.model);
    const QString reset = QStringLiteral("0");

    if (context.unit == SpeedUnit::PerSecond) {
        // Only the 1/S text is trimmed of control characters; the RPM text below is read as it is.
        const double speed = readReal(trimmedOfControls(text), context.separator);
        const NamedBound limit =
            speedLimitPerSecond(context.model, context.spindleSrc, context.separator);
        // The value is compared with the same NamedBound whose text the message prints. With an
        // SRC of 0.5 on RH40 the limit is 0.5 × 250 = 125, and 125 itself is accepted.
        if (speed <= limit.value)
            return FieldVerdict::accept();
        return FieldVerdict::refuse(
            (rh40 ? QStringLiteral("Speed limit with current spindle must be between 0 and ")
                  : QStringLiteral("Speed limit with current spindle have to be between 0 and ")) +
                limit.text + QStringLiteral(" 1/S."),
            reset);
    }

    const double speed = readReal(text, context.separator);
    // The limit itself is accepted: 250 on RH40, 200 on the other model.
    if (speed <= rpmLimit)
        return FieldVerdict::accept();
    return FieldVerdict::refuse(rh40 ? QStringLiteral("Speed must be between 0 and 250 RPM.")
                                     : QStringLiteral("Speed limit is between 0 and 200 RPM."),
                                reset);
}

// The text is converted to °C first, so one range serves both units. The reset text is 0 °C in the
// displayed unit, which is 32 under °F.
FieldVerdict temperatureRule(const QString &text, const TemperatureContext &context)
{
    const double celsius =
        Convert(readReal(text, context.separator), context.temperatureUnit, tu_C);
    FieldVerdict verdict;
    if (!StepLimits::temperature.holds(celsius)) {
        verdict = FieldVerdict::refuse(
            temperatureLimitMessage(context.temperatureUnit),
            generalNumberText(Convert(0, tu_C, context.temperatureUnit), context.separator));
    }
    // This is set after the refusal branch, so an accepted verdict and a refused one both carry
    // it.
    verdict.checkSetPoint = true;
    return verdict;
}

FieldVerdict densityRule(const QString &text, const DensityContext &context)
{
    // The value is tested in g/cm3 whatever the unit, so 9999 kg/m3 becomes 9.999 and is accepted,
    // matching the message.
    const double gramsPerCm3 =
        Convert(readReal(text, context.separator), context.densityUnit, dnu_gpcm3);
    if (StepLimits::density.holds(gramsPerCm3))
        return FieldVerdict::accept();
    const QChar separator = context.separator;
    return FieldVerdict::refuse(context.densityUnit == dnu_gpcm3
                                    ? QStringLiteral("Density limit is between 0 and 9") +
                                          separator + QStringLiteral("999 g/cm3")
                                    : QStringLiteral("Density limit is between 0 and 9999 kg/m3"),
                                QStringLiteral("1") + separator + QStringLiteral("00"));
}

// The operation matters only for Torque, Viscosity and Temperature. Time and any other condition
// accept without reading the text.
FieldVerdict endValueRule(const QString &text, const EndValueContext &context)
{
    const QChar separator = context.separator;
    const bool narrow = isNarrow(context.operation);
    switch (context.endCondition) {
    case EndCondition::Points:
    case EndCondition::Revolutions: {
        // The reset "0" lies below the range; it is refused again on the next leave.
        if (StepLimits::count.holds(readReal(text, separator)))
            return FieldVerdict::accept();
        return FieldVerdict::refuse(
            QStringLiteral("Range for selected End Condition between 1 and 9999."),
            QStringLiteral("0"));
    }
    case EndCondition::Torque: {
        // Under Delta or Rise the range is 0 to 9.9, otherwise -10 to 100. Either way there is no
        // unit text, so the message names no unit.
        const RealRange range = narrow ? StepLimits::narrowTorque : StepLimits::torque;
        return formattedRangeRule(readReal(text, separator), "Torque", range.low, range.high, 1,
                                  QString(), separator);
    }
    case EndCondition::Viscosity: {
        const double value = readReal(text, separator);
        // The cP ceiling is 5e8 under Delta or Rise and 1e10 otherwise, and it is then converted
        // into the displayed unit.
        return viscosityRangeRule(
            value, narrow ? StepLimits::narrowViscosity.high : StepLimits::viscosity.high,
            context.viscosityUnit, context.densityText, context.densityUnit, separator);
    }
    case EndCondition::Temperature: {
        const double value = readReal(text, separator);
        if (!narrow)
            return temperatureRangeRule(value, context.temperatureUnit, separator);
        // Not converted: 0 to 9.9 in whichever unit is displayed.
        return formattedRangeRule(value, "Temperature", StepLimits::narrowTemperature.low,
                                  StepLimits::narrowTemperature.high, 1,
                                  ConvTypeToDescription(context.temperatureUnit), separator);
    }
    case EndCondition::Time: // entered in the time edits
    default:
        return FieldVerdict::accept();
    }
}

// Unlike the end value, the tolerance ignores the operation. Conditions other than Torque,
// Viscosity and Temperature accept unread.
FieldVerdict endToleranceRule(const QString &text, const EndToleranceContext &context)
{
    const QChar separator = context.separator;
    switch (context.endCondition) {
    case EndCondition::Torque:
        // Inclusive range 0 to 9.9 percent.
        if (StepLimits::torqueTolerance.holds(readReal(text, separator)))
            return FieldVerdict::accept();
        return FieldVerdict::refuse(
            QStringLiteral("Torque tolerance limit is between 0% and 9.9%."), QStringLiteral("0"));
    case EndCondition::Viscosity: {
        const double value = readReal(text, separator);
        // The tolerance ceiling of 5e8 cP is converted into the displayed unit, using the density
        // under a kinematic unit.
        const std::optional<double> high =
            viscosityBound(StepLimits::viscosityTolerance.high, context.viscosityUnit,
                           context.densityText, context.densityUnit, separator);
        if (!high)
            return FieldVerdict::refuseWithoutReset(densityNeededMessage(context.viscosityUnit));
        // The bound is built with two decimals, and its value, not the raw conversion, is
        // compared, so the limit the message prints is accepted.
        const NamedBound highBound = fixedBound(*high, 2, separator);
        // The low end is the plain 0 and is not formatted, so 0 is accepted.
        if (value >= StepLimits::viscosityTolerance.low && value <= highBound.value)
            return FieldVerdict::accept();
        return FieldVerdict::refuse(QStringLiteral("Viscosity limit is between 0 and ") +
                                        highBound.text + QLatin1Char(' ') +
                                        ConvTypeToDescription(context.viscosityUnit),
                                    zeroOneDecimal(separator));
    }
    case EndCondition::Temperature:
        // Not converted: 9.9 in whichever unit is displayed.
        if (StepLimits::temperatureTolerance.holds(readReal(text, separator)))
            return FieldVerdict::accept();
        return FieldVerdict::refuse(
            QStringLiteral("Temperature tolerance limit is between 0 and 9.9") +
                ConvTypeToDescription(context.temperatureUnit),
            zeroOneDecimal(separator));
    default:
        return FieldVerdict::accept();
    }
}

// Only the high text is read, so the order of the two limits is not checked when leaving this
// field.
FieldVerdict qcHighRule(const QString &highText, const QcLimitContext &context)
{
    return qcRangeRule(highText, context);
}

FieldVerdict qcLowRule(const QString &lowText, const QString &highText,
                       const QcLimitContext &context)
{
    // The low text is read before the high one, so a bad low text raises first.
    const double low = readReal(lowText, context.separator);
    const double high = readReal(highText, context.separator);
    FieldVerdict range = qcRangeRule(lowText, context);
    // The test is strict: equal limits get the announcement too, for example low 5 and high 5.
    if (high > low)
        return range;
    // Announced only; the rule goes on with the range of the low limit.
    range.messages.prepend(QStringLiteral("High limit could not be less or equal to low limit."));
    return range;
}
