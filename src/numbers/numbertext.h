#pragma once

#include "numbers/decimalseparator.h"

#include <QChar>
#include <QString>

// The two ways a real is written as text. Both round half away from zero from the
// value's exact decimal expansion and never write "-0". A value that textToReal can
// read is never written as a text it refuses: where rounding away from zero would carry
// it past the largest 64-bit real, it is rounded toward zero instead.

// General number text, for the program files and messages: at most 15 significant
// digits in the shortest form ("45.4545454545455", "10000", "0.4"); exponent form
// ("5E-5", "1.5E-7", "1E15") only when the rounded magnitude is below 0.0001 or from
// 10^15.
QString generalNumberText(long double value, QChar separator = decimalSeparator());

// Fixed text, for values read back from a program file: at most five significant
// digits and at most `decimals` decimals, written with exactly `decimals` decimals
// ("12.50", "1234.60", "0.00"); from 100000 on, the rounded value is written in
// exponent form with at least minExponentDigits digits of power ("1E06", "1.2346E05").
// A value that is kept multiplied by keptScale (a program file holds speeds × 100)
// rounds toward zero also where rounding away would carry the kept value out of range,
// so that the text can be kept again.
QString fixedText(long double value, int decimals, int minExponentDigits,
                  QChar separator = decimalSeparator(), long double keptScale = 1);

// Plain fixed text with exactly `decimals` decimals, as a "%0.2f" format writes it but
// rounded half away from zero and with the given separator: never an exponent, no
// thousands separator ("10000000000.00", "-148.0", "0.00").
QString plainFixedText(long double value, int decimals, QChar separator = decimalSeparator());
