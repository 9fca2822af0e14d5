#pragma once

#include <QByteArray>
#include <QString>

// The bytes of a file chosen for loading as a program file, read once and never
// written. Only a regular file is read: a FIFO, a device or a socket could block the
// reading for good or have effects of its own, so such a file is refused before it is
// opened. Of a file longer than MaxProgramFileSize, one byte more than the bound is
// read, enough for the checksum test to refuse it.
class ProgramFileBytes
{
public:
    enum class Outcome
    {
        Read,
        NotARegularFile, // message() names the file
        Failed           // message() holds the system's reason
    };

    static ProgramFileBytes read(QByteArray bytes);
    static ProgramFileBytes refused(Outcome outcome, QString message);

    Outcome outcome() const { return m_outcome; }
    const QByteArray &bytes() const { return m_bytes; }
    const QString &message() const { return m_message; }

private:
    ProgramFileBytes() = default;

    Outcome m_outcome = Outcome::Read;
    QByteArray m_bytes;
    QString m_message;
};

ProgramFileBytes readProgramFileBytes(const QString &path);
