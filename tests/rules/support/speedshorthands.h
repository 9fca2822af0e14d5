#pragma once

#include "rules/stepchoices.h"

// Short names that keep the table rows of the speed cases on one line each.
inline constexpr auto RH40 = InstrumentModel::RH40;
inline constexpr auto RH20 = InstrumentModel::RH20;
inline constexpr auto RPM = SpeedUnit::Rpm;
inline constexpr auto perS = SpeedUnit::PerSecond;
