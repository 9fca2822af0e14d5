/*
 * Returns the limit message for °C, and the °F wording, -148 to 572, for any other unit.
 */
#include "rules/temperaturelimit.h"

#include "units/unitconversions.h"

QString temperatureLimitMessage(TConvType temperatureUnit)
{
    return temperatureUnit == tu_C
               ? QStringLiteral("Temperature limit is between -100\u00B0C and +300 \u00B0C.")
               : QStringLiteral("Temperature limit is between -148\u00B0F and +572 \u00B0F.");
}
