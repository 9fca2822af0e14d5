/*
 * Rounds a double half away from zero into a 64-bit integer. A result that does not fit raises
 * ConversionError quoting the value at 17 significant digits.
 */
#include "numbers/wholenumberrounding.h"

#include "numbers/conversionerror.h"

#include <cmath>

qint64 RoundToInt(double value)
{
    const long double whole = std::trunc(value >= 0 ? value + 0.5L : value - 0.5L);
    // 2^63 is exact in long double; -2^63 itself still fits.
    const long double limit = 9223372036854775808.0L;
    // Casting 2^63 or more to qint64 would be undefined, so it is refused first.
    if (!std::isfinite(whole) || whole >= limit || whole < -limit)
        throw ConversionError(
            QStringLiteral("%1 cannot be rounded to a whole number.").arg(value, 0, 'g', 17));
    return qint64(whole);
}
