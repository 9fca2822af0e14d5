// SecToTime, a duration as hours, minutes and seconds.
// Input: the seconds (4 bytes). Properties, for 0 seconds and more: the text is hours,
// minutes and seconds joined by ":", each of at least two digits (the hours without a
// needless leading zero), minutes and seconds below 60, adding back up to the seconds
// given. Below 0, SecToTime only has to return.

#include "support/fuzzinput.h"
#include "support/property.h"

#include "units/durationtext.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const qint32 seconds = input.takeInt32();
    const QString text = SecToTime(seconds);
    if (seconds < 0)
        return 0;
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
    return 0;
}
