/*
 * Builds the zero text anew on each call from decimalSeparator().
 */
#include "zerotext.h"

#include "units/decimalseparator.h"

QString zeroDecimalText()
{
    return QStringLiteral("0") + decimalSeparator() + QStringLiteral("00");
}
