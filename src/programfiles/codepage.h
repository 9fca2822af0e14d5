#pragma once

#include <QByteArray>
#include <QString>

// Program files are Windows-1252 text whatever the system's code page is, since the
// instrument reads them that way.

// Whether the code unit has a one-byte form that decodes back to itself. Code units
// above U+00FF never do here, even those Windows-1252 can hold (such as the euro
// sign), because the checksum has no table entry for them.
bool survivesProgramFileCodePage(char16_t codeUnit);

// "The character ... cannot be written to a program file.", naming the first code unit
// of the text that does not survive the code page (a surrogate pair as one character);
// empty when there is none.
QString unwritableCharacterError(const QString &text);

// The bytes of a text whose code units all survive the code page.
QByteArray encodeProgramFileText(const QString &text);

QString decodeProgramFileBytes(const QByteArray &bytes);
