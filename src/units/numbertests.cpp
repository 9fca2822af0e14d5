/*
 * Tests text by trying the conversion: a ConversionError means no, while any other exception
 * passes on to the caller.
 */
#include "units/numbertests.h"

#include "units/conversionerror.h"
#include "units/numberconversion.h"

bool IsStrANumber(const QString &S)
{
    try {
        textToInteger(S);
        return true;
    } catch (const ConversionError &) {
        return false;
    }
}

bool StrIsReal(const QString &AString)
{
    try {
        textToReal(AString);
        return true;
    } catch (const ConversionError &) {
        return false;
    }
}
