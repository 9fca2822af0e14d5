#pragma once

// An exclusive flock on an open file, for one writer at a time. Another writer's lock is
// polled for at most waitMs; a writer that is killed lets go of its lock.
enum class FileLock
{
    Held,
    Busy,        // another writer held it for the whole wait
    Unsupported, // a file system without locks
    Failed       // errno holds the system's reason
};

// The lock lasts as long as the open file description: closing it lets go.
FileLock lockExclusively(int fd, int waitMs);
