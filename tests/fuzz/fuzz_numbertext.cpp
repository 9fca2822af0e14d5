// General number text, loaded number text and plain fixed text of any finite double.
// Input: the double (8 bytes), decimals (1 byte, -2 to 29), the scale the loaded value is
// kept at (1 byte: odd 100, even 1), the separator (1 byte). Properties, under that
// separator:
// - general text reads back through the project's own conversion (textToReal) within
//   half a unit of its 15th significant digit; only where rounding away from zero would
//   pass the largest double is it rounded toward zero instead, by less than one unit;
// - general text has at most 15 significant digits and no trailing zero after the
//   separator; neither writes "-0";
// - loaded text kept at scale 1 reads back as exactly the general text's number, takes
//   the exponent form exactly where general text does, and otherwise has at least the
//   decimals asked for; kept at 100, it reads back within one unit of its 15th
//   significant digit and stays within range once multiplied, where the value does;
// - plain fixed text has no exponent, exactly the decimals asked for, and reads back
//   within half a unit of its last decimal.
// Infinities and NaN give "INF", "-INF" and "NAN".

#include "support/fuzzinput.h"
#include "support/independent.h"
#include "support/property.h"

#include "numbers/conversionerror.h"
#include "numbers/decimalseparator.h"
#include "numbers/numberconversion.h"
#include "numbers/numbertext.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

// What a number text shows, read by its characters.
struct TextShape
{
    QString digits;      // every digit of the mantissa, in order
    int wholeDigits = 0; // digits before the separator
    int decimals = 0;    // digits after the separator
    int exponent = 0;    // the power after "E", 0 without one
    bool exponentForm = false;
    int exponentDigits = 0;

    // The power of ten of the first non-zero digit; nothing for zero.
    std::optional<int> lead() const
    {
        for (int i = 0; i < digits.size(); ++i) {
            if (digits.at(i) != QLatin1Char('0'))
                return exponent + wholeDigits - 1 - i;
        }
        return std::nullopt;
    }
    int significantDigits() const
    {
        QString significant = digits;
        while (significant.startsWith(QLatin1Char('0')))
            significant.remove(0, 1);
        while (significant.endsWith(QLatin1Char('0')))
            significant.chop(1);
        return int(significant.size());
    }
};

TextShape shapeOf(const QString &text, QChar separator)
{
    TextShape shape;
    bool afterSeparator = false;
    qsizetype i = 0;
    for (; i < text.size() && text.at(i) != QLatin1Char('E'); ++i) {
        const QChar c = text.at(i);
        if (c == separator) {
            afterSeparator = true;
        } else if (c.unicode() >= '0' && c.unicode() <= '9') {
            shape.digits += c;
            ++(afterSeparator ? shape.decimals : shape.wholeDigits);
        }
    }
    if (i < text.size()) {
        shape.exponentForm = true;
        QString power = text.mid(i + 1);
        shape.exponent = power.toInt();
        shape.exponentDigits = int(power.remove(QLatin1Char('-')).size());
    }
    return shape;
}

// The text reads back through textToReal within half a unit of its last significant
// digit, or, rounded toward zero at the top of the range, within one unit.
void checkReadsBack(const QString &kind, const QString &text, double value, int unitPower)
{
    const QString where = kind + QStringLiteral(" ") + shown(text) + QStringLiteral(" of ") +
                          QString::number(value, 'g', 17);
    long double read = 0;
    try {
        read = textToReal(text);
    } catch (const ConversionError &error) {
        propertyFailed(__FILE__, __LINE__, "textToReal(text) accepts it",
                       where + QStringLiteral(": ") + error.message());
    }
    FUZZ_REQUIRE(!text.startsWith(QLatin1Char('-')) || read != 0, where + QStringLiteral(": -0"));
    const long double exact = value;
    const long double unit = std::pow(10.0L, unitPower);
    const long double error = std::fabs(read - exact);
    // textToReal reads to the nearest extended real: allow for that last bit, and for
    // the pow that made the unit.
    const long double slack = std::fabs(read) * std::ldexp(1.0L, -62) + unit * 1e-15L;
    if (error <= unit / 2 + slack)
        return;
    const bool towardZero = std::fabs(read) <= std::fabs(exact) && error < unit + slack &&
                            std::fabs(read) + unit >= largestRealBound() - slack;
    FUZZ_REQUIRE(towardZero, where + QStringLiteral(": read back as ") +
                                 QString::number(double(read), 'g', 17) +
                                 QStringLiteral(", unit 1E%1").arg(unitPower));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const double value = input.takeDouble();
    const int decimals = int(input.takeByte() % 32) - 2;
    const long double keptScale = input.takeByte() % 2 ? 100 : 1;
    const QChar separator = input.takeSeparator();
    setDecimalSeparator(separator);

    const QString general = generalNumberText(value, separator);
    const QString loaded = loadedNumberText(value, decimals, separator, keptScale);
    FUZZ_REQUIRE(generalNumberText(value) == general, shown(general));
    FUZZ_REQUIRE(loadedNumberText(value, decimals, decimalSeparator(), keptScale) == loaded,
                 shown(loaded));
    if (!std::isfinite(value)) {
        const QString expected = std::isnan(value) ? QStringLiteral("NAN")
                                 : value < 0       ? QStringLiteral("-INF")
                                                   : QStringLiteral("INF");
        FUZZ_REQUIRE(general == expected && loaded == expected, shown(general) + shown(loaded));
        return 0;
    }

    const TextShape g = shapeOf(general, separator);
    FUZZ_REQUIRE(g.significantDigits() <= 15, shown(general));
    FUZZ_REQUIRE(g.decimals == 0 || !general
                                         .left(general.indexOf(QLatin1Char('E')) < 0
                                                   ? general.size()
                                                   : general.indexOf(QLatin1Char('E')))
                                         .endsWith(QLatin1Char('0')),
                 shown(general) + QStringLiteral(": trailing zero after the separator"));
    checkReadsBack(QStringLiteral("general"), general, value, g.lead().value_or(0) - 14);

    const TextShape l = shapeOf(loaded, separator);
    FUZZ_REQUIRE(l.significantDigits() <= 15, shown(loaded));
    if (l.exponentForm)
        FUZZ_REQUIRE(g.exponentForm, shown(loaded) + QStringLiteral(" against ") + shown(general));
    else
        FUZZ_REQUIRE(l.decimals >= qMax(decimals, 0) && (!g.exponentForm || value == 0),
                     shown(loaded) + QStringLiteral(", %1 decimals").arg(decimals));
    if (keptScale == 1) {
        FUZZ_REQUIRE(textToReal(loaded) == textToReal(general),
                     shown(loaded) + QStringLiteral(" against ") + shown(general));
    } else {
        const long double read = textToReal(loaded);
        const long double unit = std::pow(10.0L, l.lead().value_or(0) - 14);
        FUZZ_REQUIRE(std::fabs(read - value) <= unit * (1 + 1e-12L), shown(loaded));
        if (isWithinRealRange(value * keptScale))
            FUZZ_REQUIRE(isWithinRealRange(read * keptScale), shown(loaded));
    }

    const QString plain = plainFixedText(value, decimals, separator);
    FUZZ_REQUIRE(plainFixedText(value, decimals) == plain, shown(plain));
    const TextShape p = shapeOf(plain, separator);
    FUZZ_REQUIRE(!p.exponentForm && p.decimals == qMax(decimals, 0),
                 shown(plain) + QStringLiteral(", %1 decimals").arg(decimals));
    checkReadsBack(QStringLiteral("plain fixed"), plain, value, -qMax(decimals, 0));
    return 0;
}
