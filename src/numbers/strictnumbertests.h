#pragma once

#include <QString>

// Whether a text, exactly as it stands, is a number. Neither raises.

// A 32-bit whole number; blanks are not removed.
bool IsStrANumber(const QString &S);

// A real with the locale's decimal separator; blanks are not removed and the other
// separator is not exchanged, so under a comma locale "2.5" is not a real.
bool StrIsReal(const QString &AString);
