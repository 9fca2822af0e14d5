#pragma once

#include "numbers/conversionerror.h"
#include "rules/fieldverdict.h"

#include <QChar>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// A rule's outcome as one text, so that a table row compares messages, their order, the
// reset and a conversion error in one go: "accepted"; or the messages, one a line,
// followed by "reset: <text>" or "no reset"; or "error: <message>".
template <typename Rule> QString verdictText(Rule rule)
{
    try {
        const FieldVerdict verdict = rule();
        if (verdict.accepted())
            return QStringLiteral("accepted");
        QStringList lines = verdict.messages;
        lines << (verdict.resetText ? QStringLiteral("reset: ") + *verdict.resetText
                                    : QStringLiteral("no reset"));
        return lines.join(QLatin1Char('\n'));
    } catch (const ConversionError &error) {
        return QStringLiteral("error: ") + error.message();
    }
}

inline QString accepted()
{
    return QStringLiteral("accepted");
}

inline QString refused(const QString &messages, const QString &reset)
{
    return messages + QStringLiteral("\nreset: ") + reset;
}

inline QString refusedWithoutReset(const QString &messages)
{
    return messages + QStringLiteral("\nno reset");
}

inline QString notANumber(const QString &text)
{
    return QStringLiteral("error: \"%1\" is not a valid number.").arg(text);
}

// Expected texts are written with a period for the decimal separator: a period between
// two digits becomes the row's separator. "\." stays a period under either separator
// (texts that name 9.9 literally).
inline QString localised(QString text, QChar separator)
{
    static const QRegularExpression decimalPoint(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
    text.replace(decimalPoint, QString(separator));
    return text.replace(QStringLiteral("\\."), QStringLiteral("."));
}

inline QChar otherSeparator(QChar separator)
{
    return separator == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
}
