#pragma once

#include <QString>
#include <QtGlobal>

// The five display-unit lists whose selected index is stored.
enum class DisplayUnitList
{
    Speed,       // SPDUnitCmbBox: RPM, 1/S
    Temperature, // TempUnitCmbBox: °C, °F
    Density,     // DensityUnitCmbBox: g/cm3, Kg/m3
    Viscosity,   // ViscUnitCmbBox: cP, P, mPa·s, Pa·s, cSt, mm²/s
    Stress,      // StressUnitCmbBox: dyne/cm², N/m², Pa
};

// What the stored settings are read from at close and applied to at start. The main
// window implements it over its controls and the shared editor state.
class SettingsTarget
{
public:
    virtual ~SettingsTarget() = default;

    virtual QString saveFolder() const = 0; // SaveFolder
    virtual void setSaveFolder(const QString &folder) = 0;
    virtual QString loadFolder() const = 0; // LoadFolder
    virtual void setLoadFolder(const QString &folder) = 0;
    virtual qint16 instrumentModel() const = 0; // instrument
    virtual void setInstrumentModel(qint16 model) = 0;

    // Active page of AdvToolBarPager1 (0 viscosity, 1 yield). Setting another page than
    // the one shown runs the pager's change handler; setting the same one runs nothing.
    virtual int activeTestPage() const = 0;
    virtual void setActiveTestPage(int page) = 0;

    // Selected index of a unit list. Applying one runs that list's item-selected
    // handler with the index, as if the operator had picked it.
    virtual int unitIndex(DisplayUnitList list) const = 0;
    virtual void applyUnitIndex(DisplayUnitList list, int index) = 0;
};
