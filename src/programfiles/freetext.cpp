/*
 * Prepares free texts for a program file. onOneLine flattens line breaks. freeTextRefusal reports
 * a "CRC=" key first, else the first character the code page cannot carry, prefixed with the field
 * name.
 */
#include "programfiles/freetext.h"

#include "programfiles/codepage.h"

QString onOneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '));
}

QString checksumKeyReason(const QString &text)
{
    if (!text.contains(QLatin1String("CRC=")))
        return QString();
    return QStringLiteral("The text \"CRC=\" cannot be written to a program file.");
}

QString freeTextRefusal(const QString &fieldName, const QString &text)
{
    QString reason = checksumKeyReason(text);
    if (reason.isEmpty())
        reason = unwritableCharacterError(text);
    if (reason.isEmpty())
        return reason;
    return QStringLiteral("%1 cannot be saved. %2").arg(fieldName, reason);
}
