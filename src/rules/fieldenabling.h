#pragma once

#include "numbers/decimalseparator.h"
#include "rules/stepchoices.h"
#include "units/conversiontypes.h"

#include <QChar>
#include <QString>
#include <QStringList>

// Which of the step panel's end value and QC limit fields the operator may enter. One
// routine decides, so that the viscosity unit, end condition and QC type handlers, the
// row load and a change of the density all agree:
// - the QC limits are open for the QC types Shear Stress, Temperature, Torque and
//   Viscosity, closed for Time, None and an index outside the list;
// - under a kinematic viscosity unit (cSt, mm²/s), a step without a density (a density
//   field that is no number, or not above 0) closes the end value and its tolerance for
//   the end condition Viscosity and the QC limits for the QC type Viscosity: no rule can
//   judge a value typed there.
struct FieldEnablingContext
{
    EndCondition endCondition = EndCondition::Time;
    QcType qcType = QcType::None;
    TConvType viscosityUnit = 0;
    QString densityText; // the step's density, read as stepdensity.h reads it
    TConvType densityUnit = 0;
    QChar separator = decimalSeparator();
};

struct FieldEnabling
{
    bool endVal = true;
    bool endTolerance = true;
    bool qcLow = false;
    bool qcHigh = false;
    // One density message for each group closed for want of a density: the end value's
    // first, then the QC limits'. Only the viscosity unit handler shows them.
    QStringList densityMessages;
};

FieldEnabling fieldEnabling(const FieldEnablingContext &context);
