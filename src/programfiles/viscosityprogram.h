#pragma once

#include "units/conversiontypes.h"

#include <QChar>
#include <QString>
#include <QVector>

// The viscosity page as the editor shows it: control and cell texts in the display
// units, and list positions. The program-text builder takes it and the stored-file
// parser gives it back, so a file the parser accepts is rebuilt from the same texts.

// One step row of the grid. Combo cells hold their item position (-1: no item); the
// step number is the row's place in the program.
struct ViscosityStepRow
{
    QString speed;             // in the shown speed unit
    QString temperature;       // set point in the shown unit; "---": none
    int dataCol = -1;          // 0 "Single Point" ... 4 "No Data"
    QString intTime;           // whole seconds
    QString collectPointAtEnd; // check cell: "1" or "0"
    QString avgTime;           // whole seconds
    QString density;           // in the shown density unit
    int endType = -1;          // 0 "Time" ... 5 "Temperature"
    int endOp = -1;            // 0 "=", 1 ">", 2 "<", 3 "Δ", 4 "↑"
    QString endVal;
    QString endTolerance;
    QString maxDrop;
    QString stablePeriod; // whole seconds
    int qcType = -1;      // 0 "Shear Stress" ... 4 "Viscosity", 5 "None"
    QString qcLow;
    QString qcHigh;
    QString calcAvrg; // check cell: "0" leaves the step out of the test average

    bool operator==(const ViscosityStepRow &other) const;
    bool operator!=(const ViscosityStepRow &other) const { return !(*this == other); }
};

// The general controls of the viscosity page. Every list but the spindle's may be
// without a selection (-1).
struct ViscosityProgram
{
    int spindle = 0; // position in the spindle list: SpindleData entry spindle + 1
    QString instructions;
    QString resultsPath;
    bool useResultsPath = false;
    int resultsScreen = 0; // 0 "Graph" ... 3 "Post Test Averaging"
    int xAxis = 0;         // 0 "Shear Rate" ... 6 "Viscosity"
    int yAxis = 0;
    int mathModel = 6;     // 0 "Bingham" ... 6 "No Math Model"
    int testAveraging = 0; // 0 "Step Average", 1 "Test Average"
    QVector<ViscosityStepRow> steps;

    bool operator==(const ViscosityProgram &other) const;
    bool operator!=(const ViscosityProgram &other) const { return !(*this == other); }
};

// How the page shows its values: the display units of the viscosity, shear stress,
// temperature and density kinds, the speed unit list's position and the decimal
// separator of the cell texts.
struct ViscosityDisplayUnits
{
    TConvType viscosity = 0;
    TConvType stress = 0;
    TConvType temperature = 0;
    TConvType density = 0;
    int speedUnit = 0; // 0 RPM, 1 1/S
    QChar decimalSeparator = QLatin1Char('.');
};

// Sizes and items of the page's lists that the file codes depend on.
namespace ViscosityLists {
constexpr int resultsScreenCount = 4;
constexpr int axisCount = 7;
constexpr int mathModelCount = 7;
constexpr int testAveragingCount = 2;
constexpr int dataColCount = 5;
constexpr int endTypeCount = 6;
constexpr int endOpCount = 5;
constexpr int qcTypeCount = 6;

constexpr int endTypeViscosity = 4;
constexpr int endTypeTemperature = 5;
constexpr int endOpRise = 4;
constexpr int qcShearStress = 0;
constexpr int qcTemperature = 1;
constexpr int qcViscosity = 4;
constexpr int qcNone = 5;

// Steps a program may hold: the averaging bit field is a signed 32-bit number, so a
// 32nd step's flag would land in its sign.
constexpr int maxSteps = 31;
} // namespace ViscosityLists
