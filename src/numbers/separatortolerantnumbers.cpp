/*
 * Reads loosely typed numbers. StrToReal drops plain spaces, swaps the first separator it finds
 * for the locale's and hands the text to textToReal. StrToWhole only drops spaces before
 * textToInteger. Refusals reach the caller as ConversionError from those readers.
 */
#include "numbers/separatortolerantnumbers.h"

#include "numbers/decimalseparator.h"
#include "numbers/numberconversion.h"

namespace {
const QChar blank(0x20); // only the plain space; tabs and other white space stay
}

QString DeleteCharFromStr(QChar inchar, QString instr)
{
    instr.remove(inchar, Qt::CaseSensitive);
    return instr;
}

QString Replace(QString InStr, const QString &SubStrOut, const QString &SubStrIn)
{
    if (SubStrOut.isEmpty())
        return InStr;
    const qsizetype at = InStr.indexOf(SubStrOut, 0, Qt::CaseSensitive);
    if (at >= 0)
        InStr.replace(at, SubStrOut.size(), SubStrIn);
    return InStr;
}

QString GetSeparator(const QString &instr)
{
    for (const QChar separator : sep_strs) {
        if (instr.contains(separator))
            return QString(separator);
    }
    return QString();
}

long double StrToReal(QString instr)
{
    instr = DeleteCharFromStr(blank, std::move(instr));
    const QString separator = GetSeparator(instr);
    // Only the first occurrence is replaced, so under a comma locale "1.234.5" becomes "1,234.5".
    // With no separator found, the empty SubStrOut leaves the text as it is.
    instr = Replace(std::move(instr), separator, QString(decimalSeparator()));
    return textToReal(instr);
}

qint32 StrToWhole(QString instr)
{
    return textToInteger(DeleteCharFromStr(blank, std::move(instr)));
}
