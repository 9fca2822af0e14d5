#include "programfiles/decimalperiod.h"

#include "numbers/decimalseparator.h"

QString withDecimalPeriod(const QString &numericText)
{
    QString text = numericText;
    return text.replace(decimalSeparator(), QLatin1Char('.'));
}
