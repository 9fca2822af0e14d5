/*
 * Narrows long doubles to double or float and refuses, with a ConversionError, a NaN, an infinity,
 * or a finite value that the narrower type cannot hold.
 */
#include "units/realnarrowing.h"

#include "units/conversionerror.h"

#include <cmath>

namespace {

[[noreturn]] void refuse(long double value)
{
    throw ConversionError(std::isnan(value) ? QStringLiteral("Invalid floating point operation")
                                            : QStringLiteral("Floating point overflow"));
}

} // namespace

void requireFinite(long double value)
{
    if (!std::isfinite(value))
        refuse(value);
}

double toReal64(long double value)
{
    requireFinite(value);
    // Where long double is wider, a value such as 1e400L is finite yet narrows to infinity, which
    // the second test refuses.
    const double narrowed = double(value);
    if (!std::isfinite(narrowed))
        refuse(value);
    return narrowed;
}

float toReal32(long double value)
{
    requireFinite(value);
    const float narrowed = float(value);
    if (!std::isfinite(narrowed))
        refuse(value);
    return narrowed;
}
