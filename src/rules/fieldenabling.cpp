/*
 * Decides which step fields are open from the row's choices, the viscosity unit and the density
 * text. The QC type opens the QC limits first; then, under a kinematic unit, a missing density
 * closes each group that would need it and adds one message per closed group.
 */
#include "rules/fieldenabling.h"

#include "rules/stepdensity.h"
#include "units/viscosityconversion.h"

FieldEnabling fieldEnabling(const FieldEnablingContext &context)
{
    FieldEnabling enabling;
    switch (context.qcType) {
    case QcType::ShearStress:
    case QcType::Temperature:
    case QcType::Torque:
    case QcType::Viscosity:
        enabling.qcLow = enabling.qcHigh = true;
        break;
    default:
        break;
    }

    const bool endValueNeedsDensity = context.endCondition == EndCondition::Viscosity;
    const bool qcNeedsDensity = context.qcType == QcType::Viscosity;
    // For example, cSt with end condition Time and QC type Torque returns the QC-type defaults
    // without reading the density.
    if (!isKinematicViscosityUnit(context.viscosityUnit) ||
        !(endValueNeedsDensity || qcNeedsDensity))
        return enabling;
    // A usable density leaves every group as the QC type set it.
    if (densityInGramsPerCm3(context.densityText, context.densityUnit, context.separator))
        return enabling;

    const QString message = densityNeededMessage(context.viscosityUnit);
    if (endValueNeedsDensity) {
        enabling.endVal = enabling.endTolerance = false;
        enabling.densityMessages << message;
    }
    if (qcNeedsDensity) {
        enabling.qcLow = enabling.qcHigh = false;
        enabling.densityMessages << message;
    }
    return enabling;
}
