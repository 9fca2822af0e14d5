/*
 * Checks typed text one character at a time against what the shape allows, reading the separator
 * at each call.
 */
#include "numbers/numbershape.h"

#include "numbers/decimalseparator.h"

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool fitsNumberShape(const QString &text, NumberShape shape)
{
    const bool signAllowed = shape == NumberShape::SignedReal;
    const bool separatorAllowed = shape != NumberShape::UnsignedWhole;
    const QChar separator = decimalSeparator();
    bool separatorSeen = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isAsciiDigit(c))
            continue;
        // A "-" counts only at index 0, so "5-" and "--" are refused.
        if (signAllowed && i == 0 && c == QLatin1Char('-'))
            continue;
        // separatorSeen lets only the first separator through, so "1.2.3" is refused.
        if (separatorAllowed && !separatorSeen && c == separator) {
            separatorSeen = true;
            continue;
        }
        return false;
    }
    return true;
}
