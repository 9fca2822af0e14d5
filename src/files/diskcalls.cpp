#include "files/diskcalls.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

int reserveOnDisk(int fd, off_t length)
{
    int result = 0;
    do
        result = ::fallocate(fd, 0, 0, length);
    while (result != 0 && errno == EINTR);
    return result;
}

} // namespace

DiskCalls &diskCalls()
{
    static DiskCalls calls{reserveOnDisk, ::pwrite, ::ftruncate, ::fsync};
    return calls;
}
