/*
 * Converts between dynamic and kinematic viscosity units, passing through cP whenever a kinematic
 * unit meets a dynamic one. Only cSt and mm²/s count as kinematic here, so St, m²/s and cm²/s are
 * refused as not viscosity units.
 */
#include "units/viscosityconversion.h"

#include "numbers/conversionerror.h"
#include "units/conversionregistry.h"
#include "units/unitconversions.h"

namespace {

bool isDynamicViscosityUnit(TConvType unit)
{
    return unit == vu_P || unit == vu_cP || unit == vu_mPas || unit == vu_Pas;
}

void requireViscosityUnit(TConvType unit)
{
    if (!isDynamicViscosityUnit(unit) && !isKinematicViscosityUnit(unit))
        throw ConversionError(
            QStringLiteral("\"%1\" is not a viscosity unit.").arg(ConvTypeToDescription(unit)));
}

void requireDensity(double densityVal)
{
    // Written so that NaN is refused too.
    if (!(densityVal > 0.0))
        throw ConversionError(
            QStringLiteral("A kinematic viscosity needs a density greater than 0."));
}

} // namespace

bool isKinematicViscosityUnit(TConvType unit)
{
    return unit == kvu_cSt || unit == kvu_mm2ps;
}

double convertviscunit(TConvType unitfrom, TConvType unitto, double viscVal, double densityVal)
{
    requireViscosityUnit(unitfrom);
    requireViscosityUnit(unitto);
    // Equal units return before any density check, so cSt to cSt works even with density 0.
    if (unitfrom == unitto)
        return viscVal;

    if (isKinematicViscosityUnit(unitfrom) && isKinematicViscosityUnit(unitto))
        return Convert(viscVal, unitfrom, unitto);

    double dynamicValue = viscVal;
    TConvType dynamicUnit = unitfrom;
    // A kinematic source becomes cP: 10 mm²/s is 10 cSt, and with density 0.8 that gives 8 cP.
    if (isKinematicViscosityUnit(unitfrom)) {
        requireDensity(densityVal);
        dynamicValue = Convert(viscVal, unitfrom, kvu_cSt) * densityVal;
        dynamicUnit = vu_cP;
    }

    if (isDynamicViscosityUnit(unitto))
        return Convert(dynamicValue, dynamicUnit, unitto);

    // Only a kinematic target is left: 8 cP over density 0.8 gives 10 cSt, which is then converted
    // to the target.
    requireDensity(densityVal);
    const double centistokes = Convert(dynamicValue, dynamicUnit, vu_cP) / densityVal;
    return Convert(centistokes, kvu_cSt, unitto);
}
