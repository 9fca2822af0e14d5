#pragma once

#include <QString>

// Program files carry numbers with a period whatever the locale, while free texts keep
// their commas. Turns the locale's decimal separator in the text of a number (a grid
// cell or an edit as the operator sees it) into a period.
QString withDecimalPeriod(const QString &numericText);
