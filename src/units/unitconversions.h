#pragma once

#include "units/conversiontypes.h"

// The measurement families and units the editor registers at start. The identifiers are
// only stored, compared and handed back to the registry.

extern TConvFamily cb_Viscosity;
extern TConvType vu_P, vu_cP, vu_Pas, vu_mPas;

extern TConvFamily cb_KinVisc;
extern TConvType kvu_St, kvu_cSt, kvu_m2ps, kvu_cm2ps, kvu_mm2ps;

extern TConvFamily cb_Stress;
extern TConvType ssu_Pa, ssu_kPa, ssu_Npm2, ssu_mNpm2, ssu_Dpcm2, ssu_gfpmm2, ssu_lbpin2,
    ssu_lbpft2;

extern TConvFamily cb_Temptr;
extern TConvType tu_C, tu_F;

extern TConvFamily cb_Time;
extern TConvType tiu_hr, tiu_min, tiu_sec;

extern TConvFamily cb_Distance;
extern TConvType du_m, du_cm, du_mm, du_in, du_ft;

extern TConvFamily cb_Force;
extern TConvType fu_N, fu_mN, fu_kgf, fu_gf, fu_lbf;

extern TConvFamily cb_Work;
extern TConvType wu_J, wu_mJ, wu_gfmm, wu_gfcm;

extern TConvFamily cb_Speed;
extern TConvType su_cmpmin, su_mmpmin, su_cmps, su_mmps;

extern TConvFamily cb_Density;
extern TConvType dnu_gpcm3, dnu_gpmm3, dnu_kgpm3, dnu_lbpft3;

extern TConvFamily cb_Mass;
extern TConvType mu_kg, mu_g, mu_lb;

// Degrees Celsius to Fahrenheit and back, with the factors in extended precision.
double CtoF(double intmpt);
double FtoC(double intmpt);

// Converts a temperature difference (a tolerance, a drop) between °C and °F by the
// scale alone, with the same extended factors: a difference carries no offset, and
// subtracting two absolute conversions would cancel digits. Raises ConversionError for
// any other unit and where the result leaves the range of a 64-bit real.
double convertTemperatureDifference(double value, TConvType from, TConvType to);

// Registers every family and unit above; once, at program start.
void initialiseUnitConversions();
// Removes the families again; once, at program end.
void finaliseUnitConversions();
