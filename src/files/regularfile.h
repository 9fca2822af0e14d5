#pragma once

#include <QByteArray>
#include <QString>

// Reading and writing whole files without waiting on what is not a regular file. Opening
// a FIFO waits for a writer, a device may do anything: such a file is refused before it
// is opened, and what was opened is tested again, as the name may have changed hands.

enum class Links
{
    Follow, // a symbolic link stands for the file it names
    Refuse  // a symbolic link, dangling or not, is no regular file
};

enum class FileKind
{
    Regular,
    Absent,
    Other // a FIFO, device, socket, folder; or a link where links are refused
};

FileKind fileKind(const QString &path, Links links);

struct FileBytes
{
    enum class Outcome
    {
        Read,
        Absent,
        NotARegularFile,
        Failed // reason holds the system's words
    };
    Outcome outcome = Outcome::Read;
    QByteArray bytes;
    QString reason;
};

// At most maxBytes of the file; a caller that must tell a longer file asks for one more.
FileBytes readRegularFile(const QString &path, qint64 maxBytes, Links links);

struct FileWrite
{
    enum class Outcome
    {
        Written,
        NotARegularFile, // nothing was touched
        Failed           // reason holds the system's words; the old bytes are kept
    };
    Outcome outcome = Outcome::Written;
    QString reason;
    bool written() const { return outcome == Outcome::Written; }
};

// Writes the bytes as the whole file, checked: every byte the system takes is counted,
// so a full disk or a file-size limit fails the write and the old file keeps its bytes.
// The bytes go to a temporary file that takes the file's place; where that would change
// what the file is (its folder cannot be written, it has more than one name, another
// user owns it), the file is rewritten in place, its new size reserved first. A link to
// a regular file is written through when links are followed.
FileWrite writeWholeFile(const QString &path, const QByteArray &bytes, Links links);
