#pragma once

#include "app/grid/gridcolumn.h"

#include <QVector>

// The editor's 18 step columns, configured as the main window configures them.
QVector<GridColumn> stepGridColumns();

// Column numbers used by the tests.
namespace StepColumn {
enum
{
    Step = 0,
    Speed = 1,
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
}
