#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <QtGlobal>

// Text routines for numbers that were typed or stored with either decimal separator.

// The decimal separators GetSeparator recognises, in the order it looks for them.
inline constexpr QStringView sep_strs = u".,";

// instr without any occurrence of inchar (exact code-unit match).
QString DeleteCharFromStr(QChar inchar, QString instr);

// InStr with the first occurrence of SubStrOut replaced by SubStrIn; unchanged when
// SubStrOut is empty or absent.
QString Replace(QString InStr, const QString &SubStrOut, const QString &SubStrIn);

// "." when instr holds a period anywhere, else "," when it holds a comma, else "".
QString GetSeparator(const QString &instr);

// Reads a real written with either separator and with blanks anywhere: the blanks go,
// the first found separator becomes the locale's. Raises ConversionError when refused.
long double StrToReal(QString instr);

// Reads a 32-bit whole number with blanks anywhere. Raises ConversionError when refused.
qint32 StrToWhole(QString instr);
