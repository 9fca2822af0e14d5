/*
 * Both tests run the strict readers on the text as it stands and turn a ConversionError into
 * false; any other exception passes through.
 */
#include "numbers/strictnumbertests.h"

#include "numbers/conversionerror.h"
#include "numbers/numberconversion.h"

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
