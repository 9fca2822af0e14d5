#pragma once

#include "numbers/decimalseparator.h"

#include <QChar>
#include <QString>

// Program files carry numbers with a period whatever the locale, while free texts keep
// their commas. Turns the decimal separator in the text of a number (a grid cell or an
// edit as the operator sees it) into a period: the locale's, or the one the page's
// texts were written with.
QString withDecimalPeriod(const QString &numericText, QChar separator = decimalSeparator());
