#pragma once

// The choices of the step panel that the field rules depend on. Each value is the
// position of its item in the panel's list, so a handler turns a combo's current index
// into one with a cast (EndCondition(EndType->currentIndex())); an index outside the
// list names no choice, and the rules treat it as a choice without a rule.

enum class InstrumentModel
{
    RH40,
    RH20,
};

// Positions of the speed unit list; any position other than 1 means RPM.
enum class SpeedUnit
{
    Rpm = 0,
    PerSecond = 1, // "1/S"
};

enum class EndCondition
{
    Time = 0,
    Points = 1,
    Revolutions = 2,
    Torque = 3,
    Viscosity = 4,
    Temperature = 5,
};

enum class EndOperation
{
    Equal = 0, // "="
    Above = 1, // ">"
    Below = 2, // "<"
    Delta = 3, // "Δ": the end value holds a tolerance
    Rise = 4,  // "↑": the end value holds the drop from the maximum
};

enum class QcType
{
    ShearStress = 0,
    Temperature = 1,
    Time = 2,
    Torque = 3,
    Viscosity = 4,
    None = 5,
};
