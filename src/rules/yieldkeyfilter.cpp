/*
 * Tests one insertion into a yield number edit: each inserted character must be allowed, and the
 * resulting text must be a number with at most two decimals.
 */
#include "rules/yieldkeyfilter.h"

#include "numbers/decimalseparator.h"
#include "numbers/numbershape.h"
#include "numbers/strictnumbertests.h"

bool isYieldNumberCharacter(QChar c)
{
    return c == QLatin1Char('-') || isAsciiDigit(c) || c == decimalSeparator();
}

bool yieldKeyInsertsNothing(QChar key)
{
    return key.category() == QChar::Other_Control;
}

bool yieldKeyFilterAccepts(const QString &inserted, const QString &resulting)
{
    for (const QChar c : inserted) {
        if (!isYieldNumberCharacter(c))
            return false;
    }
    // A lone "-" and a second separator are no number.
    if (!StrIsReal(resulting))
        return false;
    const qsizetype separatorAt = resulting.indexOf(decimalSeparator());
    // For "1.234" the separator is at index 1, leaving 5 − 1 − 1 = 3 decimals, so it is refused. A
    // text with no separator passes.
    return separatorAt < 0 || resulting.size() - separatorAt - 1 <= MAXNUMBEROFDIGITS;
}
