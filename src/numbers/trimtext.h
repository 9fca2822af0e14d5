#pragma once

#include <QString>

// The text without blanks and control characters (up to U+0020) at either end, the way
// the original run-time trimmed typed and stored values.
QString trimmedOfControls(const QString &text);
