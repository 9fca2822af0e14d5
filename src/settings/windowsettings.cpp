/*
 * Saves and loads the editor window's settings through a RegIniSettings store: two folders as
 * text, then instrument, test page and five display units as integers, each under its RVSections
 * section. Loading checks every integer against the values its setting can take and falls back to
 * a default, so a damaged or hand-edited store still yields a usable window.
 */
#include "settings/windowsettings.h"

#include "editor/instrumentcode.h"

namespace {

const QString &directories = RVSections[0];
const QString &instrumentSection = RVSections[1];
const QString &testSection = RVSections[2];
const QString &unitsSection = RVSections[3];

constexpr qint16 defaultInstrument = InstrumentCode::rh40;
constexpr int defaultTestPage = 1; // the yield page

// Ties a unit list to its stored key and to the number of choices it offers. A loaded index from 0
// to itemCount - 1 is kept and any other becomes 0, so a stored Viscosity 7 gives 0 while 5
// stands.
struct StoredUnit
{
    DisplayUnitList list;
    const QString &ident;
    int itemCount;
};

// In the order they are saved and applied.
const StoredUnit storedUnits[] = {
    {DisplayUnitList::Speed, lastUnitsInUse[0], 2},
    {DisplayUnitList::Temperature, lastUnitsInUse[1], 2},
    {DisplayUnitList::Density, lastUnitsInUse[4], 2},
    {DisplayUnitList::Viscosity, lastUnitsInUse[2], 6},
    {DisplayUnitList::Stress, lastUnitsInUse[3], 3},
};

int readInteger(RegIniSettings &store, const QString &section, const QString &ident,
                int defaultValue)
{
    // A failed read gives the empty value, which counts as 0.
    return store.ReadIniSettings(rvInteger, section, ident, defaultValue).toInt();
}

} // namespace

void SaveSettingsToReg(RegIniSettings &store, const SettingsTarget &target)
{
    store.SaveIniSettings(rvText, directories, UserDirParamIds[0], target.saveFolder());
    store.SaveIniSettings(rvText, directories, UserDirParamIds[1], target.loadFolder());
    store.SaveIniSettings(rvInteger, instrumentSection, instrumentInUse,
                          int(target.instrumentModel()));
    store.SaveIniSettings(rvInteger, testSection, lastTestInUse, target.activeTestPage());
    for (const StoredUnit &unit : storedUnits)
        store.SaveIniSettings(rvInteger, unitsSection, unit.ident, target.unitIndex(unit.list));
}

void LoadSettingsFromReg(RegIniSettings &store, SettingsTarget &target)
{
    target.setSaveFolder(
        store.ReadIniSettings(rvText, directories, UserDirParamIds[0], QString()).toString());
    target.setLoadFolder(
        store.ReadIniSettings(rvText, directories, UserDirParamIds[1], QString()).toString());

    const int model = readInteger(store, instrumentSection, instrumentInUse, defaultInstrument);
    // Only the two known instrument codes pass; any other stored number becomes rh40.
    const bool known = model == InstrumentCode::rh40 || model == InstrumentCode::rh20;
    target.setInstrumentModel(known ? qint16(model) : defaultInstrument);

    const int page = readInteger(store, testSection, lastTestInUse, defaultTestPage);
    // Pages 0 and 1 are the only ones kept; a stored 2 or -1 gives the yield page.
    target.setActiveTestPage(page == 0 || page == 1 ? page : defaultTestPage);

    for (const StoredUnit &unit : storedUnits) {
        const int index = readInteger(store, unitsSection, unit.ident, 0);
        target.applyUnitIndex(unit.list, index >= 0 && index < unit.itemCount ? index : 0);
    }
}
