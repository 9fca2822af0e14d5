#pragma once

#include <QString>
#include <QtGlobal>

// Durations in whole seconds written as a clock shows them: hours, minutes and seconds
// joined by ":", or minutes and seconds apart for two edits.

// A duration of Sec >= 0 seconds as hours, minutes and seconds joined by ":", each at
// least two digits wide; hours have no upper bound (360000 gives "100:00:00").
QString SecToTime(qint32 Sec);

// A duration split for a minutes and a seconds edit, in decimal without leading zeros
// (125 gives "2" and "5"). Minutes are truncated toward zero, so for a negative Sec the
// seconds, and the minutes unless they are 0, come out negative.
struct MinAndSecTexts
{
    QString minutes;
    QString seconds;
};
MinAndSecTexts SecToMinAndSec(qint32 Sec);
