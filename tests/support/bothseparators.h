#pragma once

#include <QChar>
#include <QtTest>

// Adds a test row once for a period and once for a comma locale. The separator is the
// row's first column (add it as "separator"); fill streams the remaining columns.
template <typename Fill> void addRowUnderBothSeparators(const char *name, Fill fill)
{
    for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')})
        fill(QTest::addRow("%s [%c]", name, char(separator.unicode())) << separator);
}

// The text with its periods written with the given decimal separator.
inline QString withSeparator(QString text, QChar separator)
{
    return text.replace(QLatin1Char('.'), separator);
}
