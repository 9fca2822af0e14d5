/*
 * Polls a non-blocking exclusive flock every 10 ms until the lock is held or the wait runs out.
 */
#include "files/filelock.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>
#include <sys/file.h>

FileLock lockExclusively(int fd, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return FileLock::Held;
        if (errno == ENOLCK)
            return FileLock::Unsupported;
        // Any errno other than a held lock (EWOULDBLOCK) or an interruption (EINTR) ends the wait
        // at once; those two retry until the deadline.
        if (errno != EWOULDBLOCK && errno != EINTR)
            return FileLock::Failed;
        if (deadline.hasExpired())
            return FileLock::Busy;
        QThread::msleep(10);
    }
}
