#pragma once

#include "files/diskcalls.h"

// The disk stood in for by a test: its calls are the system's own again when it goes.
class DiskStandIn
{
public:
    DiskStandIn() : m_saved(diskCalls()) { calls = 0; }
    ~DiskStandIn() { diskCalls() = m_saved; }
    DiskStandIn(const DiskStandIn &) = delete;
    DiskStandIn &operator=(const DiskStandIn &) = delete;

    // Calls made to the one that was replaced.
    static inline int calls = 0;

private:
    DiskCalls m_saved;
};
