#pragma once

#include <QString>

// The text without blanks and control characters (up to U+0020) at either end. Typed
// and stored values are read through it, so that a blank, tab or line end around a
// value never makes it unreadable.
QString trimmedOfControls(const QString &text);
