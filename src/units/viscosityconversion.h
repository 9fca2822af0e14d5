#pragma once

#include "units/conversiontypes.h"

// Converts a viscosity between any two of cP, P, mPa·s, Pa·s, cSt and mm²/s. Dynamic and
// kinematic units meet through the density in g/cm3 (cP = cSt × g/cm3).
//
// Raises ConversionError for a unit outside those six, and when a kinematic source or
// target meets a density that is not above 0 (or is no number): such a value has no
// counterpart, and a silent 0 or infinity would reach a program file.
double convertviscunit(TConvType unitfrom, TConvType unitto, double viscVal, double densityVal);

// True for cSt and mm²/s.
bool isKinematicViscosityUnit(TConvType unit);
