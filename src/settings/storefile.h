#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The per-user settings store as a file: where it lies, reading it without waiting, and
// writing it whole. The store and its lock file count only as regular files: a FIFO, a
// device or a symbolic link (dangling or not) in either place is a store that cannot be
// used.

// <configuration folder>/<organisation>/<application>.conf, the configuration folder
// being $XDG_CONFIG_HOME or ~/.config.
QString settingsStoreFile(const QString &organisation, const QString &application);

// The largest store read, as for program files; a larger one counts as damaged.
inline constexpr qint64 MaxStoreFileSize = 1024 * 1024;

struct StoreBytes
{
    enum class State
    {
        Read,
        Absent,
        Unusable // no regular file, cannot be read, or larger than the bound
    };
    State state = State::Read;
    QByteArray bytes;
};

StoreBytes readStoreFile(const QString &storeFile);

// The lock that one writer of the store holds at a time: an flock on <store>.lock, a
// file that stays. It is opened without waiting and checked to be a regular file, so
// that nothing put in its place (a FIFO) can hold the writer; another writer's lock is
// polled for at most the wait. A writer that is killed lets go of it.
class StoreLock
{
public:
    enum class State
    {
        Held,
        Busy,       // another writer held it for the whole wait
        NoLockFile, // none is there and none can be made (a folder this user cannot write)
        Unusable    // the lock file is no regular file, or cannot be opened
    };
    StoreLock(const QString &storeFile, int waitMs);
    ~StoreLock();
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;
    State state() const { return m_state; }

private:
    int m_fd = -1;
    State m_state = State::NoLockFile;
};

// True when the store's text holds keyCount keys in full. A write the disk did not take
// whole still leaves a file behind, cut short, and QSettings reports no error.
bool storeTextHoldsKeys(const QByteArray &text, int keyCount);

// Writes the text as the whole store, checked: a write the disk takes only in part
// leaves the store as it was. True once the store read back holds the text.
bool writeStoreFile(const QString &storeFile, const QByteArray &text);
