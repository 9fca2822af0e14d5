#include "numbers/realnarrowing.h"

#include "numbers/conversionerror.h"

#include <cmath>

namespace {

[[noreturn]] void refuse(long double value)
{
    throw ConversionError(std::isnan(value) ? QStringLiteral("Invalid floating point operation")
                                            : QStringLiteral("Floating point overflow"));
}

// The value stored as Real; a finite value beyond the range of Real is an overflow.
template <typename Real> Real narrowedTo(long double value)
{
    requireFinite(value);
    const Real narrowed = Real(value);
    if (!std::isfinite(narrowed))
        refuse(value);
    return narrowed;
}

} // namespace

void requireFinite(long double value)
{
    if (!std::isfinite(value))
        refuse(value);
}

double toReal64(long double value)
{
    return narrowedTo<double>(value);
}

float toReal32(long double value)
{
    return narrowedTo<float>(value);
}
