#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

// The locale-aware conversions that the text routines stand on. Both are strict:
// no blanks, no group separators, no hexadecimal, no "inf" or "nan". A refused text
// raises ConversionError.

// [sign] digits [separator digits] [(e|E) [sign] digits], with the locale's decimal
// separator; at least one digit before or after the separator. Values beyond the
// range of a 64-bit real are refused.
long double textToReal(const QString &text);
// The same with the given decimal separator instead of the locale's.
long double textToReal(const QString &text, QChar separator);

// Whether textToReal accepts a text that reads as this value (to the nearest extended
// real): finite and below the largest 64-bit real plus half its last unit, from where
// a value would round to infinity as a 64-bit real.
bool isWithinRealRange(long double value);

// [sign] decimal digits within the 32-bit signed range.
qint32 textToInteger(const QString &text);
