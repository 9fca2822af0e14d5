#include "numbers/decimaldigits.h"

#include <QtAlgorithms>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

void dropTrailingZeros(std::string &digits)
{
    const auto last = digits.find_last_not_of('0');
    digits.erase(last == std::string::npos ? 0 : last + 1);
}

// An unsigned whole number of any size, as 32-bit limbs, lowest first: just what the
// exact expansion of a real needs, and far cheaper than printing 60 decimals.
class WholeNumber
{
public:
    explicit WholeNumber(quint64 value) : m_limbs{quint32(value), quint32(value >> 32)} { trim(); }

    void shiftLeft(int bits)
    {
        m_limbs.insert(m_limbs.begin(), size_t(bits / 32), 0u);
        multiplyBy(quint32(1) << (bits % 32));
    }

    void multiplyByPowerOfFive(int power)
    {
        constexpr int largestStep = 13; // 5^13 < 2^32
        for (; power >= largestStep; power -= largestStep)
            multiplyBy(1220703125u);
        quint32 rest = 1;
        for (; power > 0; --power)
            rest *= 5;
        multiplyBy(rest);
    }

    // The decimal digits, without leading zeros; empty never (the number is not 0).
    std::string decimalDigits() const
    {
        std::vector<quint32> rest = m_limbs;
        std::vector<quint32> groups; // of nine digits, lowest first
        while (!rest.empty()) {
            quint64 remainder = 0;
            for (size_t i = rest.size(); i-- > 0;) {
                const quint64 current = (remainder << 32) | rest[i];
                rest[i] = quint32(current / 1000000000u);
                remainder = current % 1000000000u;
            }
            groups.push_back(quint32(remainder));
            while (!rest.empty() && rest.back() == 0)
                rest.pop_back();
        }
        std::string digits = std::to_string(groups.back());
        for (size_t i = groups.size() - 1; i-- > 0;) {
            const std::string group = std::to_string(groups[i]);
            digits.append(9 - group.size(), '0');
            digits += group;
        }
        return digits;
    }

private:
    void multiplyBy(quint32 factor)
    {
        quint64 carry = 0;
        for (quint32 &limb : m_limbs) {
            const quint64 product = quint64(limb) * factor + carry;
            limb = quint32(product);
            carry = product >> 32;
        }
        if (carry)
            m_limbs.push_back(quint32(carry));
    }

    void trim()
    {
        while (!m_limbs.empty() && m_limbs.back() == 0)
            m_limbs.pop_back();
    }

    std::vector<quint32> m_limbs;
};

} // namespace

DecimalDigits exactDecimalDigits(long double value)
{
    DecimalDigits number;
    if (value == 0)
        return number; // zero carries no sign
    number.negative = value < 0;

    // value = significand × 2^binaryExponent exactly, the significand odd.
    int binaryExponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &binaryExponent);
    constexpr int significandBits = std::numeric_limits<long double>::digits;
    static_assert(significandBits <= 64, "the significand must fit in 64 bits");
    auto significand = static_cast<quint64>(std::ldexp(fraction, significandBits));
    binaryExponent -= significandBits;
    const int unusedLowBits = qCountTrailingZeroBits(significand);
    significand >>= unusedLowBits;
    binaryExponent += unusedLowBits;

    // A negative power of two is 5^k / 10^k: the digits are those of significand × 5^k,
    // the decimal point k places from their end.
    WholeNumber whole(significand);
    int decimalPlaces = 0;
    if (binaryExponent >= 0) {
        whole.shiftLeft(binaryExponent);
    } else {
        decimalPlaces = -binaryExponent;
        whole.multiplyByPowerOfFive(decimalPlaces);
    }
    number.digits = whole.decimalDigits();
    number.exponent = int(number.digits.size()) - 1 - decimalPlaces;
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
