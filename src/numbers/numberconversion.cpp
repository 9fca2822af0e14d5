/*
 * Reads number texts strictly. A real is checked character by character and rewritten as ASCII
 * with a period, read by std::from_chars into a long double, and then held to the range of a
 * 64-bit real. A whole number is built digit by digit in 64 bits. Each refusal throws a
 * ConversionError that quotes the text.
 */
#include "numbers/numberconversion.h"

#include "numbers/conversionerror.h"
#include "numbers/decimalseparator.h"
#include "numbers/numbershape.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// The refused text as the message quotes it: a whole file's tail would make a box no
// one can read.
QString quoted(const QString &text)
{
    // A text of 41 characters or more is cut to its first 40 characters, followed by "...".
    const int longest = 40;
    return text.size() > longest ? text.left(longest) + QStringLiteral("...") : text;
}

[[noreturn]] void refuseReal(const QString &text)
{
    throw ConversionError(QStringLiteral("\"%1\" is not a valid number.").arg(quoted(text)));
}

[[noreturn]] void refuseInteger(const QString &text)
{
    throw ConversionError(QStringLiteral("\"%1\" is not a valid whole number.").arg(quoted(text)));
}

// From here on a value rounds to infinity as a 64-bit real: DBL_MAX and half its last unit.
const long double doubleOverflowThreshold = std::ldexp(2.0L - std::ldexp(1.0L, -53), 1023);

// Checks the shape of a real and returns it in plain ASCII with a period.
std::string asciiReal(const QString &text, QChar separator)
{
    std::string ascii;
    int i = 0;
    const int n = text.size();
    // Copies the run of ASCII digits that starts at pos, moves pos past it, and returns how many
    // digits there were.
    auto digitsFrom = [&](int &pos) {
        const int start = pos;
        while (pos < n && isAsciiDigit(text.at(pos)))
            ascii.push_back(char(text.at(pos++).unicode()));
        return pos - start;
    };
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ascii.push_back(char(text.at(i++).unicode()));
    int digits = digitsFrom(i);
    // Whatever the separator is, it is written as '.' for from_chars; a separator with no digit on
    // either side is refused below.
    if (i < n && text.at(i) == separator) {
        ascii.push_back('.');
        ++i;
        digits += digitsFrom(i);
    }
    if (digits == 0)
        refuseReal(text);
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        ascii.push_back('e');
        ++i;
        if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
            ascii.push_back(char(text.at(i++).unicode()));
        if (digitsFrom(i) == 0)
            refuseReal(text);
    }
    // Anything left over, such as a blank or a second separator, refuses the text.
    if (i != n)
        refuseReal(text);
    return ascii;
}

} // namespace

long double textToReal(const QString &text)
{
    return textToReal(text, decimalSeparator());
}

long double textToReal(const QString &text, QChar separator)
{
    const std::string ascii = asciiReal(text, separator);
    // from_chars takes no leading '+'.
    const char *first = ascii.data() + (ascii.front() == '+' ? 1 : 0);
    const char *last = ascii.data() + ascii.size();
    long double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // A text beyond the range of a long double makes from_chars report an error, and the range
    // check refuses values a 64-bit real cannot hold: "1e308" passes, while "2e308" is refused.
    if (error != std::errc() || end != last || !isWithinRealRange(value))
        refuseReal(text);
    return value;
}

bool isWithinRealRange(long double value)
{
    return std::isfinite(value) && std::fabs(value) < doubleOverflowThreshold;
}

qint32 textToInteger(const QString &text)
{
    const int n = text.size();
    int i = 0;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        negative = text.at(i++) == QLatin1Char('-');
    // An empty text or a bare sign is refused.
    if (i == n)
        refuseInteger(text);
    qint64 magnitude = 0;
    for (; i < n; ++i) {
        if (!isAsciiDigit(text.at(i)))
            refuseInteger(text);
        magnitude = magnitude * 10 + (text.at(i).unicode() - '0');
        // Checking after each digit keeps the accumulator from overflowing on a long text:
        // 2147483648 passes here and is refused below unless it is negative.
        if (magnitude > qint64(1) << 31)
            refuseInteger(text);
    }
    const qint64 value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<qint32>::max())
        refuseInteger(text);
    return qint32(value);
}
