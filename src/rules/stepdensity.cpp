/*
 * Reads a step's density in g/cm3 for the kinematic viscosity rules and builds the message shown
 * when that density is missing.
 */
#include "rules/stepdensity.h"

#include "numbers/conversionerror.h"
#include "numbers/numberconversion.h"
#include "numbers/realnarrowing.h"
#include "numbers/trimtext.h"
#include "units/conversionregistry.h"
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
    // The negated comparison also rejects a NaN result along with zero and negatives.
    if (!(density > 0))
        return std::nullopt;
    return density;
}

QString densityNeededMessage(TConvType viscosityUnit)
{
    // The unit's description is placed between fixed texts, and the trailing blank is kept.
    return QStringLiteral("Density have to be greater than 0 in order to use ") +
           ConvTypeToDescription(viscosityUnit) + QStringLiteral(" units ");
}
