#pragma once

#include "units/conversiontypes.h"

#include <QString>

// The temperature limit (-100 to 300 °C) as its message names it, and the set point below
// it that stands for none.

// The message naming the limit in the displayed unit: °C, or else °F.
QString temperatureLimitMessage(TConvType temperatureUnit);

// The set point, in °C, that a program file holds for a test without one. It lies below
// the limit, so no set point the rules accept is taken for none.
inline constexpr double noSetPoint = -200;
