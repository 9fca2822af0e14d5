#pragma once

#include "units/conversiontypes.h"

#include <QString>

// The unit-conversion registry. Units (types) are grouped in families; a value is
// converted by taking it to its family's common unit and from there to the target unit.
// Identifiers are handed out at registration and carry no meaning beyond that; 0 is
// never handed out. Refusals raise ConversionError.

// Converts a value of one unit to or from its family's common unit.
using ConversionFunction = double (*)(double);

// Refused when a family of that description is already registered.
TConvFamily RegisterConversionFamily(const QString &description);

// A unit whose value times factor is its value in the common unit. Refused when the
// family already holds a unit of that description.
TConvType RegisterConversionType(TConvFamily family, const QString &description, double factor);

// A unit related to the common unit by a pair of functions.
TConvType RegisterConversionType(TConvFamily family, const QString &description,
                                 ConversionFunction toCommon, ConversionFunction fromCommon);

// Refused when the two units are not of one family (or either is unknown).
double Convert(double value, TConvType from, TConvType to);

// The unit's description; empty for an identifier that is not registered.
QString ConvTypeToDescription(TConvType type);

// Removes the family and all its units; an unknown family is ignored.
void UnregisterConversionFamily(TConvFamily family);
