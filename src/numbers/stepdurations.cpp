/*
 * Reads duration cells as whole seconds and splits seconds into zero-padded parts for the time
 * edit groups. readDurationCell and durationCellWithin both read through textToReal and round with
 * nearbyint, so the range check and the reading agree on what a cell holds.
 */
#include "numbers/stepdurations.h"

#include "numbers/conversionerror.h"
#include "numbers/numberconversion.h"
#include "numbers/numbershape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QString atLeastTwoDigits(qint32 part)
{
    return QString::number(part).rightJustified(2, QLatin1Char('0'));
}

} // namespace

DurationCellReading readDurationCell(const QString &text)
{
    DurationCellReading reading;
    long double value = 0;
    try {
        value = textToReal(text);
    } catch (const ConversionError &error) {
        reading.error = error.message();
        return reading;
    }
    // Under the default mode "-0.4" rounds to -0, which is not below zero, so it reads as 0
    // seconds rather than as negative.
    const long double rounded = std::nearbyint(value); // the default mode: half to even
    if (rounded < 0) {
        reading.negative = true;
        return reading;
    }
    if (rounded > std::numeric_limits<qint32>::max()) {
        // Only the first 40 characters of the text are quoted in the message.
        reading.error = QStringLiteral("\"%1\" is not a valid duration.").arg(text.left(40));
        return reading;
    }
    reading.seconds = qint32(rounded);
    return reading;
}

DurationParts splitIntoHours(qint32 seconds)
{
    // 3725 gives "01", "02", "05"; 400000 gives "111", "06", "40", since hours are never capped.
    return {atLeastTwoDigits(seconds / 3600), atLeastTwoDigits(seconds / 60 % 60),
            atLeastTwoDigits(seconds % 60)};
}

DurationParts splitIntoMinutes(qint32 seconds)
{
    return {QString(), atLeastTwoDigits(seconds / 60), atLeastTwoDigits(seconds % 60)};
}

bool durationWithin(long double seconds, qint32 longestSeconds)
{
    return std::nearbyint(seconds) <= longestSeconds;
}

bool durationCellWithin(const QString &text, qint32 longestSeconds)
{
    long double value = 0;
    try {
        value = textToReal(text);
    } catch (const ConversionError &) {
        // With a digit it is a number beyond the largest real (or none at all).
        return std::none_of(text.begin(), text.end(), isAsciiDigit);
    }
    return durationWithin(value, longestSeconds);
}
