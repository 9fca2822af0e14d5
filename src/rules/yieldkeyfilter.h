#pragma once

#include <QChar>
#include <QString>

// The key filter of the yield page's number edits (speeds, temperature, yield limits).
// Typed keys and pasted or dropped text pass the same test; the caller first puts the
// locale's separator in place of the other one (asDecimalSeparator). Deleting is never
// tested.

// Most digits after the decimal separator.
inline constexpr int MAXNUMBEROFDIGITS = 2;

// Whether the character may be inserted at all: "-", a digit or the locale's separator.
bool isYieldNumberCharacter(QChar c);

// Whether a typed key is left to the edit untested: Backspace and the other control
// characters insert nothing themselves (Ctrl+A, C, X, V and Z select, copy, cut, paste and
// undo). Cutting and undoing are deletions, never tested; a paste passes
// yieldKeyFilterAccepts as the same paste from the context menu does.
bool yieldKeyInsertsNothing(QChar key);

// Whether an insertion of `inserted` that leaves the edit holding `resulting` is let
// through: every inserted character passes isYieldNumberCharacter, and the resulting
// text is a number with at most MAXNUMBEROFDIGITS characters after its first separator.
// Characters the edit already held are not tested again, as a typed key never tests them.
bool yieldKeyFilterAccepts(const QString &inserted, const QString &resulting);
