#pragma once

// Format texts of one step section of a viscosity program file ("%s" takes a text,
// "%d" a whole number). The leading blank line of each section comes from index 0.
inline constexpr const char *StepArr[16] = {
    "\n\n[STEP %s]",   "Speed=%s",        "Temperature=%s",
    "DataCol=%d",      "IntTime=%s",      "CollectPointAtEnd=%s",
    "AvgTime=%s",      "Density=%s",      "EndType=%d",
    "EndVal=%s",       "EndTolerance=%s", "DropFromMax=%s",
    "StablePeriod=%s", "QCType=%d",       "QCLow=%s",
    "QCHigh=%s",
};
