#pragma once

#include <QStringList>

// Turns a FileDialogInfo filter, descriptions and patterns alternating and joined by
// "|" ("VSP Files (*.vsp)|*.vsp|YSP Files (*.ysp)|*.ysp"), into Qt's name filters, one
// per description, in the same order. Several patterns of one entry are separated by
// ";" there and by blanks in Qt. An extension pattern also matches the other letter
// case, so that a program file named in capitals is listed too: "*.VSP" becomes
// "*.VSP *.vsp". A pattern already named at the end of its description is not repeated
// there.
QStringList qtNameFilters(const QString &filter);
