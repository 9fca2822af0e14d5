/*
 * Holds one separator for the whole process, "." until it is set or taken from the system; every
 * number text and check reads it through decimalSeparator().
 */
#include "numbers/decimalseparator.h"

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
    // A system decimal point that is not exactly one character falls back to ".".
    g_separator = point.size() == 1 ? point.at(0) : QLatin1Char('.');
}

QChar asDecimalSeparator(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',') ? decimalSeparator() : c;
}

QString zeroDecimalText()
{
    return QStringLiteral("0") + decimalSeparator() + QStringLiteral("00");
}
