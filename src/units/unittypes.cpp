/*
 * Fills the table of eight unit kinds that values are stored and shown in, and rounds values as
 * they pass between a kind's stored and shown unit. SetupUnitTypes needs the registered units and
 * the four start-up display units set first; it builds each kind, then derives its label and
 * display limits through Conv. Conv picks a power of ten from the kind's digits, converts, and
 * rounds half away from zero to a multiple of that power.
 */
#include "units/unittypes.h"

#include "numbers/realnarrowing.h"
#include "units/conversionregistry.h"
#include "units/unitconversions.h"

#include <algorithm>
#include <cmath>

UnitTypeRec UnitTypes[numunits + 1];

TConvType ss_units = 0;
TConvType t_units = 0;
TConvType ti_units = 0;
TConvType dn_units = 0;

namespace {

// Leaves Lbl, LoLim and HiLim at their defaults; SetupUnitTypes fills them once every kind exists.
UnitTypeRec unitKind(TConvType base, TConvType curr, float baseLo, float baseHi, quint8 sigDigs,
                     quint8 maxDec)
{
    UnitTypeRec kind;
    kind.Base = base;
    kind.Curr = curr;
    kind.BaseLo = baseLo;
    kind.BaseHi = baseHi;
    kind.SigDigs = sigDigs;
    kind.MaxDec = maxDec;
    return kind;
}

// 10 to the power p in extended precision; exact for the powers in use.
long double powerOfTen(int p)
{
    long double power = 1;
    for (int i = 0; i < std::abs(p); ++i)
        power *= 10;
    return p >= 0 ? power : 1 / power;
}

} // namespace

void SetupUnitTypes()
{
    // Speed, torque and shear rate convert with themselves only: one placeholder unit
    // of factor 1 stands for RPM, % and 1/s.
    UnitTypes[UnitKind::viscosity] = unitKind(vu_cP, vu_cP, 0, 1e9f, 4, 2);
    UnitTypes[UnitKind::speed] = unitKind(su_cmpmin, su_cmpmin, 0, 250, 0, 2);
    UnitTypes[UnitKind::torque] = unitKind(fu_N, fu_N, -10, 110, 0, 1);
    UnitTypes[UnitKind::shearStress] = unitKind(ssu_Dpcm2, ss_units, 0, 1e8f, 4, 2);
    UnitTypes[UnitKind::shearRate] = unitKind(su_cmpmin, su_cmpmin, 0, 9999, 4, 3);
    UnitTypes[UnitKind::temperature] = unitKind(tu_C, t_units, -100, 300, 0, 1);
    UnitTypes[UnitKind::time] = unitKind(tiu_sec, ti_units, 0, 1e6f, 0, 2);
    UnitTypes[UnitKind::density] = unitKind(dnu_gpcm3, dn_units, 0, 9.999f, 4, 4);

    // Display limits go through Conv, so they are rounded like any shown value.
    for (int i = 1; i <= numunits; ++i) {
        UnitTypeRec &kind = UnitTypes[i];
        kind.Lbl = ConvTypeToDescription(kind.Curr);
        kind.LoLim = Conv(kind.BaseLo, kind, true);
        kind.HiLim = Conv(kind.BaseHi, kind, true);
    }
    // The three placeholder kinds would otherwise be labelled cm/min or N.
    UnitTypes[UnitKind::speed].Lbl = QStringLiteral("RPM");
    UnitTypes[UnitKind::torque].Lbl = QStringLiteral("%");
    UnitTypes[UnitKind::shearRate].Lbl = QStringLiteral("1/s");
}

float Conv(float value, const UnitTypeRec &UnitType, bool ToCurr)
{
    const TConvType from = ToCurr ? UnitType.Base : UnitType.Curr;
    const TConvType to = ToCurr ? UnitType.Curr : UnitType.Base;

    // With SigDigs 0 the power is fixed at -MaxDec, so a temperature shown in °C rounds 37.46 to
    // 37.5. Otherwise the integer digits set it, never below -MaxDec: viscosity (4, 2) gives 5 - 4
    // = 1 for 12345.678, so 12350, and max(-4, -2) = -2 for 0.5, so hundredths.
    const int leastPower = -int(UnitType.MaxDec);
    const qint8 p = qint8(UnitType.SigDigs == 0
                              ? leastPower
                              : std::max(PlacesToLeft(value) - int(UnitType.SigDigs), leastPower));

    const double x = Convert(value, from, to);
    const long double f = powerOfTen(p);
    // Adding or subtracting 0.5 before truncating rounds halves away from zero: -2.5 steps of f
    // become -3.
    const long double whole = std::trunc(x >= 0 ? x / f + 0.5L : x / f - 0.5L);
    return toReal32(whole * f);
}

quint8 PlacesToLeft(float value)
{
    // An infinite value would never drop below 1.
    requireFinite(value);
    // Divides by 10 until below 1, so 0 and any |value| below 1 give 0, and 999 gives 3.
    float v = std::fabs(value);
    quint8 count = 0;
    while (v >= 1) {
        v = float(v / 10.0L);
        ++count;
    }
    return count;
}
