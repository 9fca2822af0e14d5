#pragma once

#include <QString>

class QWidget;
class WindowFixture;

// The ribbon switched to the yield page, as the operator's tab pick does.
void showYieldPage(WindowFixture &fixture);

// The operator selects an edit's whole text and types over it; "\b" is Backspace,
// "\x01" Home and "\x05" End.
void typeOver(QWidget *edit, const QString &keys);

// The text the loader hands a reader: the program text framed into file bytes whose
// checksum the loader has verified.
QString verifiedProgramText(const QString &programText);
