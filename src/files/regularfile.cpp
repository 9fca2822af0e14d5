#include "regularfile.h"

#include "diskcalls.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Closes the file descriptor it owns.
struct Descriptor
{
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int release()
    {
        const int owned = fd;
        fd = -1;
        return owned;
    }
    int fd;
};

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

bool writeEveryByte(QSaveFile &file, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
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
// permissions and attributes stay. The new and the old size are checked against the
// file-size limit and the new one is reserved first, so that a full disk or the limit
// fails before the first old byte is overwritten; where anything fails after that, the
// old bytes are put back.
FileWrite writeInPlace(const QByteArray &name, const QByteArray &bytes)
{
    // Read and write: the old bytes are read to be put back. The name is the file's own,
    // no link: one put in its place since it was tested is not written through.
    Descriptor opened{openWithoutWaiting(name, O_RDWR, Links::Refuse)};
    if (opened.fd < 0)
        return errno == ELOOP ? writeFailed(FileWrite::Outcome::NotARegularFile)
                              : writeFailed(FileWrite::Outcome::Failed, qt_error_string(errno));
    struct stat status;
    if (::fstat(opened.fd, &status) != 0)
        return writeFailed(FileWrite::Outcome::Failed, qt_error_string(errno));
    if (!S_ISREG(status.st_mode))
        return writeFailed(FileWrite::Outcome::NotARegularFile);
    const std::optional<QByteArray> old = readEveryByte(opened.fd);
    if (!old)
        return writeFailed(FileWrite::Outcome::Failed, qt_error_string(errno));
    // The old bytes too: those past the limit could not be put back.
    if (!withinFileSizeLimit(qMax(bytes.size(), old->size())))
        return writeFailed(FileWrite::Outcome::Failed, qt_error_string(EFBIG));

    // Where the file system cannot reserve room, the writing finds out and puts back.
    if (!bytes.isEmpty() && diskCalls().reserve(opened.fd, off_t(bytes.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS) {
        const int failure = errno;
        // A reservation that failed half way may have grown the file.
        struct stat grown;
        if (::fstat(opened.fd, &grown) == 0 && grown.st_size != old->size())
            (void)cutTo(opened.fd, old->size());
        return writeFailed(FileWrite::Outcome::Failed, qt_error_string(failure));
    }
    if (!writeEveryByte(opened.fd, bytes)) {
        putBack(opened.fd, *old, qMin(old->size(), bytes.size()));
        return writeFailed(FileWrite::Outcome::Failed, qt_error_string(errno));
    }
    // From the cut on, the old bytes past the new end are gone from the file too.
    if (cutTo(opened.fd, bytes.size()) != 0 || diskCalls().sync(opened.fd) != 0) {
        putBack(opened.fd, *old, old->size());
        return writeFailed(FileWrite::Outcome::Failed, qt_error_string(errno));
    }
    if (::close(opened.release()) != 0)
        return writeFailed(FileWrite::Outcome::Failed, qt_error_string(errno));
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

std::optional<Attributes> attributesOf(int fd)
{
    return attributesThrough(
        [fd](char *names, size_t size) { return ::flistxattr(fd, names, size); },
        [fd](const char *attribute, void *value, size_t size) {
            return ::fgetxattr(fd, attribute, value, size);
        });
}

// Read through the name: the file need not be readable.
std::optional<Attributes> attributesOf(const QByteArray &name)
{
    return attributesThrough(
        [&name](char *names, size_t size) { return ::listxattr(name.constData(), names, size); },
        [&name](const char *attribute, void *value, size_t size) {
            return ::getxattr(name.constData(), attribute, value, size);
        });
}

// After a rename: the folder's new entry made to last, as the file's bytes already are.
// A file system that cannot sync a folder keeps its entries its own way.
bool syncFolderOf(const QString &file)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
    const Descriptor opened{
        ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC)};
    if (opened.fd < 0)
        return true; // a folder this user may write but not read; nothing to sync through
    return diskCalls().sync(opened.fd) == 0 || errno == EINVAL || errno == EROFS;
}

// The folder part of a name ("." for a bare name) and its last part.
QByteArray folderOf(const QByteArray &name)
{
    const qsizetype slash = name.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : name.left(slash);
}

QByteArray lastPartOf(const QByteArray &name)
{
    return name.mid(name.lastIndexOf('/') + 1);
}

// The file a write through the name reaches, links followed (where they are) as the
// system follows them when it opens the name, to the name a dangling one gives, in its
// folder as that folder really is. Taken as text (as QFileInfo does), ".." after a
// linked folder in a link's text would lead to another file than the one read through
// the name.
QByteArray finalTarget(const QByteArray &path, Links links)
{
    QByteArray name = path;
    for (int depth = 0; links == Links::Follow && depth < 40; ++depth) {
        struct stat status;
        if (::lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            break;
        QByteArray text(PATH_MAX, '\0');
        const ssize_t size = ::readlink(name.constData(), text.data(), size_t(text.size()));
        if (size < 0)
            break;
        text.truncate(size);
        name = text.startsWith('/') ? text : folderOf(name) + '/' + text;
    }
    char *const folder = ::realpath(folderOf(name).constData(), nullptr);
    if (!folder)
        return name;
    QByteArray target(folder);
    ::free(folder);
    return (target.endsWith('/') ? target : target + '/') + lastPartOf(name);
}

// A new file takes the old one's place: a save cut short leaves the old file whole.
// The new file gets the old one's group and permissions; where it cannot be given the
// group, or would not carry the same extended attributes (an ACL among them), the old
// file is rewritten in place instead.
FileWrite writeReplacing(const QString &target, const QByteArray &bytes, const struct stat *old)
{
    // The file reached, not the name: QSaveFile follows links as text.
    QSaveFile file(target);
    // Unbuffered: a buffered write reports success and fails later, in a flush whose
    // failure QSaveFile::commit() overlooks.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return writeFailed(FileWrite::Outcome::Failed, file.errorString());
    const QByteArray targetName = QFile::encodeName(target);
    if (old) {
        struct stat made;
        if (::fstat(file.handle(), &made) != 0)
            return writeFailed(FileWrite::Outcome::Failed, qt_error_string(errno));
        const bool groupKept =
            made.st_gid == old->st_gid || ::fchown(file.handle(), uid_t(-1), old->st_gid) == 0;
        const auto oldAttributes = attributesOf(targetName);
        if (!groupKept || !oldAttributes || attributesOf(file.handle()) != oldAttributes) {
            file.cancelWriting();
            return writeInPlace(targetName, bytes);
        }
    }
    if (!writeEveryByte(file, bytes))
        return writeFailed(FileWrite::Outcome::Failed, file.errorString());
    // Synced here: QSaveFile::commit() syncs too but overlooks a failure, which some
    // network file systems report only then, and would put the new file in place. A file
    // system that cannot sync at all (EINVAL) keeps its files its own way.
    if (diskCalls().sync(file.handle()) != 0 && errno != EINVAL) {
        const int failure = errno;
        file.cancelWriting();
        return writeFailed(FileWrite::Outcome::Failed, qt_error_string(failure));
    }
    if (!file.commit())
        return writeFailed(FileWrite::Outcome::Failed, file.errorString());
    if (!syncFolderOf(target))
        return writeFailed(FileWrite::Outcome::Failed, qt_error_string(errno));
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
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    if (::lstat(name.constData(), &status) == 0 && S_ISLNK(status.st_mode) &&
        links == Links::Refuse)
        return writeFailed(FileWrite::Outcome::NotARegularFile);
    const QByteArray targetName = finalTarget(name, links);
    const QString target = QFile::decodeName(targetName);
    if (statAs(targetName, &status, links) != 0) {
        if (errno == ENOENT)
            return writeReplacing(target, bytes, nullptr); // a new file
        // A file that may well be there, whose kind and links cannot be told.
        return writeFailed(FileWrite::Outcome::Failed, qt_error_string(errno));
    }
    if (!S_ISREG(status.st_mode))
        return writeFailed(FileWrite::Outcome::NotARegularFile);

    // A new file in the old one's place would lose the other names, belong to this user,
    // or could not be made at all.
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    if (status.st_nlink > 1 || status.st_uid != ::geteuid() ||
        ::faccessat(AT_FDCWD, folder.constData(), W_OK, AT_EACCESS) != 0)
        return writeInPlace(targetName, bytes);
    return writeReplacing(target, bytes, &status);
}
