#pragma once

#include "programfiles/yieldpage.h"

// The yield page as the window shows it right after start, under a period locale.
inline YieldPage yieldStartPage()
{
    YieldPage page;
    page.spindleItem = 47; // QY-71
    page.xAxis = 6;
    page.yAxis = 7;
    page.runSpeed = page.preShearSpeed = page.zeroSpeed = QStringLiteral("0.00");
    page.temperature = QStringLiteral("0.00");
    page.preShearMinutes = page.waitMinutes = QStringLiteral("0");
    page.preShearSeconds = page.waitSeconds = QStringLiteral("00");
    page.torqueReduction = QStringLiteral("0.00");
    page.yieldLimitLow = page.yieldLimitHigh = QStringLiteral("0.00");
    page.instructions = QStringLiteral("Instruction");
    return page;
}
