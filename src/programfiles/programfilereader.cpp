#include "programfiles/programfilereader.h"

#include "programfiles/programfilesize.h"

#include <QDir>
#include <QFile>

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
    const int fd;
};

ProgramFileBytes notARegularFile(const QString &path)
{
    return ProgramFileBytes::refused(
        ProgramFileBytes::Outcome::NotARegularFile,
        QStringLiteral("\"%1\" is not a regular file and cannot be loaded as a program file.")
            .arg(QDir::toNativeSeparators(path)));
}

ProgramFileBytes failed(const QString &reason)
{
    return ProgramFileBytes::refused(ProgramFileBytes::Outcome::Failed, reason);
}

} // namespace

ProgramFileBytes ProgramFileBytes::read(QByteArray bytes)
{
    ProgramFileBytes result;
    result.m_bytes = std::move(bytes);
    return result;
}

ProgramFileBytes ProgramFileBytes::refused(Outcome outcome, QString message)
{
    ProgramFileBytes result;
    result.m_outcome = outcome;
    result.m_message = std::move(message);
    return result;
}

ProgramFileBytes readProgramFileBytes(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // A special file is not even opened: opening a FIFO waits for a writer.
    struct stat named;
    if (::stat(name.constData(), &named) != 0)
        return failed(qt_error_string(errno));
    if (!S_ISREG(named.st_mode))
        return notARegularFile(path);

    // Opened without waiting, and tested again: the name may have been given to a
    // special file since. A regular file ignores the flag.
    const Descriptor opened{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (opened.fd < 0)
        return failed(qt_error_string(errno));
    struct stat status;
    if (::fstat(opened.fd, &status) != 0 || !S_ISREG(status.st_mode))
        return notARegularFile(path);
    QFile file;
    if (!file.open(opened.fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return failed(file.errorString());
    QByteArray bytes = file.read(MaxProgramFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return failed(file.errorString());
    return ProgramFileBytes::read(std::move(bytes));
}
