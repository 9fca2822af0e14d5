#pragma once

#include <string>

// A finite real as its decimal digits: value = ±d1.d2d3... × 10^exponent. Number texts
// are built from this so that they round exactly, half away from zero, rather than
// the way the C library's formatting rounds (half to even).
struct DecimalDigits
{
    bool negative = false;
    std::string digits; // no leading or trailing zeros; empty for zero
    int exponent = 0;   // power of ten of the first digit

    bool isZero() const { return digits.empty(); }
};

// The exact decimal expansion of a finite value.
DecimalDigits exactDecimalDigits(long double value);

// Rounds half away from zero to a multiple of 10^lowestPlace. A result of zero loses
// its sign.
void roundHalfAwayFromZero(DecimalDigits &number, int lowestPlace);

// Rounds toward zero to a multiple of 10^lowestPlace: the digits below it are dropped.
// A result of zero loses its sign.
void roundTowardZero(DecimalDigits &number, int lowestPlace);
