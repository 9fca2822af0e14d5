#include "settings/storefile.h"

#include "files/filelock.h"
#include "files/regularfile.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString lockFileOf(const QString &storeFile)
{
    return storeFile + QStringLiteral(".lock");
}

// The one test of the lock file by its name: a FIFO, device or link there makes the store
// unusable, and is not even opened. What the lock opens is tested again.
bool lockFileIsUsable(const QString &storeFile)
{
    const FileKind lock = fileKind(lockFileOf(storeFile), Links::Refuse);
    return lock == FileKind::Regular || lock == FileKind::Absent;
}

} // namespace

QString settingsStoreFile(const QString &organisation, const QString &application)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + organisation + QLatin1Char('/') + application +
           QStringLiteral(".conf");
}

StoreBytes readStoreFile(const QString &storeFile)
{
    StoreBytes store;
    if (!lockFileIsUsable(storeFile)) {
        store.state = StoreBytes::State::Unusable;
        return store;
    }
    FileBytes file = readRegularFile(storeFile, MaxStoreFileSize + 1, Links::Refuse);
    switch (file.outcome) {
    case FileBytes::Outcome::Read:
        if (file.bytes.size() > MaxStoreFileSize)
            store.state = StoreBytes::State::Unusable;
        else
            store.bytes = std::move(file.bytes);
        break;
    case FileBytes::Outcome::Absent:
        store.state = StoreBytes::State::Absent;
        break;
    case FileBytes::Outcome::NotARegularFile:
    case FileBytes::Outcome::Failed:
        store.state = StoreBytes::State::Unusable;
        break;
    }
    return store;
}

StoreLock::StoreLock(const QString &storeFile, int waitMs)
{
    if (!lockFileIsUsable(storeFile)) {
        m_state = State::Unusable;
        return;
    }
    const QByteArray name = QFile::encodeName(lockFileOf(storeFile));
    m_fd = openWithoutWaiting(name, O_RDWR | O_CREAT, Links::Refuse);
    if (m_fd < 0 && (errno == EACCES || errno == EROFS))
        m_fd =
            openWithoutWaiting(name, O_RDONLY, Links::Refuse); // an flock needs no right to write
    if (m_fd < 0) {
        // Only a lock file that is not there is no lock: one that cannot be opened may be
        // another user's writer's, held.
        m_state = errno == ENOENT ? State::NoLockFile : State::Unusable;
        return;
    }
    struct stat status;
    if (::fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        m_state = State::Unusable;
        return;
    }
    switch (lockExclusively(m_fd, waitMs)) {
    case FileLock::Held:
        m_state = State::Held;
        break;
    case FileLock::Busy:
        m_state = State::Busy;
        break;
    case FileLock::Unsupported: // a file system without locks
        m_state = State::NoLockFile;
        break;
    case FileLock::Failed:
        m_state = State::Unusable;
        break;
    }
}

StoreLock::~StoreLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // lets go of the lock
}

bool storeTextHoldsKeys(const QByteArray &text, int keyCount)
{
    // The store's writer puts every key on a line of its own and ends every line; a
    // section line never holds "=", which a key line always does.
    // QSettings reports no error for a store it could write only in part: with Qt 6.4,
    // QSaveFile renames a copy whose write failed (EFBIG under a file-size limit) into
    // place. This check catches that, and can go once QSaveFile no longer does so.
    if (!text.isEmpty() && !text.endsWith('\n'))
        return false;
    int keyLines = 0;
    for (const QByteArray &line : text.split('\n'))
        keyLines += line.contains('=') ? 1 : 0;
    return keyLines == keyCount;
}

bool writeStoreFile(const QString &storeFile, const QByteArray &text)
{
    if (!writeWholeFile(storeFile, text, Links::Refuse).written())
        return false;
    const StoreBytes back = readStoreFile(storeFile);
    return back.state == StoreBytes::State::Read && back.bytes == text;
}
