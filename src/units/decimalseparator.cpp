/*
 * Holds one process-wide decimal separator, "." until set, and withLocaleSeparator uses it to turn
 * the other of "." and "," into it.
 */
#include "units/decimalseparator.h"

#include <QLocale>

namespace {
QChar g_separator = QLatin1Char('.');
}

QChar decimalSeparator()
{
    return g_separator;
}

void setDecimalSeparator(QChar separator)
{
    g_separator = separator;
}

void takeDecimalSeparatorFromSystem()
{
    const QString point = QLocale::system().decimalPoint();
    // A system decimal point of more than one character, or of none, falls back to ".".
    g_separator = point.size() == 1 ? point.at(0) : QLatin1Char('.');
}

QString withLocaleSeparator(QString text)
{
    const QChar separator = decimalSeparator();
    if (separator == QLatin1Char('.'))
        return text.replace(QLatin1Char(','), separator);
    if (separator == QLatin1Char(','))
        return text.replace(QLatin1Char('.'), separator);
    return text;
}
