#pragma once

#include "numbers/conversionerror.h"

#include <QString>

// The message of the ConversionError the action raises, or "<not refused>" when it
// raises none; a wrong message and a missing refusal both show in the comparison.
template <typename Action> QString refusal(Action action)
{
    try {
        action();
    } catch (const ConversionError &error) {
        return error.message();
    }
    return QStringLiteral("<not refused>");
}
