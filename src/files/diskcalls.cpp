#include "files/diskcalls.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

int reserveOnDisk(int fd, off_t length)
{
    int result = 0;
    do
        result = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length);
    while (result != 0 && errno == EINTR);
    return result;
}

// As the settings store's lock waits: another editor's save holds it for milliseconds.
constexpr int inPlaceLockWaitMs = 1500;

} // namespace

DiskCalls &diskCalls()
{
    static DiskCalls calls{reserveOnDisk, ::pwrite, ::ftruncate,
                           ::fsync,       ::syncfs, inPlaceLockWaitMs};
    return calls;
}
