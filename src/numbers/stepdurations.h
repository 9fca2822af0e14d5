#pragma once

#include <QString>
#include <QtGlobal>

// Durations in whole seconds as the step grid's cells and the time edit groups hold them.

// A duration cell of the step grid read as whole seconds: the text as a real with the
// locale's decimal separator, rounded half to even ("2.5" gives 2, "3.5" gives 4).
struct DurationCellReading
{
    qint32 seconds = 0; // 0 when the text is negative or no duration
    bool negative = false;
    // Why the text is no duration (no number, or beyond 32 bits); empty otherwise.
    QString error;
};

DurationCellReading readDurationCell(const QString &text);

// A duration shown in a time edit group: each part at least two digits wide.
struct DurationParts
{
    QString hours;
    QString minutes;
    QString seconds;
};

// Hours, minutes below 60 and seconds below 60; hours keep all their digits.
DurationParts splitIntoHours(qint32 seconds);
// Minutes (all of them) and seconds below 60, for the groups without an hours edit.
DurationParts splitIntoMinutes(qint32 seconds);

// The longest duration a time edit group shows: two-digit hours (when it has them), the
// group's limit on the minutes and 59 seconds. (true, 59) gives 359999 (99:59:59).
constexpr qint32 longestGroupDuration(bool withHours, int minutesLimit)
{
    return (withHours ? 99 * 3600 : 0) + minutesLimit * 60 + 59;
}

// Whether a duration in seconds, rounded as a duration cell is read, stays within the
// longest duration its group shows. A negative one passes: not this check's to refuse.
bool durationWithin(long double seconds, qint32 longestSeconds);

// Whether a duration cell's text stays within the longest duration its group shows, read
// as readDurationCell reads it. A negative text, and one without a digit "0" to "9"
// (nothing typed yet, a lone sign or separator), pass: they are not this check's to
// refuse. Any other text that is no number, a number beyond the largest real among them,
// is refused.
bool durationCellWithin(const QString &text, qint32 longestSeconds);
