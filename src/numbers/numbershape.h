#pragma once

#include <QString>

// The shapes a number may take while it is typed, with the locale's decimal separator
// (decimalSeparator()).
enum class NumberShape
{
    SignedReal,    // "-12.5": a "-" in front, digits, one separator
    UnsignedReal,  // "12.5"
    UnsignedWhole, // "125"
};

// "0" to "9": the only digits a number is typed with; other scripts' digits are not.
bool isAsciiDigit(QChar c);

// True when the text could still become a number of the shape: ASCII digits, at most one
// decimal separator, a "-" only in front. What is not typed yet is not missing: "", "-",
// "." and "-." fit a signed real, "5." and ".5" an unsigned one. The other separator is no
// separator; exchange it first (asDecimalSeparator).
bool fitsNumberShape(const QString &text, NumberShape shape);
