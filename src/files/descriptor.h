/*
 * Owns one POSIX file descriptor, with -1 meaning none, and closes it on reset or destruction.
 * Moves hand the descriptor over and copies are deleted, so it is closed once.
 */
#pragma once

#include <unistd.h>

// Closes the file descriptor it owns.
class Descriptor
{
public:
    explicit Descriptor(int descriptor = -1) : fd(descriptor) {}
    Descriptor(Descriptor &&other) noexcept : fd(other.release()) {}
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        if (this != &other) {
            // Closes this object's own descriptor before taking the other's. release leaves the
            // other at -1, so its destructor closes nothing.
            reset();
            fd = other.release();
        }
        return *this;
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor() { reset(); }

    int release()
    {
        const int owned = fd;
        fd = -1;
        return owned;
    }
    void reset()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }

    int fd;
};
