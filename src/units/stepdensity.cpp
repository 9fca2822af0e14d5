/*
 * Turns typed density text into g/cm3, and words the message shown when a viscosity unit needs a
 * density. Parsing and narrowing errors and results not above 0 all give an empty optional instead
 * of an exception.
 */
#include "units/stepdensity.h"

#include "units/conversionerror.h"
#include "units/conversionregistry.h"
#include "units/numberconversion.h"
#include "units/realnarrowing.h"
#include "units/trimtext.h"
#include "units/unitconversions.h"

std::optional<double> densityInGramsPerCm3(const QString &text, TConvType densityUnit,
                                           QChar separator)
{
    double typed = 0;
    try {
        typed = toReal64(textToReal(trimmedOfControls(text), separator));
    } catch (const ConversionError &) {
        return std::nullopt;
    }
    const double density = Convert(typed, densityUnit, dnu_gpcm3);
    // The negated test also refuses a NaN result, which a plain density <= 0 would let through.
    if (!(density > 0))
        return std::nullopt;
    return density;
}

QString densityNeededMessage(TConvType viscosityUnit)
{
    return QStringLiteral("Density have to be greater than 0 in order to use ") +
           ConvTypeToDescription(viscosityUnit) + QStringLiteral(" units ");
}
