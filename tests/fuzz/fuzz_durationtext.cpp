// Durations: SecToTime and SecToMinAndSec, and the duration cell's reader.
// Input: the seconds (4 bytes), the separator (1 byte), then a cell text (see
// fuzzText). Properties:
// - for 0 seconds and more, SecToTime gives hours, minutes and seconds joined by ":",
//   each of at least two digits (the hours without a needless leading zero), minutes
//   and seconds below 60, adding back up to the seconds given; below 0 it only has to
//   return;
// - SecToMinAndSec gives plain whole numbers, seconds above -60 and below 60, adding
//   back up to the seconds given, both of the sign of the seconds given;
// - readDurationCell agrees with independentReal rounded half to even: whole seconds
//   from 0 to 2^31 - 1, "negative" below -0.5, an error otherwise; splitIntoHours and
//   splitIntoMinutes of its seconds add back up to them;
// - durationCellWithin, with the seconds (0 and more) as the longest duration, agrees with
//   that reading (whole seconds up to the longest pass, beyond it fail, negative pass) and
//   passes a text without a digit "0" to "9"; and a digit text it passes has every start of it
//   pass, so that whatever a cell takes can be typed one character after another.

#include "support/fuzzinput.h"
#include "support/independent.h"
#include "support/property.h"

#include "numbers/decimalseparator.h"
#include "numbers/durationclocktext.h"
#include "numbers/numbershape.h"
#include "numbers/stepdurations.h"

#include <QStringList>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

// A text of decimal digits, with a "-" before it when allowed.
bool isWholeNumber(const QString &text, bool signAllowed)
{
    const QString digits = signAllowed && text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
    if (digits.isEmpty() || (digits.size() > 1 && digits.startsWith(QLatin1Char('0'))))
        return false;
    for (const QChar c : digits) {
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    }
    return true;
}

void checkSecToTime(qint32 seconds)
{
    const QString text = SecToTime(seconds);
    if (seconds < 0)
        return;
    const QString where = QStringLiteral("SecToTime(%1) = ").arg(seconds) + shown(text);
    const QStringList parts = text.split(QLatin1Char(':'));
    FUZZ_REQUIRE(parts.size() == 3, where);
    qint64 total = 0;
    for (int i = 0; i < 3; ++i) {
        const QString &part = parts.at(i);
        FUZZ_REQUIRE(part.size() >= 2, where);
        for (const QChar c : part)
            FUZZ_REQUIRE(c.unicode() >= '0' && c.unicode() <= '9', where);
        FUZZ_REQUIRE(i == 0 ? (part.size() == 2 || part.at(0) != QLatin1Char('0'))
                            : part.size() == 2,
                     where);
        const qint64 number = part.toLongLong();
        FUZZ_REQUIRE(i == 0 || number < 60, where);
        total = total * 60 + number;
    }
    FUZZ_REQUIRE(total == seconds, where + QStringLiteral(" adds up to %1").arg(total));
}

void checkSecToMinAndSec(qint32 seconds)
{
    const MinAndSecTexts texts = SecToMinAndSec(seconds);
    const QString where = QStringLiteral("SecToMinAndSec(%1) = ").arg(seconds) +
                          shown(texts.minutes) + QStringLiteral(", ") + shown(texts.seconds);
    FUZZ_REQUIRE(isWholeNumber(texts.minutes, true) && isWholeNumber(texts.seconds, true), where);
    const qint64 minutes = texts.minutes.toLongLong();
    const qint64 rest = texts.seconds.toLongLong();
    FUZZ_REQUIRE(rest > -60 && rest < 60 && minutes * 60 + rest == seconds, where);
    FUZZ_REQUIRE(seconds >= 0 ? minutes >= 0 && rest >= 0 : minutes <= 0 && rest <= 0, where);
}

void checkParts(const DurationParts &parts, qint32 seconds, bool withHours)
{
    const QString where = QStringLiteral("split %1: ").arg(seconds) + shown(parts.hours) +
                          QStringLiteral(":") + shown(parts.minutes) + QStringLiteral(":") +
                          shown(parts.seconds);
    qint64 total = 0;
    const QStringList texts = withHours ? QStringList{parts.hours, parts.minutes, parts.seconds}
                                        : QStringList{parts.minutes, parts.seconds};
    FUZZ_REQUIRE(withHours || parts.hours.isEmpty(), where);
    for (int i = 0; i < texts.size(); ++i) {
        const QString &text = texts.at(i);
        FUZZ_REQUIRE(text.size() >= 2, where);
        for (const QChar c : text)
            FUZZ_REQUIRE(c.unicode() >= '0' && c.unicode() <= '9', where);
        FUZZ_REQUIRE(i == 0 || text.toLongLong() < 60, where);
        total = total * 60 + text.toLongLong();
    }
    FUZZ_REQUIRE(total == seconds, where);
}

void checkWithin(const QString &text, const DurationCellReading &reading, qint32 longest)
{
    const bool within = durationCellWithin(text, longest);
    const QString where = QStringLiteral("durationCellWithin(") + shown(text) +
                          QStringLiteral(", %1) = %2").arg(longest).arg(within);
    const bool hasDigit = std::any_of(
        text.begin(), text.end(), [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; });
    if (!hasDigit || reading.negative)
        FUZZ_REQUIRE(within, where);
    else if (reading.error.isEmpty())
        FUZZ_REQUIRE(within == (reading.seconds <= longest), where);
    else if (independentReal(text, decimalSeparator()))
        FUZZ_REQUIRE(!within, where); // a number beyond 32 bits
    if (!within || !fitsNumberShape(text, NumberShape::UnsignedReal))
        return;
    for (qsizetype size = 0; size < text.size(); ++size)
        FUZZ_REQUIRE(durationCellWithin(text.left(size), longest),
                     where + QStringLiteral(", not its start ") + shown(text.left(size)));
}

void checkDurationCell(const QString &text, QChar separator, qint32 longest)
{
    setDecimalSeparator(separator);
    const DurationCellReading reading = readDurationCell(text);
    const QString where =
        QStringLiteral("readDurationCell(") + shown(text) + QStringLiteral(") under ") +
        QString(separator) +
        QStringLiteral(": %1 s, negative %2, error ").arg(reading.seconds).arg(reading.negative) +
        shown(reading.error);
    checkWithin(text, reading, longest);
    const std::optional<long double> value = independentReal(text, separator);
    if (!value) {
        FUZZ_REQUIRE(!reading.error.isEmpty() && !reading.negative && reading.seconds == 0, where);
        return;
    }
    std::fesetround(FE_TONEAREST);
    const long double rounded = std::nearbyint(*value);
    if (rounded < 0) {
        FUZZ_REQUIRE(reading.negative && reading.error.isEmpty() && reading.seconds == 0, where);
    } else if (rounded > std::numeric_limits<qint32>::max()) {
        FUZZ_REQUIRE(!reading.error.isEmpty() && !reading.negative && reading.seconds == 0, where);
    } else {
        FUZZ_REQUIRE(!reading.negative && reading.error.isEmpty() && reading.seconds == rounded,
                     where);
        checkParts(splitIntoHours(reading.seconds), reading.seconds, true);
        checkParts(splitIntoMinutes(reading.seconds), reading.seconds, false);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const qint32 seconds = input.takeInt32();
    const QChar separator = input.takeSeparator();
    checkSecToTime(seconds);
    checkSecToMinAndSec(seconds);
    checkDurationCell(input.restAsText(), separator, qMax(seconds, 0));
    return 0;
}
