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

// Loaded number text, for values read back from a program file: the digits of the
// general number text (at most 15 significant, shortest form, exponent form only where
// that text uses it), in plain form with at least minDecimals decimals ("1.00",
// "12.345", "25.25", "123456.00"), so that the text reads back as the general number
// text does. A value that is kept multiplied by keptScale (a program file holds speeds
// × 100) rounds toward zero also where rounding away would carry the kept value out of
// range, so that the text can be kept again.
QString loadedNumberText(long double value, int minDecimals, QChar separator = decimalSeparator(),
                         long double keptScale = 1);

// Plain fixed text with exactly `decimals` decimals, as a "%0.2f" format writes it but
// rounded half away from zero and with the given separator: never an exponent, no
// thousands separator ("10000000000.00", "-148.0", "0.00").
QString plainFixedText(long double value, int decimals, QChar separator = decimalSeparator());
