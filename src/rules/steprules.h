#pragma once

#include "numbers/decimalseparator.h"
#include "rules/fieldverdict.h"
#include "rules/stepchoices.h"
#include "units/conversiontypes.h"

#include <QChar>
#include <QString>

// The rules of the step panel's number fields, run when the operator leaves a field.
// Each is a pure function of the field's text and a context holding only what the rule
// reads; the handler builds the context from the controls and acts on the verdict.
//
// Values are typed in the displayed units (identifiers of the unit registry). A text
// that is no number raises ConversionError before any message (the handler's caller
// shows it in the standard error box; nothing is reset). Every number in a message or a
// reset text is written with the context's separator, which defaults to the locale's.
// A bound that a message names is accepted as it is written there.

struct SpeedContext
{
    InstrumentModel model = InstrumentModel::RH40;
    SpeedUnit unit = SpeedUnit::Rpm;
    // Shear rate per RPM of the selected spindle; read in 1/S only. Nothing is divided by
    // it: an SRC of 0 (never shown with 1/S) makes the limit 0.
    double spindleSrc = 0;
    QChar separator = decimalSeparator();
};

// No lower bound. In 1/S the text may have blanks at either end, and the limit is the
// spindle's SRC times the RPM limit, as the message writes it.
FieldVerdict speedRule(const QString &text, const SpeedContext &context);

struct TemperatureContext
{
    TConvType temperatureUnit = 0; // °C or °F
    QChar separator = decimalSeparator();
};

// Every verdict, refused or not, asks for the set point to be ticked.
FieldVerdict temperatureRule(const QString &text, const TemperatureContext &context);

struct DensityContext
{
    TConvType densityUnit = 0; // g/cm3 or kg/m3
    QChar separator = decimalSeparator();
};

FieldVerdict densityRule(const QString &text, const DensityContext &context);

// For the viscosity limits under a kinematic unit, the rules read the step's density from
// the density field (see stepdensity.h); without one they refuse with the density
// message and reset nothing.
struct EndValueContext
{
    EndCondition endCondition = EndCondition::Time;
    EndOperation operation = EndOperation::Equal;
    TConvType viscosityUnit = 0;
    TConvType temperatureUnit = 0;
    QString densityText; // read only for a kinematic viscosity unit
    TConvType densityUnit = 0;
    QChar separator = decimalSeparator();
};

FieldVerdict endValueRule(const QString &text, const EndValueContext &context);

struct EndToleranceContext
{
    EndCondition endCondition = EndCondition::Time;
    TConvType viscosityUnit = 0;
    TConvType temperatureUnit = 0;
    QString densityText; // read only for a kinematic viscosity unit
    TConvType densityUnit = 0;
    QChar separator = decimalSeparator();
};

FieldVerdict endToleranceRule(const QString &text, const EndToleranceContext &context);

struct QcLimitContext
{
    QcType qcType = QcType::None;
    TConvType viscosityUnit = 0;
    TConvType stressUnit = 0;
    TConvType temperatureUnit = 0;
    QString densityText; // read only for a kinematic viscosity unit
    TConvType densityUnit = 0;
    QChar separator = decimalSeparator();
};

// Leaving the low limit: first, whatever the QC type, the two limits are compared, and a
// high limit not above the low one is announced without a reset; then the range rule of
// the QC type runs on the low limit. Both texts are read before any message.
FieldVerdict qcLowRule(const QString &lowText, const QString &highText,
                       const QcLimitContext &context);

// The range of the QC type, the same for either limit.
FieldVerdict qcRangeRule(const QString &text, const QcLimitContext &context);

// Leaving the high limit: the range rule of the QC type only.
FieldVerdict qcHighRule(const QString &highText, const QcLimitContext &context);
