#include "programfiles/freetext.h"

#include "programfiles/codepage.h"

QString trimmedOfControls(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 0x20)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 0x20)
        --last;
    return text.mid(first, last - first);
}

QString onOneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '));
}

QString freeTextRefusal(const QString &fieldName, const QString &text)
{
    QString reason;
    if (text.contains(QLatin1String("CRC=")))
        reason = QStringLiteral("The text \"CRC=\" cannot be written to a program file.");
    else
        reason = unwritableCharacterError(text);
    if (reason.isEmpty())
        return reason;
    return QStringLiteral("%1 cannot be saved. %2").arg(fieldName, reason);
}
