#include "numbers/numbertext.h"

#include "numbers/decimaldigits.h"
#include "numbers/numberconversion.h"

#include <QtGlobal>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

const int generalSignificantDigits = 15;

QString nonFiniteText(long double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// The value that a text of these digits reads as, found the way textToReal finds it;
// infinity beyond the range of an extended real.
long double readBackValue(const DecimalDigits &number)
{
    if (number.isZero())
        return 0;
    std::string text = number.negative ? "-" : "";
    text += number.digits.front();
    if (number.digits.size() > 1)
        text += '.' + number.digits.substr(1);
    text += 'e' + std::to_string(number.exponent);
    long double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() && number.exponent > 0)
        return number.negative ? -std::numeric_limits<long double>::infinity()
                               : std::numeric_limits<long double>::infinity();
    return value;
}

// Rounds half away from zero to a multiple of 10^lowestPlace, or toward zero where
// rounding away would leave the range that textToReal reads, for the text or for its
// value kept × keptScale, while the value lies in that range.
void roundForText(DecimalDigits &number, int lowestPlace, long double value,
                  long double keptScale = 1)
{
    DecimalDigits rounded = number;
    roundHalfAwayFromZero(rounded, lowestPlace);
    const long double text = readBackValue(rounded);
    if (isWithinRealRange(value) &&
        !(isWithinRealRange(text) && isWithinRealRange(text * keptScale)))
        roundTowardZero(number, lowestPlace);
    else
        number = std::move(rounded);
}

// Below 0.0001 or from 10^15, once rounded.
bool isExponentForm(const DecimalDigits &number)
{
    return number.exponent < -4 || number.exponent >= generalSignificantDigits;
}

QString signText(const DecimalDigits &number)
{
    return number.negative ? QStringLiteral("-") : QString();
}

// The digit at place 10^place, "0" outside the significant digits.
QChar digitAt(const DecimalDigits &number, int place)
{
    const int index = number.exponent - place;
    if (index < 0 || index >= int(number.digits.size()))
        return QLatin1Char('0');
    return QLatin1Char(number.digits[size_t(index)]);
}

// Plain decimal notation with at least `decimals` decimals and no rounding.
QString plainText(const DecimalDigits &number, int decimals, QChar separator)
{
    QString text = signText(number);
    for (int place = qMax(number.exponent, 0); place >= 0; --place)
        text += digitAt(number, place);
    const int lastPlace = number.exponent - int(number.digits.size()) + 1;
    const int places = qMax(decimals, -lastPlace);
    if (places > 0) {
        text += separator;
        for (int place = -1; place >= -places; --place)
            text += digitAt(number, place);
    }
    return text;
}

QString exponentText(const DecimalDigits &number, QChar separator)
{
    QString text = signText(number) + QLatin1Char(number.digits.front());
    if (number.digits.size() > 1)
        text += separator +
                QString::fromLatin1(number.digits.data() + 1, qsizetype(number.digits.size() - 1));
    text += QLatin1Char('E');
    if (number.exponent < 0)
        text += QLatin1Char('-');
    text += QString::number(std::abs(number.exponent));
    return text;
}

} // namespace

QString generalNumberText(long double value, QChar separator)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    DecimalDigits number = exactDecimalDigits(value);
    roundForText(number, number.exponent - (generalSignificantDigits - 1), value);
    if (number.isZero())
        return QStringLiteral("0");
    if (isExponentForm(number))
        return exponentText(number, separator);
    return plainText(number, 0, separator);
}

QString loadedNumberText(long double value, int minDecimals, QChar separator, long double keptScale)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    DecimalDigits number = exactDecimalDigits(value);
    roundForText(number, number.exponent - (generalSignificantDigits - 1), value, keptScale);
    if (!number.isZero() && isExponentForm(number))
        return exponentText(number, separator);
    return plainText(number, qMax(minDecimals, 0), separator);
}

QString plainFixedText(long double value, int decimals, QChar separator)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    decimals = qMax(decimals, 0);
    DecimalDigits number = exactDecimalDigits(value);
    roundHalfAwayFromZero(number, -decimals);
    return plainText(number, decimals, separator);
}
