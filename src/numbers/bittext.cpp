#include "numbers/bittext.h"

QString IntToBin(qint32 value, qint32 digits)
{
    QString text(qMax(digits, 0), QLatin1Char('0'));
    if (value <= 0)
        return text;
    // Unsigned, so the shift is a logical one; the loop stops at the first position.
    quint32 bits = quint32(value);
    for (qsizetype position = text.size() - 1; bits != 0 && position >= 0; --position) {
        if (bits & 1u)
            text[position] = QLatin1Char('1');
        bits >>= 1;
    }
    return text;
}

qint32 BinToInt(const QString &Value)
{
    // Shifting an unsigned accumulator keeps the lowest 32 bits of any longer text.
    quint32 result = 0;
    for (const QChar c : Value)
        result = (result << 1) | (c == QLatin1Char('1') ? 1u : 0u);
    return qint32(result);
}
