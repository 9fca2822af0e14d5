#include "programfiles/framing.h"

#include "programfiles/codepage.h"
#include "programfiles/crc.h"
#include "programfiles/programfilesize.h"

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
    const QString unwritable = unwritableCharacterError(programText);
    if (!unwritable.isEmpty())
        return FramingResult::refused(unwritable);
    const QString content = programText + QStringLiteral("CRC=") +
                            QString::number(ComputeCRC(programText)) + QStringLiteral("\r\n");
    if (content.size() > MaxProgramFileSize)
        return FramingResult::refused(tooLarge);
    return FramingResult::framed(encodeProgramFileText(content));
}
