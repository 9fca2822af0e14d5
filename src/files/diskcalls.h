#pragma once

#include <sys/types.h>

// The calls through which writeWholeFile changes a file in place and makes a new name
// last, in one table, so that a test can stand in for a disk that fails part way or
// count what was synced. The program never changes them: they are the system's own.
struct DiskCalls
{
    // Reserves room for the file's first length bytes, growing it where it is shorter:
    // 0, or -1 with errno set (EOPNOTSUPP where the file system cannot reserve).
    int (*reserve)(int fd, off_t length);
    ssize_t (*writeAt)(int fd, const void *bytes, size_t count, off_t offset);
    int (*cut)(int fd, off_t length);
    // Puts a file's bytes, or a folder's names, on the disk.
    int (*sync)(int fd);
};

DiskCalls &diskCalls();
