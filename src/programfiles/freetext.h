#pragma once

#include "numbers/trimtext.h"

#include <QString>

// Free texts (instructions, results folder) stand in a program file as one key's value.

// The text on one line: every LF, then every CR, becomes one blank, so a CR LF line break
// becomes two blanks.
QString onOneLine(QString text);

// "The text "CRC=" cannot be written to a program file." when the text holds "CRC=", the
// checksum line's key: a reader taking the first one would lose the rest of the file.
// Empty otherwise.
QString checksumKeyReason(const QString &text);

// Why the free text of the named field cannot be written into a program file, naming the
// field: it holds "CRC=" or a character the file cannot carry. Empty when it can be
// written.
QString freeTextRefusal(const QString &fieldName, const QString &text);
