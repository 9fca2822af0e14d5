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
    Other,  // a FIFO, device, socket, folder; or a link where links are refused
    Unknown // the system would not say (no right to search a folder on the way)
};

FileKind fileKind(const QString &path, Links links);

// open(2) of an encoded name without waiting: a special file put in the name's place since
// it was tested answers at once, and the caller refuses it by its fstat. A file made by
// O_CREAT gets mode 0644 (less the umask). Returns the descriptor, or -1 with errno set.
int openWithoutWaiting(const QByteArray &name, int access, Links links);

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
        Failed           // reason holds the system's words, or says the file moved or another
                         // in-place save holds it; the old bytes are kept, but see below
    };
    Outcome outcome = Outcome::Written;
    QString reason;
    bool written() const { return outcome == Outcome::Written; }
};

// Writes the bytes as the whole file, checked: every byte the system takes is counted,
// so a full disk or a file-size limit fails the write and the old file keeps its bytes.
//
// The name is resolved once, by the system: links are followed as it follows them, with
// its protections, and the file's folder is held open, so that nothing is looked up by
// the whole name again. The bytes go to a temporary file made in that folder
// (`<name>.XXXXXX`), with the old file's group and whole mode, synced, that is renamed
// over the name there; a FIFO, link or folder put at the name since is left as it is
// and the write refused. The folder is synced after the rename (or, where the user may
// not read it, its file system), so that a save reported done survives a power cut.
// Where a new file would change what the file is (its folder cannot be written, it has
// more than one name, another user owns it, its group or a mode bit cannot be given to
// a new file, or it carries extended attributes, an ACL among them, that a new file
// would not), the file is rewritten in place, for which it must be readable too: under
// the file's lock, one such writer at a time; the new and the old size are checked
// against the file-size limit and room for the new one is reserved first, without
// changing the size, and when a write, the cut to the new length or the sync fails
// after all, the old bytes are written back. Only when that fails too (a failing disk)
// does a Failed write leave the new bytes' start before the old ones' rest, as a process
// killed part way does; and a replacing save whose folder cannot be synced fails with
// the new file in place. A file of more than 16 MiB is not rewritten in place: its old
// bytes would not be kept.
FileWrite writeWholeFile(const QString &path, const QByteArray &bytes, Links links);
