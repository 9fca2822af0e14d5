#pragma once

#include "numbers/stepdurations.h"

// The limits of the step fields that are tested when the operator leaves them. Both
// bounds are accepted. They are 64-bit reals: the unit kinds hold 32-bit limits, and
// 9.999f (9.99899959...) would refuse 9.999 itself.
struct RealRange
{
    double low;
    double high;

    bool holds(double value) const { return value >= low && value <= high; }
};

namespace StepLimits {

// Speed in RPM; in 1/S the limit is the spindle's shear rate per RPM times these. No
// lower bound: a negative speed is left to the save checks.
inline constexpr double speedRh40 = 250;
inline constexpr double speedRh20 = 200;

inline constexpr RealRange temperature{-100, 300}; // °C: set point, end value, QC limits
inline constexpr RealRange density{0, 9.999};      // g/cm3
inline constexpr RealRange count{1, 9999};         // end value: points or revolutions
inline constexpr RealRange torque{-10, 100};       // %: end value, QC limits
inline constexpr RealRange viscosity{0, 1e10};     // cP: end value, QC limits
inline constexpr RealRange shearStress{0, 1e7};    // QC limits, in the displayed unit

// End value under "Δ" or "↑", and the end tolerance. The temperature ranges are in the
// displayed unit, not converted.
inline constexpr RealRange narrowTorque{0, 9.9};         // %
inline constexpr RealRange narrowViscosity{0, 5e8};      // cP
inline constexpr RealRange narrowTemperature{0, 9.9};    // displayed unit
inline constexpr RealRange torqueTolerance{0, 9.9};      // %
inline constexpr RealRange viscosityTolerance{0, 5e8};   // cP
inline constexpr RealRange temperatureTolerance{0, 9.9}; // displayed unit

// The time edit groups: the most minutes each takes, and so the longest duration it
// shows. Neither a grid cell nor a loaded file may hold more than its group can show.
inline constexpr int hourGroupMinutes = 59; // interval, end time, QC time limits
inline constexpr int averagingMinutes = 29;
inline constexpr int stablePeriodMinutes = 30;
inline constexpr qint32 longestHourGroupDuration = longestGroupDuration(true, hourGroupMinutes);
inline constexpr qint32 longestAveragingTime = longestGroupDuration(false, averagingMinutes);
inline constexpr qint32 longestStablePeriod = longestGroupDuration(false, stablePeriodMinutes);

} // namespace StepLimits
