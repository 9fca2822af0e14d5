// General number text, fixed text and plain fixed text of any finite double.
// Input: the double (8 bytes), decimals (1 byte, -2 to 29), the least number of exponent
// digits (1 byte, 0 to 4), the separator (1 byte). Properties, under that separator:
// - the text reads back through the project's own conversion (textToReal) within half a
//   unit of its last significant digit (the 15th for general text; the fifth, or the last
//   decimal asked for, for fixed text); only where rounding away from zero would pass
//   the largest double is it rounded toward zero instead, by less than one unit;
// - general text has at most 15 significant digits and no trailing zero after the
//   separator; fixed text has at most five significant digits and, in plain form,
//   exactly the decimals asked for; neither writes "-0";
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
    const int minExponentDigits = input.takeByte() % 5;
    const QChar separator = input.takeSeparator();
    setDecimalSeparator(separator);

    const QString general = generalNumberText(value, separator);
    const QString fixed = fixedText(value, decimals, minExponentDigits, separator);
    FUZZ_REQUIRE(generalNumberText(value) == general, shown(general));
    FUZZ_REQUIRE(fixedText(value, decimals, minExponentDigits) == fixed, shown(fixed));
    if (!std::isfinite(value)) {
        const QString expected = std::isnan(value) ? QStringLiteral("NAN")
                                 : value < 0       ? QStringLiteral("-INF")
                                                   : QStringLiteral("INF");
        FUZZ_REQUIRE(general == expected && fixed == expected, shown(general) + shown(fixed));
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

    const TextShape f = shapeOf(fixed, separator);
    FUZZ_REQUIRE(f.significantDigits() <= 5, shown(fixed));
    if (f.exponentForm)
        FUZZ_REQUIRE(f.exponentDigits >= minExponentDigits && f.exponent >= 5,
                     shown(fixed) + QStringLiteral(", %1 exponent digits").arg(minExponentDigits));
    else
        FUZZ_REQUIRE(f.decimals == qMax(decimals, 0),
                     shown(fixed) + QStringLiteral(", %1 decimals").arg(decimals));
    const int fixedUnit = f.lead() ? qMax(*f.lead() - 4, -qMax(decimals, 0)) : -qMax(decimals, 0);
    checkReadsBack(QStringLiteral("fixed"), fixed, value, fixedUnit);

    const QString plain = plainFixedText(value, decimals, separator);
    FUZZ_REQUIRE(plainFixedText(value, decimals) == plain, shown(plain));
    const TextShape p = shapeOf(plain, separator);
    FUZZ_REQUIRE(!p.exponentForm && p.decimals == qMax(decimals, 0),
                 shown(plain) + QStringLiteral(", %1 decimals").arg(decimals));
    checkReadsBack(QStringLiteral("plain fixed"), plain, value, -qMax(decimals, 0));
    return 0;
}
