#pragma once

#include "programfiles/loadednumber.h"
#include "rules/stepchoices.h"
#include "units/conversiontypes.h"

#include <QChar>
#include <QString>
#include <QVector>

#include <optional>

// The viscosity page as the editor shows it: control and cell texts in the display
// units, and list positions. The program-text builder takes it and the stored-file
// parser gives it back, so a file the parser accepts is rebuilt from the same texts.

// One step row of the grid. Combo cells hold their item position (listPosition of a
// choice of rules/stepchoices.h; -1: no item); the step number is the row's place in the
// program.
struct ViscosityStepRow
{
    QString speed;             // in the shown speed unit
    QString temperature;       // set point in the shown unit; "---": none
    int dataCol = -1;          // DataCollection
    QString intTime;           // whole seconds
    QString collectPointAtEnd; // check cell: "1" or "0"
    QString avgTime;           // whole seconds
    QString density;           // in the shown density unit
    int endType = -1;          // EndCondition
    int endOp = -1;            // EndOperation
    QString endVal;
    QString endTolerance;
    QString maxDrop;
    QString stablePeriod; // whole seconds
    int qcType = -1;      // QcType
    QString qcLow;
    QString qcHigh;
    QString calcAvrg; // check cell: "0" leaves the step out of the test average

    // The converted numbers a load showed, by key: not part of what the page shows, so
    // not compared.
    LoadedNumbers loaded;

    bool operator==(const ViscosityStepRow &other) const;
    bool operator!=(const ViscosityStepRow &other) const { return !(*this == other); }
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
    int speedUnit = listPosition(SpeedUnit::Rpm);
    QChar decimalSeparator = QLatin1Char('.');

    bool operator==(const ViscosityDisplayUnits &other) const;
};

// The general controls of the viscosity page. Every list but the spindle's may be
// without a selection (-1).
struct ViscosityProgram
{
    int spindle = 0; // position in the spindle list: SpindleData entry spindle + 1
    QString instructions;
    QString resultsPath;
    bool useResultsPath = false;
    int resultsScreen = listPosition(ReportScreen::Graph);
    int xAxis = listPosition(GraphAxis::ShearRate);
    int yAxis = listPosition(GraphAxis::ShearRate);
    int mathModel = listPosition(MathModel::NoMathModel);
    int testAveraging = listPosition(TestAveraging::StepAverage);
    QVector<ViscosityStepRow> steps;

    // The units and the spindle (the speed in 1/S goes by its shear rate) under which the
    // steps' loaded numbers were shown; none when nothing was loaded. Not compared.
    struct LoadContext
    {
        ViscosityDisplayUnits units;
        int spindle = 0;
    };
    std::optional<LoadContext> loadedUnder;

    bool operator==(const ViscosityProgram &other) const;
    bool operator!=(const ViscosityProgram &other) const { return !(*this == other); }
};

// Sizes and items of the page's lists that the file codes depend on.
namespace ViscosityLists {
constexpr int resultsScreenCount = choiceCount<ReportScreen>;
constexpr int axisCount = choiceCount<GraphAxis>;
constexpr int mathModelCount = choiceCount<MathModel>;
constexpr int testAveragingCount = choiceCount<TestAveraging>;
constexpr int dataColCount = choiceCount<DataCollection>;
constexpr int endTypeCount = choiceCount<EndCondition>;
constexpr int endOpCount = choiceCount<EndOperation>;
constexpr int qcTypeCount = choiceCount<QcType>;

constexpr int endTypeViscosity = listPosition(EndCondition::Viscosity);
constexpr int endTypeTemperature = listPosition(EndCondition::Temperature);
constexpr int endOpRise = listPosition(EndOperation::Rise);
constexpr int qcShearStress = listPosition(QcType::ShearStress);
constexpr int qcTemperature = listPosition(QcType::Temperature);
constexpr int qcViscosity = listPosition(QcType::Viscosity);
constexpr int qcNone = listPosition(QcType::None);

// A graph axis is stored as its list position plus this.
constexpr int axisCodeOffset = 1;

// Steps a program may hold: the averaging bit field is a signed 32-bit number, so a
// 32nd step's flag would land in its sign.
constexpr int maxSteps = 31;
} // namespace ViscosityLists
