/*
 * Checks a program file before it is parsed. The size bound comes first; then the bytes are
 * decoded as Windows-1252 and their line ends made uniform. Last, the number after the last "CRC="
 * is compared with ComputeCRC of the text before it. The result carries either that verified text
 * or the refusal message.
 */
#include "programfiles/checksumtest.h"

#include "numbers/numberconversion.h"
#include "numbers/trimtext.h"
#include "programfiles/codepage.h"
#include "programfiles/crc.h"
#include "programfiles/programfilesize.h"

namespace {

const QString Corrupted = QStringLiteral("The file is corrupted and cannot be loaded.");
const QString NoChecksum =
    QStringLiteral("The file you are trying to load does not contain a checksum.\n"
                   "The file cannot be loaded.");

// Lines end at LF or CR LF; every line, the last one included, is followed by one LF.
// A CR that is not followed by LF stays in the text.
QString joinedLines(QString text)
{
    // "A\r\nB" becomes "A\nB\n"; the checksum is compared against this LF form.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text.append(QLatin1Char('\n'));
    return text;
}

bool hasCodeUnitAboveLatin1(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return true;
    }
    return false;
}

} // namespace

QString tooLargeProgramFileMessage()
{
    // The MiB figure is whole-number division, so it rounds down.
    return QStringLiteral("The file is too large to be a program file: a program file holds at "
                          "most %1 bytes (%2 MiB).\nThe file cannot be loaded.")
        .arg(MaxProgramFileSize)
        .arg(MaxProgramFileSize / (1024 * 1024));
}

ChecksumTestResult ChecksumTestResult::accepted(QString programText)
{
    ChecksumTestResult result;
    result.m_accepted = true;
    result.m_programText = std::move(programText);
    return result;
}

ChecksumTestResult ChecksumTestResult::refused(QString message)
{
    ChecksumTestResult result;
    result.m_refusalMessage = std::move(message);
    return result;
}

ChecksumTestResult testProgramFileChecksum(const QByteArray &fileBytes)
{
    if (fileBytes.size() > MaxProgramFileSize)
        return ChecksumTestResult::refused(tooLargeProgramFileMessage());
    const QString text = joinedLines(decodeProgramFileBytes(fileBytes));
    // Such a character has no checksum, and no file the editor writes holds one.
    if (hasCodeUnitAboveLatin1(text))
        return ChecksumTestResult::refused(Corrupted);
    const QString key = QStringLiteral("CRC=");
    const qsizetype at = text.lastIndexOf(key);
    if (at < 0)
        return ChecksumTestResult::refused(NoChecksum);
    // Trimming drops the line end after the checksum. Anything else there makes textToInteger
    // throw, and that exception is not caught here.
    const qint32 stored = textToInteger(trimmedOfControls(text.mid(at + key.size())));
    QString programText = text.left(at);
    // The quint16 checksum widens to 0..65535, so a negative or larger stored number never
    // matches.
    if (stored != qint32(ComputeCRC(programText)))
        return ChecksumTestResult::refused(Corrupted);
    return ChecksumTestResult::accepted(std::move(programText));
}
