#pragma once

#include <QString>
#include <QtGlobal>

// Per-step flag sets as texts of "0" and "1", most significant bit first: the last
// character is bit 0.

// Exactly `digits` characters; only the lowest `digits` bits of value are written.
// A value of 0 or below gives zeros only; digits of 0 or below give an empty text.
QString IntToBin(qint32 value, qint32 digits);

// Any character other than "1" counts as 0. Texts of more than 32 significant
// characters keep the lowest 32 bits; the 32nd bit is the sign bit.
qint32 BinToInt(const QString &Value);
