#pragma once

#include "programfiles/loadednumber.h"
#include "units/conversiontypes.h"

#include <QString>

// The yield test as its page shows it: list positions, check states and the texts of
// the edits, numbers with the locale's decimal separator in the display units. The
// writer builds a program text from it and the reader gives one back.
struct YieldPage
{
    int spindleItem = 0;   // item of the yield spindle list, standing for SpindleData[item + 1]
    int immersionMark = 0; // 0 "Primary", 1 "Secondary"
    int resultsScreen = 0; // positions in the three report lists, 0 to 20
    int xAxis = 0;
    int yAxis = 0;

    QString runSpeed; // RPM
    QString preShearSpeed;
    QString zeroSpeed;

    bool useSetPoint = false;
    QString temperature; // Temperature1, in the displayed temperature unit

    QString preShearMinutes; // PSmin, PSsec
    QString preShearSeconds;
    QString waitMinutes; // WTmin, WTSec
    QString waitSeconds;

    QString torqueReduction; // percent

    QString yieldLimitLow; // in the displayed shear-stress unit
    QString yieldLimitHigh;

    QString instructions; // the memo's text, line breaks included
    QString resultsPath;
    bool useResultsPath = false;

    // The yield limits and the set point as a load showed them, with the file's values,
    // and the units they were shown in; no numbers when nothing was loaded.
    struct LoadedValues
    {
        LoadedNumbers numbers;
        TConvType stressUnit = 0;
        TConvType temperatureUnit = 0;
    };
    LoadedValues loaded;
};

// The display units the page's numbers are shown in, and whether the speed list shows
// 1/S, in which the page cannot be saved.
struct YieldFileContext
{
    TConvType stressUnit = 0;
    TConvType temperatureUnit = 0;
    bool speedIn1PerS = false;
};
