/*
 * Works on a copy and turns every occurrence of the separator into a period.
 */
#include "programfiles/decimalperiod.h"

QString withDecimalPeriod(const QString &numericText, QChar separator)
{
    QString text = numericText;
    return text.replace(separator, QLatin1Char('.'));
}
