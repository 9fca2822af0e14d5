/*
 * Runs the save-time checks of one step row, each returning a list of findings that is empty when
 * the value passes. Temperatures are converted to °C and densities to g/cm3 before their range
 * tests, and a speed in 1/S is compared with a NamedBound so that message and test agree. Each
 * finding names the panel field to send the operator to; only the density finding carries a reset
 * text. The QC check alone can return several findings, the order finding first.
 */
#include "rules/presavechecks.h"

#include "numbers/numberconversion.h"
#include "numbers/realnarrowing.h"
#include "numbers/trimtext.h"
#include "rules/namedbound.h"
#include "rules/steplimits.h"
#include "rules/temperaturelimit.h"
#include "units/conversionregistry.h"
#include "units/unitconversions.h"

namespace {

PresaveFindings found(const QString &message, PresaveField field)
{
    // One finding with no reset text.
    return {PresaveFinding{message, field, std::nullopt}};
}

const QString torqueMessage = QStringLiteral("Torque limit is between -10% and 100%.");

double toCelsius(double value, TConvType temperatureUnit)
{
    return Convert(value, temperatureUnit, tu_C);
}

} // namespace

PresaveFindings presaveSpeedCheck(double speed, const PresaveContext &context)
{
    // A negative speed is caught before the unit branch, so the check gives at most one message.
    if (speed < 0)
        return found(QStringLiteral("Speed value can not be negative."), PresaveField::Speed);
    const bool rh40 = context.model == InstrumentModel::RH40;

    if (context.speedUnit == SpeedUnit::PerSecond) {
        const NamedBound limit =
            speedLimitPerSecond(context.model, context.spindleSrc, context.separator);
        // Compared with the value read back from the limit's text: a speed of exactly 72.5 passes
        // a limit named 72.5.
        if (speed <= limit.value)
            return {};
        return found(
            (rh40 ? QStringLiteral("Speed limit with current spindle have to be between 0 and ")
                  : QStringLiteral("Speed limit with current spindle has to be between 0 and ")) +
                limit.text + QStringLiteral(" 1/S."),
            PresaveField::Speed);
    }

    // In RPM the model's limit is compared directly, and the message names it as a fixed number.
    if (speed <= speedLimitRpm(context.model))
        return {};
    return found(rh40 ? QStringLiteral("Speed limit is between 0 and 250 RPM.")
                      : QStringLiteral("Speed limit is between 0 and 200 RPM."),
                 PresaveField::Speed);
}

PresaveFindings presaveTemperatureCheck(double setPoint, const PresaveContext &context)
{
    const double celsius = toCelsius(setPoint, context.temperatureUnit);
    // The no-set-point marker passes only when the converted value lands exactly on it.
    if (celsius == noSetPoint || StepLimits::temperature.holds(celsius))
        return {};
    return found(temperatureLimitMessage(context.temperatureUnit), PresaveField::Temperature);
}

PresaveFindings presaveDensityCheck(double density, const PresaveContext &context)
{
    // The range is tested in g/cm3 whatever unit is displayed; the message still names the
    // displayed unit.
    if (StepLimits::density.holds(Convert(density, context.densityUnit, dnu_gpcm3)))
        return {};
    // Unlike the field rule's, this text names 9.999 with a period under either separator.
    const QString message = context.densityUnit == dnu_gpcm3
                                ? QStringLiteral("Density limit is between 0 and 9.999 g/cm3 ")
                                : QStringLiteral("Density limit is between 0 and 9999 kg/m3");
    // The reset text uses the current separator, giving "1,00" under a comma.
    return {PresaveFinding{message, PresaveField::Density,
                           QStringLiteral("1") + context.separator + QStringLiteral("00")}};
}

PresaveFindings presaveEndValueCheck(double endValue, const PresaveContext &context)
{
    switch (context.endCondition) {
    // Converted to °C like a set point, but with no marker exception, so -200 °C fails here.
    case EndCondition::Temperature:
        if (StepLimits::temperature.holds(toCelsius(endValue, context.temperatureUnit)))
            return {};
        return found(temperatureLimitMessage(context.temperatureUnit), PresaveField::EndVal);
    case EndCondition::Torque:
        if (StepLimits::torque.holds(endValue))
            return {};
        return found(torqueMessage, PresaveField::EndVal);
    case EndCondition::Points:
        // Points and revolutions share the count bound; a fractional value above it still passes.
        if (endValue >= StepLimits::count.low)
            return {};
        return found(
            QStringLiteral("Number of points for End Condition has to be grater or equal to 1. "),
            PresaveField::EndVal);
    case EndCondition::Revolutions:
        if (endValue >= StepLimits::count.low)
            return {};
        return found(QStringLiteral(
                         "Number of revolutions for End Condition has to be grater or equal to 1."),
                     PresaveField::EndVal);
    case EndCondition::Time:      // seconds
    case EndCondition::Viscosity: // the displayed viscosity unit
        // Time and viscosity end values are only kept from going negative; they have no upper
        // bound here.
        if (endValue >= 0)
            return {};
        return found(QStringLiteral("Value for selected End Condition can't negative."),
                     PresaveField::EndVal);
    // An end condition position outside the list gives no finding.
    default:
        return {};
    }
}

PresaveFindings presaveQcLimitCheck(double low, const PresaveContext &context)
{
    // Trimmed as the writer reads it for its own test of the two limits: a high limit
    // that the file takes must not end the save here.
    const double high =
        toReal64(textToReal(trimmedOfControls(context.qcHighText), context.separator));

    PresaveFindings findings;
    // Written as !(high > low) so equal limits are refused as well; for example, low 5 and high 5
    // give this message. Its field None means no cell is selected and no focus moves.
    if (!(high > low)) {
        findings << PresaveFinding{
            QStringLiteral("High limit could not be less or equal to low limit."),
            PresaveField::None, std::nullopt};
    }

    switch (context.qcType) {
    case QcType::Temperature: {
        // Both limits are tested in °C, and one message covers either one or both being out of
        // range.
        const double lowCelsius = toCelsius(low, context.temperatureUnit);
        const double highCelsius = toCelsius(high, context.temperatureUnit);
        if (!StepLimits::temperature.holds(lowCelsius) ||
            !StepLimits::temperature.holds(highCelsius))
            findings +=
                found(temperatureLimitMessage(context.temperatureUnit), PresaveField::QCLow);
        break;
    }
    case QcType::Torque:
        // Torque limits are percentages, tested without conversion.
        if (!StepLimits::torque.holds(low) || !StepLimits::torque.holds(high))
            findings += found(torqueMessage, PresaveField::QCLow);
        break;
    case QcType::ShearStress:
    case QcType::Viscosity:
        // Both are told: one row can show the two messages.
        if (low < 0) {
            findings += found(QStringLiteral("Low limit value for this QC type can't be negative."),
                              PresaveField::QCLow);
        }
        if (high < 0) {
            findings += found(QStringLiteral("High limit value for this QC type can't negative."),
                              PresaveField::QCLow);
        }
        break;
    // Time limits get only the order test above.
    case QcType::Time: // whole seconds from the time edits
    default:
        break;
    }
    return findings;
}
