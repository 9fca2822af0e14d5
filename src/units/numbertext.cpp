/*
 * Writes long doubles as text from their exact decimal expansion, rounded half away from zero at a
 * chosen place. The result is laid out either plainly or as digits with an E exponent, using the
 * given separator. Non-finite values give NAN, INF or -INF before any expansion. The three entry
 * points differ only in where they round and when they switch to the exponent form.
 */
#include "units/numbertext.h"

#include "units/decimaldigits.h"

#include <QtGlobal>

#include <cmath>

namespace {

const int generalSignificantDigits = 15;
const int fixedSignificantDigits = 5;

QString nonFiniteText(long double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

QString signText(const DecimalDigits &number)
{
    return number.negative ? QStringLiteral("-") : QString();
}

// The digit at place 10^place, "0" outside the significant digits.
QChar digitAt(const DecimalDigits &number, int place)
{
    // Digits "125" at exponent 1 stand for 12.5: place 1 is index 0 ('1'), place -1 is index 2
    // ('5'), and place -2 falls past the end and gives '0'.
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

QString exponentText(const DecimalDigits &number, int minExponentDigits, QChar separator)
{
    // Needs at least one digit; both callers handle zero before they reach this.
    QString text = signText(number) + QLatin1Char(number.digits.front());
    if (number.digits.size() > 1)
        text += separator +
                QString::fromLatin1(number.digits.data() + 1, qsizetype(number.digits.size() - 1));
    text += QLatin1Char('E');
    if (number.exponent < 0)
        text += QLatin1Char('-');
    text += QStringLiteral("%1").arg(std::abs(number.exponent), minExponentDigits, 10,
                                     QLatin1Char('0'));
    return text;
}

} // namespace

QString generalNumberText(long double value, QChar separator)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    DecimalDigits number = exactDecimalDigits(value);
    roundHalfAwayFromZero(number, number.exponent - (generalSignificantDigits - 1));
    if (number.isZero())
        return QStringLiteral("0");
    // Keeps fifteen significant digits; 0.00001 has exponent -5 and comes out as 1E-5.
    if (number.exponent < -4 || number.exponent >= generalSignificantDigits)
        return exponentText(number, 1, separator);
    return plainText(number, 0, separator);
}

QString fixedText(long double value, int decimals, int minExponentDigits, QChar separator)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    decimals = qMax(decimals, 0);
    DecimalDigits number = exactDecimalDigits(value);
    // Rounds to five significant digits or to the decimals, whichever keeps fewer, so 3.14159 with
    // 2 decimals gives 3.14. The exponent test comes after the rounding: 99999.7 with 0 decimals
    // rounds to 100000 and is written as 1E5 when minExponentDigits is 1.
    roundHalfAwayFromZero(number, qMax(number.exponent - (fixedSignificantDigits - 1), -decimals));
    // More than five digits before the separator.
    if (!number.isZero() && number.exponent >= fixedSignificantDigits)
        return exponentText(number, minExponentDigits, separator);
    return plainText(number, decimals, separator);
}

QString plainFixedText(long double value, int decimals, QChar separator)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    decimals = qMax(decimals, 0);
    DecimalDigits number = exactDecimalDigits(value);
    // Rounds at the last decimal only and never switches form: 2.5 with no decimals gives 3, and
    // -2.5 gives -3.
    roundHalfAwayFromZero(number, -decimals);
    return plainText(number, decimals, separator);
}
