/*
 * Builds step-rule bounds by writing a value as text and reading that same text back, so that a
 * check compares against exactly the number its message shows.
 */
#include "rules/namedbound.h"

#include "numbers/numberconversion.h"
#include "numbers/numbertext.h"
#include "numbers/realnarrowing.h"
#include "rules/steplimits.h"

namespace {

double readReal(const QString &text, QChar separator)
{
    return toReal64(textToReal(text, separator));
}

} // namespace

NamedBound generalBound(long double value, QChar separator)
{
    const QString text = generalNumberText(value, separator);
    return {text, readReal(text, separator)};
}

NamedBound fixedBound(long double value, int decimals, QChar separator)
{
    const QString text = plainFixedText(value, decimals, separator);
    return {text, readReal(text, separator)};
}

double speedLimitRpm(InstrumentModel model)
{
    return model == InstrumentModel::RH40 ? StepLimits::speedRh40 : StepLimits::speedRh20;
}

NamedBound speedLimitPerSecond(InstrumentModel model, double spindleSrc, QChar separator)
{
    // The product is taken in long double before narrowing; with SRC 0.29 and a 250 RPM limit it
    // names 72.5 1/S.
    return generalBound(toReal64(spindleSrc * (long double)speedLimitRpm(model)), separator);
}
