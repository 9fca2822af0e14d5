#include "programfiles/framing.h"

#include "programfiles/codepage.h"
#include "programfiles/crc.h"
#include "programfiles/programfilesize.h"

namespace {

// The loader reads every CR LF as LF, so a text holding a CR could be framed into a file
// whose checksum no longer matches what is loaded. The writers turn CR and LF in free
// texts into blanks before framing; this is the last guard. The CR is named rather
// than quoted, since it shows as nothing in a message box.
const QString carriageReturnRefusal = QStringLiteral(
    "The character CR (carriage return, U+000D) cannot be written to a program file: "
    "a program file's lines end at LF alone.");

// The refusal for the first character that cannot be written, a CR or one without a
// byte of its own; empty when there is none.
QString firstUnwritableCharacterError(const QString &programText)
{
    const qsizetype carriageReturn = programText.indexOf(QLatin1Char('\r'));
    if (carriageReturn < 0)
        return unwritableCharacterError(programText);
    const QString before = unwritableCharacterError(programText.left(carriageReturn));
    return before.isEmpty() ? carriageReturnRefusal : before;
}

} // namespace

FramingResult FramingResult::framed(QByteArray fileBytes)
{
    FramingResult result;
    result.m_framed = true;
    result.m_fileBytes = std::move(fileBytes);
    return result;
}

FramingResult FramingResult::refused(QString error)
{
    FramingResult result;
    result.m_error = std::move(error);
    return result;
}

FramingResult frameProgramText(const QString &programText)
{
    const QString tooLarge =
        QStringLiteral("The program is too large to be written to a program file.");
    // Every character takes one byte, so a text this long can never fit.
    if (programText.size() > MaxProgramFileSize)
        return FramingResult::refused(tooLarge);
    const QString unwritable = firstUnwritableCharacterError(programText);
    if (!unwritable.isEmpty())
        return FramingResult::refused(unwritable);
    const QString content = programText + QStringLiteral("CRC=") +
                            QString::number(ComputeCRC(programText)) + QStringLiteral("\r\n");
    if (content.size() > MaxProgramFileSize)
        return FramingResult::refused(tooLarge);
    return FramingResult::framed(encodeProgramFileText(content));
}
