/*
 * Splits a count of whole seconds into clock parts by integer division and writes each part as
 * decimal text.
 */
#include "numbers/durationclocktext.h"

namespace {

QString twoDigits(qint32 part)
{
    const QString text = QString::number(part);
    return part <= 9 ? QLatin1Char('0') + text : text;
}

} // namespace

QString SecToTime(qint32 Sec)
{
    const qint32 hours = Sec / 3600;
    // Minutes left once whole hours are taken: 3725 gives 1 hour, then 62 - 60 = 2 minutes, and
    // 3725 - 3720 = 5 seconds.
    const qint32 minutes = Sec / 60 - 60 * hours;
    const qint32 seconds = Sec - (3600 * hours + 60 * minutes);
    return twoDigits(hours) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(':') +
           twoDigits(seconds);
}

MinAndSecTexts SecToMinAndSec(qint32 Sec)
{
    const qint32 minutes = Sec / 60;
    const qint32 seconds = Sec - 60 * minutes;
    return {QString::number(minutes), QString::number(seconds)};
}
