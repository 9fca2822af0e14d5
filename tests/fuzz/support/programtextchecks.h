#pragma once

#include <QString>

// Checks shared by the targets that handle program texts.

// The INI reader on a text agrees with IndependentIni: every key present, some keys
// in another letter case and some missing ones read the same as text and as whole
// numbers.
void checkIniReaderAgrees(const QString &programText);

// Framing the text either refuses it, naming the first character it cannot write (a CR
// or one without a byte of its own), or gives bytes, one per character and the checksum
// line, that the checksum test accepts with exactly the text.
void checkFramingRoundTrip(const QString &programText);
