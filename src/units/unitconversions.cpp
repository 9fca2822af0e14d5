/*
 * Registers the editor's measurement families and units with the conversion registry and keeps the
 * identifiers it hands back in globals. Each unit is given as a factor: how many of its family's
 * factor-1 unit one of it holds, so 1 Pa·s = 10 P and 1 mm/s = 6 cm/min. °F alone is registered
 * with a pair of functions, since Fahrenheit and Celsius differ by an offset as well as a scale.
 * finaliseUnitConversions unregisters every family again.
 */
#include "units/unitconversions.h"

#include "numbers/conversionerror.h"
#include "numbers/realnarrowing.h"
#include "units/conversionregistry.h"

// Every family and unit identifier starts at 0 and only takes its registry value inside
// initialiseUnitConversions.
TConvFamily cb_Viscosity = 0;
TConvType vu_P = 0, vu_cP = 0, vu_Pas = 0, vu_mPas = 0;

TConvFamily cb_KinVisc = 0;
TConvType kvu_St = 0, kvu_cSt = 0, kvu_m2ps = 0, kvu_cm2ps = 0, kvu_mm2ps = 0;

TConvFamily cb_Stress = 0;
TConvType ssu_Pa = 0, ssu_kPa = 0, ssu_Npm2 = 0, ssu_mNpm2 = 0, ssu_Dpcm2 = 0, ssu_gfpmm2 = 0,
          ssu_lbpin2 = 0, ssu_lbpft2 = 0;

TConvFamily cb_Temptr = 0;
TConvType tu_C = 0, tu_F = 0;

TConvFamily cb_Time = 0;
TConvType tiu_hr = 0, tiu_min = 0, tiu_sec = 0;

TConvFamily cb_Distance = 0;
TConvType du_m = 0, du_cm = 0, du_mm = 0, du_in = 0, du_ft = 0;

TConvFamily cb_Force = 0;
TConvType fu_N = 0, fu_mN = 0, fu_kgf = 0, fu_gf = 0, fu_lbf = 0;

TConvFamily cb_Work = 0;
TConvType wu_J = 0, wu_mJ = 0, wu_gfmm = 0, wu_gfcm = 0;

TConvFamily cb_Speed = 0;
TConvType su_cmpmin = 0, su_mmpmin = 0, su_cmps = 0, su_mmps = 0;

TConvFamily cb_Density = 0;
TConvType dnu_gpcm3 = 0, dnu_gpmm3 = 0, dnu_kgpm3 = 0, dnu_lbpft3 = 0;

TConvFamily cb_Mass = 0;
TConvType mu_kg = 0, mu_g = 0, mu_lb = 0;

namespace {

// Standard gravity; the gram-force units are built from it in extended precision.
constexpr long double gn = 9.80665L;

// Multiplies in extended precision and rounds to double once, e.g. gramForce(0.001L) gives
// 0.00980665 N for one gram-force.
double gramForce(long double scale)
{
    return double(gn * scale);
}

} // namespace

// Computes 1.8 × t + 32 in extended precision before narrowing, e.g. 100 gives 212 and -40 stays
// -40.
double CtoF(double intmpt)
{
    return toReal64(1.8L * intmpt + 32);
}

// The inverse of CtoF: 212 gives (212 - 32) × 5/9 = 100.
double FtoC(double intmpt)
{
    return toReal64((intmpt - 32.0L) * (5.0L / 9.0L));
}

double convertTemperatureDifference(double value, TConvType from, TConvType to)
{
    // The unit != 0 test matters because tu_C and tu_F are 0 before registration: an unregistered
    // 0 would otherwise pass as °C.
    const auto isTemperature = [](TConvType unit) {
        return unit != 0 && (unit == tu_C || unit == tu_F);
    };
    if (!isTemperature(from) || !isTemperature(to))
        throw ConversionError(QStringLiteral("Incompatible conversion types [%1, %2]")
                                  .arg(ConvTypeToDescription(from), ConvTypeToDescription(to)));
    // Checked before the same-unit shortcut, so the check applies even when from equals to.
    requireFinite(value);
    if (from == to)
        return value;
    // Only the two directions remain here: a 10 °F difference gives 10 × 5/9 ≈ 5.556 °C, and 5 °C
    // gives 9 °F; no 32 is added or taken away.
    return from == tu_F ? toReal64(value * (5.0L / 9.0L)) : toReal64(1.8L * value);
}

void initialiseUnitConversions()
{
    // Each family is registered before its units. SetupUnitTypes reads vu_cP, su_cmpmin, fu_N,
    // ssu_Dpcm2, tu_C, tiu_sec and dnu_gpcm3, so this must run before it. mPa·s shares cP's factor
    // 0.01, N/m² shares Pa's 1 and cm²/s shares St's 1, so each such pair converts 1:1.
    cb_Viscosity = RegisterConversionFamily(QStringLiteral("Viscosity"));
    vu_P = RegisterConversionType(cb_Viscosity, QStringLiteral("P"), 1);
    vu_cP = RegisterConversionType(cb_Viscosity, QStringLiteral("cP"), 0.01);
    vu_Pas = RegisterConversionType(cb_Viscosity, QStringLiteral("Pa\u00B7s"), 10);
    vu_mPas = RegisterConversionType(cb_Viscosity, QStringLiteral("mPa\u00B7s"), 0.01);

    cb_KinVisc = RegisterConversionFamily(QStringLiteral("Kinematic Viscosity"));
    kvu_St = RegisterConversionType(cb_KinVisc, QStringLiteral("St"), 1);
    kvu_cSt = RegisterConversionType(cb_KinVisc, QStringLiteral("cSt"), 0.01);
    kvu_m2ps = RegisterConversionType(cb_KinVisc, QStringLiteral("m\u00B2/s"), 10000);
    kvu_cm2ps = RegisterConversionType(cb_KinVisc, QStringLiteral("cm\u00B2/s"), 1);
    kvu_mm2ps = RegisterConversionType(cb_KinVisc, QStringLiteral("mm\u00B2/s"), 0.01);

    cb_Stress = RegisterConversionFamily(QStringLiteral("Stress"));
    ssu_Pa = RegisterConversionType(cb_Stress, QStringLiteral("Pa"), 1);
    ssu_kPa = RegisterConversionType(cb_Stress, QStringLiteral("kPa"), 1000);
    ssu_Npm2 = RegisterConversionType(cb_Stress, QStringLiteral("N/m\u00B2"), 1);
    ssu_mNpm2 = RegisterConversionType(cb_Stress, QStringLiteral("mN/m\u00B2"), 0.001);
    ssu_Dpcm2 = RegisterConversionType(cb_Stress, QStringLiteral("dyn/cm\u00B2"), 0.1);
    // g/mm² is 9.80665e-3 N over 1e-6 m², hence gramForce(1000) = 9806.65 Pa; the two pound units
    // below use rounded factors.
    ssu_gfpmm2 = RegisterConversionType(cb_Stress, QStringLiteral("g/mm\u00B2"), gramForce(1000));
    ssu_lbpin2 = RegisterConversionType(cb_Stress, QStringLiteral("lb/in\u00B2"), 6895);
    ssu_lbpft2 = RegisterConversionType(cb_Stress, QStringLiteral("lb/ft\u00B2"), 47.88);

    cb_Temptr = RegisterConversionFamily(QStringLiteral("Temperature_QVN"));
    tu_C = RegisterConversionType(cb_Temptr, QStringLiteral("\u00B0C"), 1);
    // FtoC brings a °F value to °C, the family's factor-1 unit, and CtoF takes it back.
    tu_F = RegisterConversionType(cb_Temptr, QStringLiteral("\u00B0F"), FtoC, CtoF);

    cb_Time = RegisterConversionFamily(QStringLiteral("Time_QVN"));
    tiu_hr = RegisterConversionType(cb_Time, QStringLiteral("h"), 1);
    tiu_min = RegisterConversionType(cb_Time, QStringLiteral("min"), 1.0 / 60);
    tiu_sec = RegisterConversionType(cb_Time, QStringLiteral("s"), 1.0 / 3600);

    cb_Distance = RegisterConversionFamily(QStringLiteral("Distance_QVN"));
    du_m = RegisterConversionType(cb_Distance, QStringLiteral("m"), 1);
    du_cm = RegisterConversionType(cb_Distance, QStringLiteral("cm"), 0.01);
    du_mm = RegisterConversionType(cb_Distance, QStringLiteral("mm"), 0.001);
    du_in = RegisterConversionType(cb_Distance, QStringLiteral("in"), 0.0254);
    du_ft = RegisterConversionType(cb_Distance, QStringLiteral("ft"), 0.3048);

    cb_Force = RegisterConversionFamily(QStringLiteral("Force"));
    fu_N = RegisterConversionType(cb_Force, QStringLiteral("N"), 1);
    fu_mN = RegisterConversionType(cb_Force, QStringLiteral("mN"), 0.001);
    // The force units are labelled kg and g, the same labels as two of the mass units registered
    // below.
    fu_kgf = RegisterConversionType(cb_Force, QStringLiteral("kg"), gramForce(1));
    fu_gf = RegisterConversionType(cb_Force, QStringLiteral("g"), gramForce(0.001L));
    fu_lbf = RegisterConversionType(cb_Force, QStringLiteral("lb"), 4.448);

    cb_Work = RegisterConversionFamily(QStringLiteral("Work"));
    wu_J = RegisterConversionType(cb_Work, QStringLiteral("J"), 1);
    wu_mJ = RegisterConversionType(cb_Work, QStringLiteral("mJ"), 0.001);
    // A gram-force millimetre is 9.80665e-3 N × 1e-3 m, so 9.80665e-6 J; the centimetre unit is
    // ten times larger.
    wu_gfmm = RegisterConversionType(cb_Work, QStringLiteral("g\u00B7mm"), gramForce(0.000001L));
    wu_gfcm = RegisterConversionType(cb_Work, QStringLiteral("g\u00B7cm"), gramForce(0.00001L));

    cb_Speed = RegisterConversionFamily(QStringLiteral("Speed"));
    su_cmpmin = RegisterConversionType(cb_Speed, QStringLiteral("cm/min"), 1);
    su_mmpmin = RegisterConversionType(cb_Speed, QStringLiteral("mm/min"), 0.1);
    su_cmps = RegisterConversionType(cb_Speed, QStringLiteral("cm/s"), 60);
    su_mmps = RegisterConversionType(cb_Speed, QStringLiteral("mm/s"), 6);

    cb_Density = RegisterConversionFamily(QStringLiteral("Density"));
    dnu_gpcm3 = RegisterConversionType(cb_Density, QStringLiteral("g/cm\u00B3"), 1);
    dnu_gpmm3 = RegisterConversionType(cb_Density, QStringLiteral("g/mm\u00B3"), 1000);
    dnu_kgpm3 = RegisterConversionType(cb_Density, QStringLiteral("kg/m\u00B3"), 0.001);
    dnu_lbpft3 = RegisterConversionType(cb_Density, QStringLiteral("lb/ft\u00B3"), 0.016);

    cb_Mass = RegisterConversionFamily(QStringLiteral("Mass"));
    mu_kg = RegisterConversionType(cb_Mass, QStringLiteral("kg"), 1);
    mu_g = RegisterConversionType(cb_Mass, QStringLiteral("g"), 0.001);
    mu_lb = RegisterConversionType(cb_Mass, QStringLiteral("lb"), 0.45359);
}

void finaliseUnitConversions()
{
    // Unregisters all eleven families; the global identifiers keep their values afterwards.
    for (const TConvFamily family : {cb_Viscosity, cb_KinVisc, cb_Stress, cb_Temptr, cb_Time,
                                     cb_Distance, cb_Force, cb_Work, cb_Speed, cb_Density, cb_Mass})
        UnregisterConversionFamily(family);
}
