#pragma once

#include "numbers/decimalseparator.h"
#include "units/conversiontypes.h"

#include <QChar>
#include <QString>

#include <optional>

// The step's density as the kinematic viscosity units use it: the density field's text,
// without blanks and control characters at either end (as the program writer reads it),
// read with the separator and converted from the displayed density unit to g/cm3.
// Nothing when the text is no number or the density is not above 0: a kinematic
// viscosity has no dynamic counterpart then. Never raises for the text; a unit outside
// the density family raises ConversionError.
std::optional<double> densityInGramsPerCm3(const QString &text, TConvType densityUnit,
                                           QChar separator = decimalSeparator());

// The message for a kinematic viscosity unit on a step without a density, with its
// trailing blank: "Density have to be greater than 0 in order to use cSt units ".
QString densityNeededMessage(TConvType viscosityUnit);
