#pragma once

// The most steps the step buttons let the operator give a viscosity test. A loaded
// program file may bring more, up to ViscosityLists::maxSteps.
inline constexpr int maximumSteps = 25;
