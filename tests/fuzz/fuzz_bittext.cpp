// The flag-set texts IntToBin and BinToInt.
// Input: a value (4 bytes), a width (1 byte, -2 to 40), then a text (see fuzzText).
// Properties:
// - IntToBin writes exactly the width in "0" and "1", the lowest bits of a positive
//   value, zeros for zero and below; BinToInt reads it back as those bits;
// - BinToInt of any text is the number its last 32 characters give, "1" for a one and
//   anything else for a zero;
// - a text of up to 31 characters comes back through IntToBin at its own width, each
//   character that is no "1" as "0".

#include "support/fuzzinput.h"
#include "support/property.h"

#include "numbers/bittext.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const qint32 value = input.takeInt32();
    const qint32 width = qint32(input.takeByte() % 43) - 2;
    const QString text = input.restAsText();

    const QString bits = IntToBin(value, width);
    const QString where = QStringLiteral("IntToBin(%1, %2) = ").arg(value).arg(width) + shown(bits);
    FUZZ_REQUIRE(bits.size() == qMax(width, 0), where);
    for (qsizetype i = 0; i < bits.size(); ++i) {
        const int power = int(bits.size() - 1 - i);
        const bool one = value > 0 && power < 31 && ((quint32(value) >> power) & 1u);
        FUZZ_REQUIRE(bits.at(i) == (one ? QLatin1Char('1') : QLatin1Char('0')),
                     where + QStringLiteral(": bit %1").arg(power));
    }
    const quint32 kept = width >= 32 ? 0xFFFFFFFFu : (quint32(1) << qMax(width, 0)) - 1;
    const qint32 expectedBack = value > 0 ? qint32(quint32(value) & kept) : 0;
    FUZZ_REQUIRE(BinToInt(bits) == expectedBack,
                 where + QStringLiteral(" reads back as %1").arg(BinToInt(bits)));

    quint32 expected = 0;
    for (qsizetype i = qMax<qsizetype>(text.size() - 32, 0); i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('1'))
            expected |= quint32(1) << (text.size() - 1 - i);
    }
    const qint32 read = BinToInt(text);
    FUZZ_REQUIRE(read == qint32(expected),
                 QStringLiteral("BinToInt(") + shown(text) + QStringLiteral(") = %1").arg(read));
    if (text.size() <= 31) {
        QString normalized = text;
        for (QChar &c : normalized)
            c = c == QLatin1Char('1') ? QLatin1Char('1') : QLatin1Char('0');
        const QString back = IntToBin(read, qint32(text.size()));
        FUZZ_REQUIRE(back == normalized,
                     shown(text) + QStringLiteral(" came back as ") + shown(back));
    }
    return 0;
}
