#pragma once

#include "settings/reginisettings.h"
#include "settings/settingstarget.h"

// Writes the nine settings at close: both folders, instrument, test page, then the
// units Speed, Temperature, Density, Viscosity, Stress. Each write stands alone.
void SaveSettingsToReg(RegIniSettings &store, const SettingsTarget &target);

// Reads the nine settings at start in the same order, applying each before the next
// is read. A stored value outside its meaning is taken as the setting's default.
void LoadSettingsFromReg(RegIniSettings &store, SettingsTarget &target);
