#pragma once

#include "units/conversiontypes.h"

#include <QString>
#include <QtGlobal>

// The eight unit kinds the editor shows values in, and how they are set up at start.

// One unit kind: the unit program files hold it in, the unit it is shown in, and the
// limits and rounding that go with it.
struct UnitTypeRec
{
    TConvType Base = 0; // unit of the program files
    TConvType Curr = 0; // display unit
    QString Lbl;        // label of the display unit as set at start
    float BaseLo = 0;   // limits in the base unit
    float BaseHi = 0;
    float LoLim = 0; // the same limits in the display unit, computed at start
    float HiLim = 0;
    quint8 SigDigs = 0; // significant digits kept; 0: round to MaxDec decimals
    quint8 MaxDec = 0;  // most decimals kept
};

constexpr int numunits = 8;

// The unit kinds, 1 to numunits, as indexes of UnitTypes.
namespace UnitKind {
constexpr int viscosity = 1;
constexpr int speed = 2;
constexpr int torque = 3;
constexpr int shearStress = 4;
constexpr int shearRate = 5;
constexpr int temperature = 6;
constexpr int time = 7;
constexpr int density = 8;
} // namespace UnitKind

// Indexed by unit kind (UnitKind); index 0 is unused.
extern UnitTypeRec UnitTypes[numunits + 1];

// Start-up display units of the shear stress, temperature, time and density kinds,
// handed to SetupUnitTypes.
extern TConvType ss_units;
extern TConvType t_units;
extern TConvType ti_units;
extern TConvType dn_units;

// Fills UnitTypes; the display units of the shear stress, temperature, time and density
// kinds come from ss_units, t_units, ti_units and dn_units, which must be set first.
void SetupUnitTypes();

// Converts a value between the kind's base and display unit and rounds it to the kind's
// digits. The rounding power comes from the value before conversion.
float Conv(float value, const UnitTypeRec &UnitType, bool ToCurr);

// Number of digits left of the decimal point of |value|.
quint8 PlacesToLeft(float value);
