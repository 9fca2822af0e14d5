#pragma once

#include <QByteArray>
#include <QString>

// The outcome of testing a program file's checksum: the verified program text, or the
// message that tells the operator why the file is refused.
class ChecksumTestResult
{
public:
    static ChecksumTestResult accepted(QString programText);
    static ChecksumTestResult refused(QString message);

    bool isAccepted() const { return m_accepted; }
    // The text before the checksum line, lines separated by LF; empty when refused.
    // It is what the INI reader is built from.
    const QString &programText() const { return m_programText; }
    // Empty when accepted.
    const QString &refusalMessage() const { return m_refusalMessage; }

private:
    ChecksumTestResult() = default;

    bool m_accepted = false;
    QString m_programText;
    QString m_refusalMessage;
};

// The refusal of a file longer than MaxProgramFileSize bytes, naming the bound.
QString tooLargeProgramFileMessage();

// Tests the bytes of a program file, read once into memory. A file longer than
// MaxProgramFileSize bytes is refused first, so a caller need read no more than one byte
// beyond the bound. The number after the last "CRC=" must equal the checksum of the text
// before it; taking the last one lets a file whose free text holds "CRC=" still load. A
// checksum that is not a whole number (letters, or further lines after the checksum
// line) throws ConversionError.
ChecksumTestResult testProgramFileChecksum(const QByteArray &fileBytes);
