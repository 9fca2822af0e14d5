#pragma once

// Columns of the step grid STEP_AdvColumnGrid, by position. Row 0 is the header row;
// step k is row k.
namespace StepCol {
enum : int
{
    STEP = 0,
    SPEED = 1,
    Temperature = 2,
    DataCol = 3,
    IntTime = 4,
    CollectPointAtEnd = 5,
    AvgTime = 6,
    Density = 7,
    EndType = 8,
    EndOp = 9,
    EndVal = 10,
    EndTolerance = 11,
    MaxDrop = 12,
    StablePeriod = 13,
    QCType = 14,
    QCLow = 15,
    QCHigh = 16,
    CalcAvrg = 17,
};
constexpr int count = 18;
} // namespace StepCol
