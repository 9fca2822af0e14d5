#pragma once

#include "numbers/decimalseparator.h"
#include "rules/stepchoices.h"
#include "units/conversiontypes.h"

#include <QChar>
#include <QString>
#include <QVector>

#include <optional>

// The checks a step's values pass while the viscosity program is being saved. They
// differ from the field rules in their bounds, messages and resets. A failed check is
// reported and the save goes on writing the value as the grid holds it.
//
// Each check takes the value as the writer reads it from its cell (a number in the
// displayed unit) and gives its findings in the order they are shown. A conversion that
// the registry refuses, and a QC high limit that is no number, raise ConversionError
// before any finding; the save then ends with "Error Saving Test!".

// The step panel field that a finding sends the operator to.
enum class PresaveField
{
    None, // the message box only: no select-cell handler, no focus change
    Speed,
    Temperature,
    Density,
    EndVal,
    QCLow,
};

// One message, in an information box. Unless the field is None, the window then runs the
// select-cell handler for the tested cell, sets the reset text into the field if there is
// one, and gives the field the focus.
struct PresaveFinding
{
    QString message;
    PresaveField field = PresaveField::None;
    std::optional<QString> resetText; // the density's "1.00"; the grid cell keeps its value
};

using PresaveFindings = QVector<PresaveFinding>;

// What the checks read besides the value: the page's display and the row's choices. The
// end condition and QC type are the row's item positions; one without a check (or no
// item, -1) gives no finding.
struct PresaveContext
{
    InstrumentModel model = InstrumentModel::RH40;
    SpeedUnit speedUnit = SpeedUnit::Rpm;
    double spindleSrc = 0; // of the selected spindle; read in 1/S only
    TConvType temperatureUnit = 0;
    TConvType densityUnit = 0;
    EndCondition endCondition = EndCondition::Time;
    QcType qcType = QcType::None;
    QString qcHighText; // the row's QCHigh cell
    QChar separator = decimalSeparator();
};

// Column SPEED: not negative, then the limit of the model in the shown speed unit; at
// most one finding.
PresaveFindings presaveSpeedCheck(double speed, const PresaveContext &context);

// Column Temperature, a set point (the writer skips "---"): -100 to 300 °C; -200 °C
// itself passes, it means no set point.
PresaveFindings presaveTemperatureCheck(double setPoint, const PresaveContext &context);

// Column Density: 0 to 9.999 g/cm3; a failure resets the panel's field to "1.00".
PresaveFindings presaveDensityCheck(double density, const PresaveContext &context);

// Column EndVal, by the row's end condition. A temperature end value has no -200
// exception.
PresaveFindings presaveEndValueCheck(double endValue, const PresaveContext &context);

// The QC limits, with the trimmed QCLow cell as the value (the writer skips QC type
// "None"): first the order of the two limits, then the range of the QC type; up to
// three findings.
PresaveFindings presaveQcLimitCheck(double low, const PresaveContext &context);
