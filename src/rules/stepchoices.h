#pragma once

// The choices of the test's lists: the step panel's, which the field rules depend on,
// and the general parameters'. Each value is the position of its item in its list, so a
// handler turns a combo's current index into one with a cast
// (EndCondition(EndType->currentIndex())) and a choice into an index with listPosition;
// an index outside the list names no choice (isChoice), and the rules treat it as a
// choice without a rule.

#include <type_traits>

enum class InstrumentModel
{
    RH40,
    RH20,
};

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

// Torque, viscosity and temperature end on a measured value, which "=" meets within a
// tolerance; time, points and revolutions end on a duration or count met exactly.
constexpr bool endsOnMeasuredValue(EndCondition endCondition)
{
    return endCondition == EndCondition::Torque || endCondition == EndCondition::Viscosity ||
           endCondition == EndCondition::Temperature;
}

enum class DataCollection
{
    SinglePoint = 0,
    SinglePointAveraging = 1,
    MultiPoint = 2,
    MultiPointAveraging = 3,
    NoData = 4,
};

// How the steps make up the test's result: each on its own, or those ticked averaged.
enum class TestAveraging
{
    StepAverage = 0,
    TestAverage = 1,
};

enum class ReportScreen
{
    Graph = 0,
    Table = 1,
    MathModel = 2,
    PostTestAveraging = 3,
};

// The items of both graph axis lists.
enum class GraphAxis
{
    ShearRate = 0,
    ShearStress = 1,
    Speed = 2,
    Temperature = 3,
    Time = 4,
    Torque = 5,
    Viscosity = 6,
};

enum class MathModel
{
    Bingham = 0,
    Casson = 1,
    NcaCmaCasson = 2,
    PowerLaw = 3,
    IpcPaste = 4,
    ThixIndex = 5,
    NoMathModel = 6,
};

// The position of a choice's item in its list.
template <typename Choice> constexpr int listPosition(Choice choice)
{
    static_assert(std::is_enum_v<Choice>);
    return static_cast<int>(choice);
}

// The number of items of each list.
template <typename Choice> inline constexpr int choiceCount = 0;
template <> inline constexpr int choiceCount<EndCondition> = 6;
template <> inline constexpr int choiceCount<EndOperation> = 5;
template <> inline constexpr int choiceCount<QcType> = 6;
template <> inline constexpr int choiceCount<DataCollection> = 5;
template <> inline constexpr int choiceCount<TestAveraging> = 2;
template <> inline constexpr int choiceCount<ReportScreen> = 4;
template <> inline constexpr int choiceCount<GraphAxis> = 7;
template <> inline constexpr int choiceCount<MathModel> = 7;

// The speed unit at a position of its list: any position other than "1/S"'s means RPM.
constexpr SpeedUnit speedUnitAt(int position)
{
    return position == listPosition(SpeedUnit::PerSecond) ? SpeedUnit::PerSecond : SpeedUnit::Rpm;
}

// Whether a list position names one of the list's choices.
template <typename Choice> constexpr bool isChoice(int position)
{
    static_assert(choiceCount<Choice> > 0, "a list whose items are counted");
    return position >= 0 && position < choiceCount<Choice>;
}
