#include "programfiles/framing.h"

#include "programfiles/codepage.h"
#include "programfiles/crc.h"
#include "programfiles/programfilesize.h"

#include <QList>

namespace {

// The whole character at position i, joining a surrogate pair, for the message.
QString characterAt(const QString &text, qsizetype i)
{
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return text.mid(i, 2);
    return text.mid(i, 1);
}

QString unrepresentableCharacter(const QString &text, qsizetype i)
{
    const QString character = characterAt(text, i);
    // A lone surrogate is named by its own code unit.
    const char32_t codePoint = character.size() == 2
                                   ? QChar::surrogateToUcs4(character.at(0), character.at(1))
                                   : char32_t(character.at(0).unicode());
    const QString hex =
        QString::number(uint(codePoint), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QStringLiteral("The character \"%1\" (U+%2) cannot be written to a program file.")
        .arg(character, hex);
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
    for (qsizetype i = 0; i < programText.size(); ++i) {
        if (!survivesProgramFileCodePage(programText.at(i).unicode()))
            return FramingResult::refused(unrepresentableCharacter(programText, i));
    }
    const QString content = programText + QStringLiteral("CRC=") +
                            QString::number(ComputeCRC(programText)) + QStringLiteral("\r\n");
    if (content.size() > MaxProgramFileSize)
        return FramingResult::refused(tooLarge);
    return FramingResult::framed(encodeProgramFileText(content));
}
