/*
 * Turns fuzzer bytes into the viscosity page's display units or the yield file context, and writes
 * the same choices as seed bytes. Each reader first registers the unit conversions. It then picks
 * each unit by one byte and passes the separator to setDecimalSeparator before returning.
 */
#include "displayunits.h"

#include "numbers/decimalseparator.h"
#include "units/unitconversions.h"

#include <QList>

namespace {

void registerOnce()
{
    // A function-local static runs its initialiser once per process, so later inputs don't
    // register the conversions again.
    static const bool registered = [] {
        initialiseUnitConversions();
        return true;
    }();
    Q_UNUSED(registered);
}

TConvType pick(const QList<TConvType> &units, quint8 byte)
{
    // Any byte names a unit. With nine viscosity units, byte 10 gives index 1, vu_P; a byte past
    // the input's end reads as 0 and picks the first unit.
    return units.at(byte % units.size());
}

QList<TConvType> viscosityUnits()
{
    return {vu_cP, vu_P, vu_Pas, vu_mPas, kvu_cSt, kvu_St, kvu_m2ps, kvu_cm2ps, kvu_mm2ps};
}
QList<TConvType> stressUnits()
{
    return {ssu_Dpcm2, ssu_Pa, ssu_kPa, ssu_Npm2, ssu_mNpm2, ssu_gfpmm2, ssu_lbpin2, ssu_lbpft2};
}
QList<TConvType> temperatureUnits()
{
    return {tu_C, tu_F};
}
QList<TConvType> densityUnits()
{
    return {dnu_gpcm3, dnu_gpmm3, dnu_kgpm3, dnu_lbpft3};
}

} // namespace

ViscosityDisplayUnits takeViscosityDisplayUnits(FuzzInput &input)
{
    registerOnce();
    ViscosityDisplayUnits units;
    units.viscosity = pick(viscosityUnits(), input.takeByte());
    units.stress = pick(stressUnits(), input.takeByte());
    units.temperature = pick(temperatureUnits(), input.takeByte());
    units.density = pick(densityUnits(), input.takeByte());
    // Six bytes are taken in all: four units, the low bit of the speed byte, then the separator.
    units.speedUnit = input.takeByte() % 2;
    units.decimalSeparator = input.takeSeparator();
    setDecimalSeparator(units.decimalSeparator);
    return units;
}

YieldFileContext takeYieldFileContext(FuzzInput &input)
{
    registerOnce();
    YieldFileContext context;
    context.stressUnit = pick(stressUnits(), input.takeByte());
    context.temperatureUnit = pick(temperatureUnits(), input.takeByte());
    context.speedIn1PerS = input.takeByte() % 2;
    setDecimalSeparator(input.takeSeparator());
    return context;
}

FuzzSeed &viscosityUnitsSeed(FuzzSeed &seed, int viscosity, int stress, int temperature,
                             int density, int speedUnit, QChar separator)
{
    // The bytes go in the readers' order; an index above 255 wraps in the quint8 cast.
    return seed.byte(quint8(viscosity))
        .byte(quint8(stress))
        .byte(quint8(temperature))
        .byte(quint8(density))
        .byte(quint8(speedUnit))
        .separator(separator);
}

FuzzSeed &yieldContextSeed(FuzzSeed &seed, int stress, int temperature, bool speedIn1PerS)
{
    // The separator byte is always 0, so a seed built here reads with '.'.
    return seed.byte(quint8(stress))
        .byte(quint8(temperature))
        .byte(speedIn1PerS ? 1 : 0)
        .separator(QLatin1Char('.'));
}
