#pragma once

#include <sys/types.h>

// The calls through which writeWholeFile changes a file in place and makes a new name
// last, in one table, so that a test can stand in for a disk that fails part way, count
// what was synced, or change the folder while a save runs. The program never changes
// them: they are the system's own.
struct DiskCalls
{
    // Reserves room for the file's first length bytes without changing its size, so that
    // a process killed before its first write leaves the file as it was: 0, or -1 with
    // errno set (EOPNOTSUPP where the file system cannot reserve).
    int (*reserve)(int fd, off_t length);
    ssize_t (*writeAt)(int fd, const void *bytes, size_t count, off_t offset);
    int (*cut)(int fd, off_t length);
    // Puts a file's bytes, or a folder's names, on the disk.
    int (*sync)(int fd);
    // Puts everything of the file system the open file lies on on the disk: the folder's
    // names for a folder that cannot be opened to sync it (one the user may not read).
    int (*syncFileSystem)(int fd);
    // How long an in-place write waits for another in-place writer of the same file.
    int lockWaitMs;
};

DiskCalls &diskCalls();
