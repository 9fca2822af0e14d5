#pragma once

#include "fuzzinput.h"

#include "programfiles/viscosityprogram.h"
#include "programfiles/yieldpage.h"

// Display units drawn from the fuzzer's bytes, among those the page offers. The unit
// conversions must be registered first (initialiseUnitConversions, done once here).

ViscosityDisplayUnits takeViscosityDisplayUnits(FuzzInput &input);
YieldFileContext takeYieldFileContext(FuzzInput &input);

// The same choices written for a seed: indexes into the lists takeViscosityDisplayUnits
// and takeYieldFileContext pick from.
FuzzSeed &viscosityUnitsSeed(FuzzSeed &seed, int viscosity, int stress, int temperature,
                             int density, int speedUnit, QChar separator);
FuzzSeed &yieldContextSeed(FuzzSeed &seed, int stress, int temperature, bool speedIn1PerS);
