#include "regularfile.h"

#include "diskcalls.h"
#include "files/descriptor.h"
#include "files/filelock.h"
#include "files/writetarget.h"

#include <QFile>
#include <QMap>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

int statAs(const QByteArray &name, struct stat *status, Links links)
{
    return links == Links::Follow ? ::stat(name.constData(), status)
                                  : ::lstat(name.constData(), status);
}

FileBytes readFailed(FileBytes::Outcome outcome, const QString &reason = QString())
{
    FileBytes result;
    result.outcome = outcome;
    result.reason = reason;
    return result;
}

// A file that could not be reached, by the reason the system gave.
FileBytes unreadable(int failure)
{
    return readFailed(failure == ENOENT ? FileBytes::Outcome::Absent : FileBytes::Outcome::Failed,
                      qt_error_string(failure));
}

FileWrite writeFailed(FileWrite::Outcome outcome, const QString &reason = QString())
{
    FileWrite result;
    result.outcome = outcome;
    result.reason = reason;
    return result;
}

FileWrite systemRefused(int failure)
{
    return writeFailed(FileWrite::Outcome::Failed, qt_error_string(failure));
}

// The file found by the name was not there any more when it was to be written.
FileWrite fileMoved()
{
    return writeFailed(FileWrite::Outcome::Failed,
                       QStringLiteral("The file was moved or replaced during the save"));
}

// Every byte, or false with errno set. A write the system takes only in part is followed
// by one for the rest, which either takes it or says why not.
bool writeEveryByte(int fd, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = diskCalls().writeAt(fd, bytes.constData() + done,
                                              size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

// The largest file rewritten in place: its old bytes are kept in memory to be put back.
// Program files and the settings store are far smaller.
constexpr qint64 maxKeptBytes = 16 * 1024 * 1024;

// The old bytes, or none (errno set) when they cannot be read or are more than kept.
std::optional<QByteArray> readEveryByte(int fd)
{
    QByteArray bytes;
    char buffer[65536];
    while (bytes.size() <= maxKeptBytes) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, off_t(bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return bytes;
        bytes.append(buffer, n);
    }
    errno = EFBIG;
    return std::nullopt;
}

// True when this process may make a file of the size: past its file-size limit a write
// stops part way, after the old bytes before it were overwritten, and old bytes cut off
// past it cannot be written back.
bool withinFileSizeLimit(qint64 size)
{
    rlimit limit{};
    return ::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
           rlim_t(size) <= limit.rlim_cur;
}

int cutTo(int fd, qint64 length)
{
    int result = 0;
    do
        result = diskCalls().cut(fd, off_t(length));
    while (result != 0 && errno == EINTR);
    return result;
}

// Puts the old bytes back over the first `reached` bytes, and the old length. The old
// bytes are rewritten where they were, so the disk needs no room it did not give before.
void putBack(int fd, const QByteArray &old, qint64 reached)
{
    const int failure = errno;
    struct stat now;
    if (writeEveryByte(fd, old.left(reached)) &&
        (::fstat(fd, &now) != 0 || now.st_size == old.size() || cutTo(fd, old.size()) == 0))
        (void)diskCalls().sync(fd);
    errno = failure;
}

// The new bytes over the old ones, in the same file: its name, links, owner, group,
// permissions and attributes stay. One in-place writer at a time: the file's lock is
// held from before the old bytes are read until the new ones are synced, as two writers
// interleaved would leave neither's bytes. The new and the old size are checked against
// the file-size limit and the new one is reserved first, so that a full disk or the
// limit fails before the first old byte is overwritten; where anything fails after that,
// the old bytes are put back.
FileWrite writeInPlace(const WriteTarget &target, const QByteArray &bytes)
{
    // Read and write: the old bytes are read to be put back. The name is the file's own,
    // no link: one put in its place since it was found is not written through.
    Descriptor opened{::openat(target.folder.fd, target.name.constData(),
                               O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW)};
    if (opened.fd < 0)
        return errno == ELOOP || errno == ENXIO ? writeFailed(FileWrite::Outcome::NotARegularFile)
                                                : systemRefused(errno);
    struct stat status;
    if (::fstat(opened.fd, &status) != 0)
        return systemRefused(errno);
    if (!S_ISREG(status.st_mode))
        return writeFailed(FileWrite::Outcome::NotARegularFile);
    if (!isTheFileFound(target, status))
        return fileMoved();
    switch (lockExclusively(opened.fd, diskCalls().lockWaitMs)) {
    case FileLock::Held:
    case FileLock::Unsupported: // a file system without locks: alone as ever
        break;
    case FileLock::Busy:
        return writeFailed(FileWrite::Outcome::Failed,
                           QStringLiteral("Another save is writing the file"));
    case FileLock::Failed:
        return systemRefused(errno);
    }
    const std::optional<QByteArray> old = readEveryByte(opened.fd);
    if (!old)
        return systemRefused(errno);
    // The old bytes too: those past the limit could not be put back.
    if (!withinFileSizeLimit(qMax(bytes.size(), old->size())))
        return systemRefused(EFBIG);

    // Where the file system cannot reserve room, the writing finds out and puts back.
    // The reservation leaves the size as it is.
    if (!bytes.isEmpty() && diskCalls().reserve(opened.fd, off_t(bytes.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        return systemRefused(errno);
    if (!writeEveryByte(opened.fd, bytes)) {
        putBack(opened.fd, *old, qMin(old->size(), bytes.size()));
        return systemRefused(errno);
    }
    // From the cut on, the old bytes past the new end are gone from the file too. A write
    // or a cut clears the set-ID bits where the writer has no right to set them; the
    // file's owner gives them back, as far as the system lets it.
    const bool cut = cutTo(opened.fd, bytes.size()) == 0;
    if (cut && status.st_uid == ::geteuid())
        (void)::fchmod(opened.fd, status.st_mode & 07777);
    if (!cut || diskCalls().sync(opened.fd) != 0) {
        putBack(opened.fd, *old, old->size());
        return systemRefused(errno);
    }
    if (::close(opened.release()) != 0)
        return systemRefused(errno);
    return FileWrite();
}

using Attributes = QMap<QByteArray, QByteArray>;

// The extended attributes (ACLs among them) by name, through the calls that list them
// and read one; none when they cannot be told.
template <typename List, typename Get>
std::optional<Attributes> attributesThrough(List list, Get get)
{
    Attributes attributes;
    const ssize_t listSize = list(nullptr, 0);
    if (listSize < 0)
        return errno == ENOTSUP ? std::make_optional(attributes) : std::nullopt;
    QByteArray names(listSize, '\0');
    const ssize_t listed = list(names.data(), size_t(names.size()));
    if (listed < 0)
        return std::nullopt;
    names.truncate(listed);
    for (const QByteArray &attribute : names.split('\0')) {
        if (attribute.isEmpty())
            continue;
        const ssize_t size = get(attribute.constData(), nullptr, 0);
        if (size < 0)
            return std::nullopt;
        QByteArray value(size, '\0');
        const ssize_t got = get(attribute.constData(), value.data(), size_t(size));
        if (got < 0)
            return std::nullopt;
        value.truncate(got);
        attributes.insert(attribute, value);
    }
    return attributes;
}

// Read through the descriptor's own entry in /proc, which leads to the very file it
// holds: the file need not be readable, nor opened beyond O_PATH.
std::optional<Attributes> attributesOf(int fd)
{
    const QByteArray own = "/proc/self/fd/" + QByteArray::number(fd);
    return attributesThrough(
        [&own](char *names, size_t size) { return ::listxattr(own.constData(), names, size); },
        [&own](const char *attribute, void *value, size_t size) {
            return ::getxattr(own.constData(), attribute, value, size);
        });
}

// The attributes of the file the target found, none when it is no longer there.
std::optional<Attributes> attributesOf(const WriteTarget &target)
{
    const Descriptor file{
        ::openat(target.folder.fd, target.name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC)};
    struct stat status;
    if (file.fd < 0 || ::fstat(file.fd, &status) != 0 || !isTheFileFound(target, status))
        return std::nullopt;
    return attributesOf(file.fd);
}

// After a rename: the folder's new entry made to last, as the file's bytes already are.
// A folder the user may write and search but not read cannot be opened to sync it; its
// file system is synced instead, through the new file. A file system that cannot sync
// a folder keeps its entries its own way.
bool syncFolder(int folder, int newFile)
{
    const Descriptor opened{::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC)};
    if (opened.fd < 0)
        return errno == EACCES && diskCalls().syncFileSystem(newFile) == 0;
    return diskCalls().sync(opened.fd) == 0 || errno == EINVAL || errno == EROFS;
}

// A name for the new file beside the target, `<name>.XXXXXX` with six letters and
// digits, made by this call alone (O_EXCL), with the mode given (less the umask).
Descriptor makeTemporaryFile(const WriteTarget &target, mode_t mode, QByteArray *name)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = target.name + '.';
        for (int at = 0; at < 6; ++at)
            *name += alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet) - 1)];
        Descriptor made{::openat(target.folder.fd, name->constData(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode)};
        if (made.fd >= 0 || errno != EEXIST)
            return made;
    }
    return Descriptor();
}

// True when the new file, its bytes written, carries the old one's group, every bit of its
// mode (set-user-ID, set-group-ID and sticky too) and its extended attributes. The group
// is given first: giving it clears the set-ID bits. The system drops set-group-ID
// silently for a user outside the file's group, so the mode is read back.
bool carriesWhatTheFileIs(int made, const WriteTarget &target)
{
    const struct stat &old = target.status;
    struct stat status;
    if (::fstat(made, &status) != 0 ||
        (status.st_gid != old.st_gid && ::fchown(made, uid_t(-1), old.st_gid) != 0) ||
        ::fchmod(made, old.st_mode & 07777) != 0 || ::fstat(made, &status) != 0 ||
        status.st_gid != old.st_gid || (status.st_mode & 07777) != (old.st_mode & 07777))
        return false;
    const std::optional<Attributes> oldAttributes = attributesOf(target);
    return oldAttributes && attributesOf(made) == oldAttributes;
}

// A new file takes the old one's place: a save cut short leaves the old file whole. It
// is made in the target's folder, through the folder's descriptor, and renamed there
// over the name, so that nothing is looked up by the whole name again: whatever stands
// at the name then is replaced as a name, never followed. Just before, the name must
// still be a regular file or none: a FIFO, link or folder put there since is left as
// it is. Where the new file cannot carry what the old one is (its group, whole mode and
// extended attributes, an ACL among them), the old file is rewritten in place instead.
FileWrite writeReplacing(const WriteTarget &target, const QByteArray &bytes)
{
    const bool existing = target.state == WriteTarget::State::Regular;
    QByteArray temporaryName;
    // A new file is made as any would be; one that replaces another is private until it
    // carries the old one's mode.
    Descriptor made = makeTemporaryFile(target, existing ? 0600 : 0666, &temporaryName);
    if (made.fd < 0)
        return systemRefused(errno);
    const auto removeTemporary = [&] {
        (void)::unlinkat(target.folder.fd, temporaryName.constData(), 0);
    };
    const auto discard = [&](const FileWrite &outcome) {
        removeTemporary();
        return outcome;
    };
    if (!writeEveryByte(made.fd, bytes))
        return discard(systemRefused(errno));
    // After the bytes: a write by a user without the right to set them clears set-ID bits.
    if (existing && !carriesWhatTheFileIs(made.fd, target)) {
        removeTemporary();
        return writeInPlace(target, bytes);
    }
    // Synced before it takes the name. A file system that cannot sync at all (EINVAL)
    // keeps its files its own way.
    if (diskCalls().sync(made.fd) != 0 && errno != EINVAL)
        return discard(systemRefused(errno));
    struct stat now;
    if (::fstatat(target.folder.fd, target.name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(now.st_mode))
            return discard(writeFailed(FileWrite::Outcome::NotARegularFile));
    } else if (errno != ENOENT) {
        return discard(systemRefused(errno));
    }
    if (::renameat(target.folder.fd, temporaryName.constData(), target.folder.fd,
                   target.name.constData()) != 0)
        return discard(systemRefused(errno));
    if (!syncFolder(target.folder.fd, made.fd))
        return systemRefused(errno);
    return FileWrite();
}

} // namespace

int openWithoutWaiting(const QByteArray &name, int access, Links links)
{
    const int noLink = links == Links::Refuse ? O_NOFOLLOW : 0;
    int fd = -1;
    do
        fd = ::open(name.constData(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | noLink, 0644);
    while (fd < 0 && errno == EINTR);
    return fd;
}

FileKind fileKind(const QString &path, Links links)
{
    struct stat status;
    if (statAs(QFile::encodeName(path), &status, links) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileKind::Absent : FileKind::Unknown;
    return S_ISREG(status.st_mode) ? FileKind::Regular : FileKind::Other;
}

FileBytes readRegularFile(const QString &path, qint64 maxBytes, Links links)
{
    const QByteArray name = QFile::encodeName(path);
    // A special file is not even opened.
    struct stat named;
    if (statAs(name, &named, links) != 0)
        return unreadable(errno);
    if (!S_ISREG(named.st_mode))
        return readFailed(FileBytes::Outcome::NotARegularFile);

    const Descriptor opened{openWithoutWaiting(name, O_RDONLY, links)};
    if (opened.fd < 0) {
        const int failure = errno;
        if (failure == ELOOP && links == Links::Refuse)
            return readFailed(FileBytes::Outcome::NotARegularFile);
        return unreadable(failure);
    }
    struct stat status;
    if (::fstat(opened.fd, &status) != 0)
        return readFailed(FileBytes::Outcome::Failed, qt_error_string(errno));
    if (!S_ISREG(status.st_mode))
        return readFailed(FileBytes::Outcome::NotARegularFile);

    FileBytes result;
    char buffer[65536];
    while (result.bytes.size() < maxBytes) {
        const qint64 wanted = qMin<qint64>(qint64(sizeof buffer), maxBytes - result.bytes.size());
        const ssize_t n = ::read(opened.fd, buffer, size_t(wanted));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return readFailed(FileBytes::Outcome::Failed, qt_error_string(errno));
        if (n == 0)
            break;
        result.bytes.append(buffer, n);
    }
    return result;
}

FileWrite writeWholeFile(const QString &path, const QByteArray &bytes, Links links)
{
    const WriteTarget target = resolveWriteTarget(QFile::encodeName(path), links);
    switch (target.state) {
    case WriteTarget::State::Absent:
        return writeReplacing(target, bytes); // a new file
    case WriteTarget::State::Regular:
        break;
    case WriteTarget::State::NotARegularFile:
        return writeFailed(FileWrite::Outcome::NotARegularFile);
    case WriteTarget::State::Failed:
        // A file that may well be there, whose kind and links cannot be told.
        return systemRefused(target.error);
    case WriteTarget::State::Moved:
        return fileMoved();
    }
    // A new file in the old one's place would lose the other names, belong to this user,
    // or could not be made at all.
    const struct stat &status = target.status;
    if (status.st_nlink > 1 || status.st_uid != ::geteuid() ||
        ::faccessat(target.folder.fd, ".", W_OK, AT_EACCESS) != 0)
        return writeInPlace(target, bytes);
    return writeReplacing(target, bytes);
}
