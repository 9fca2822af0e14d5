#include "regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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

// Opened without waiting: a special file put in the name's place since it was tested
// answers at once, and is refused by its fstat.
int openWithoutWaiting(const QByteArray &name, int access, Links links)
{
    const int noLink = links == Links::Refuse ? O_NOFOLLOW : 0;
    int fd = -1;
    do
        fd = ::open(name.constData(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | noLink);
    while (fd < 0 && errno == EINTR);
    return fd;
}

FileBytes readFailed(FileBytes::Outcome outcome, const QString &reason = QString())
{
    FileBytes result;
    result.outcome = outcome;
    result.reason = reason;
    return result;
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
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), done);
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

// The new bytes over the old ones, in the same file: its name, links, owner and
// permissions stay. The new size is reserved first, so that a full disk or a file-size
// limit fails before the first old byte is overwritten.
FileWrite writeInPlace(const QByteArray &name, const QByteArray &bytes, Links links)
{
    Descriptor opened{openWithoutWaiting(name, O_WRONLY, links)};
    if (opened.fd < 0)
        return errno == ELOOP ? writeFailed(FileWrite::Outcome::NotARegularFile)
                              : writeFailed(FileWrite::Outcome::Failed, qt_error_string(errno));
    struct stat status;
    if (::fstat(opened.fd, &status) != 0)
        return writeFailed(FileWrite::Outcome::Failed, qt_error_string(errno));
    if (!S_ISREG(status.st_mode))
        return writeFailed(FileWrite::Outcome::NotARegularFile);
    if (!bytes.isEmpty()) {
        const int reserved = ::posix_fallocate(opened.fd, 0, off_t(bytes.size()));
        if (reserved != 0) {
            // A reservation that failed half way may have grown the file.
            struct stat grown;
            if (::fstat(opened.fd, &grown) == 0 && grown.st_size != status.st_size)
                (void)::ftruncate(opened.fd, status.st_size);
            return writeFailed(FileWrite::Outcome::Failed, qt_error_string(reserved));
        }
    }
    if (!writeEveryByte(opened.fd, bytes) || ::ftruncate(opened.fd, off_t(bytes.size())) != 0 ||
        ::fsync(opened.fd) != 0 || ::close(opened.release()) != 0)
        return writeFailed(FileWrite::Outcome::Failed, qt_error_string(errno));
    return FileWrite();
}

FileWrite writeReplacing(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered: a buffered write reports success and fails later, in a flush whose
    // failure QSaveFile::commit() overlooks.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeEveryByte(file, bytes) &&
        file.commit())
        return FileWrite();
    return writeFailed(FileWrite::Outcome::Failed, file.errorString());
}

// The file a write through the path reaches: links followed as QSaveFile follows them,
// to the name a dangling one gives.
QString finalTarget(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; info.isSymLink() && depth < 128; ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

} // namespace

FileKind fileKind(const QString &path, Links links)
{
    struct stat status;
    if (statAs(QFile::encodeName(path), &status, links) != 0)
        return FileKind::Absent;
    return S_ISREG(status.st_mode) ? FileKind::Regular : FileKind::Other;
}

FileBytes readRegularFile(const QString &path, qint64 maxBytes, Links links)
{
    const QByteArray name = QFile::encodeName(path);
    // A special file is not even opened.
    struct stat named;
    if (statAs(name, &named, links) != 0)
        return readFailed(errno == ENOENT ? FileBytes::Outcome::Absent : FileBytes::Outcome::Failed,
                          qt_error_string(errno));
    if (!S_ISREG(named.st_mode))
        return readFailed(FileBytes::Outcome::NotARegularFile);

    const Descriptor opened{openWithoutWaiting(name, O_RDONLY, links)};
    if (opened.fd < 0) {
        if (errno == ELOOP && links == Links::Refuse)
            return readFailed(FileBytes::Outcome::NotARegularFile);
        return readFailed(errno == ENOENT ? FileBytes::Outcome::Absent : FileBytes::Outcome::Failed,
                          qt_error_string(errno));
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
    const QString target = finalTarget(path);
    const QByteArray targetName = QFile::encodeName(target);
    if (::stat(targetName.constData(), &status) != 0)
        return writeReplacing(path, bytes); // a new file
    if (!S_ISREG(status.st_mode))
        return writeFailed(FileWrite::Outcome::NotARegularFile);

    // A new file in the old one's place would lose the other names, belong to this user,
    // or could not be made at all.
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    if (status.st_nlink > 1 || status.st_uid != ::geteuid() ||
        ::faccessat(AT_FDCWD, folder.constData(), W_OK, AT_EACCESS) != 0)
        return writeInPlace(targetName, bytes, links);
    return writeReplacing(path, bytes);
}
