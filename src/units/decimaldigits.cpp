#include "units/decimaldigits.h"

#include <QtGlobal>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace {

void dropTrailingZeros(std::string &digits)
{
    const auto last = digits.find_last_not_of('0');
    digits.erase(last == std::string::npos ? 0 : last + 1);
}

} // namespace

DecimalDigits exactDecimalDigits(long double value)
{
    DecimalDigits number;
    if (value == 0)
        return number; // zero carries no sign
    number.negative = value < 0;
    value = std::fabs(value);

    // value = f × 2^e with a significand of `digits` bits, so it is a multiple of the
    // lowest set bit of f; each binary place below the point is one decimal place, so
    // printing that many decimals is exact. Values such as 12.5 need only a few.
    int binaryExponent = 0;
    const long double fraction = std::frexp(value, &binaryExponent);
    constexpr int significandBits = std::numeric_limits<long double>::digits;
    static_assert(significandBits <= 64, "the significand must fit in 64 bits");
    const auto significand = static_cast<unsigned long long>(std::ldexp(fraction, significandBits));
    const int unusedLowBits = significand == 0 ? 0 : __builtin_ctzll(significand);
    const int places = std::max(0, significandBits - unusedLowBits - binaryExponent);
    // to_chars ignores the C library's locale, which Qt sets from the system. The whole
    // part has at most one digit for every three of its bits, and one more.
    std::vector<char> text(size_t(places) + size_t(std::max(0, binaryExponent)) / 3 + 8);
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value,
                                            std::chars_format::fixed, places);
    Q_ASSERT(error == std::errc());
    const int size = int(end - text.data());
    const std::string printed(text.data(), size_t(size));
    const auto point = printed.find('.');
    const std::string whole = printed.substr(0, point);
    const std::string all = point == std::string::npos ? whole : whole + printed.substr(point + 1);
    const auto first = all.find_first_not_of('0');
    number.digits = all.substr(first);
    number.exponent = int(whole.size()) - int(first) - 1;
    dropTrailingZeros(number.digits);
    return number;
}

void roundHalfAwayFromZero(DecimalDigits &number, int lowestPlace)
{
    if (number.isZero())
        return;
    const int kept = number.exponent - lowestPlace + 1;
    if (kept >= int(number.digits.size()))
        return;
    if (kept < 0) {
        number.digits.clear();
    } else {
        // The expansion is exact, so the first dropped digit alone tells whether the
        // rest is at least half a unit of the last kept place.
        const bool up = number.digits[size_t(kept)] >= '5';
        number.digits.erase(size_t(kept));
        if (up) {
            while (!number.digits.empty() && number.digits.back() == '9')
                number.digits.pop_back();
            if (number.digits.empty()) {
                // All nines (or nothing) carried into a new leading digit.
                number.digits = "1";
                ++number.exponent;
            } else {
                ++number.digits.back();
            }
        }
        dropTrailingZeros(number.digits);
    }
    // A zero carries neither a sign nor the place of the digits it lost.
    if (number.isZero())
        number = DecimalDigits();
}

void roundTowardZero(DecimalDigits &number, int lowestPlace)
{
    const int kept = number.exponent - lowestPlace + 1;
    if (kept >= int(number.digits.size()))
        return;
    number.digits.erase(size_t(qMax(kept, 0)));
    dropTrailingZeros(number.digits);
    if (number.isZero())
        number = DecimalDigits();
}
