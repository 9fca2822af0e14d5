#pragma once

#include "files/descriptor.h"
#include "files/regularfile.h"

#include <QByteArray>

#include <sys/stat.h>

// The file a write reaches by a name, resolved once by the system: its folder as a
// descriptor and its name in that folder, so that a save looks nothing up by the whole
// name again. A link is followed by the system itself, with every protection it applies
// to links (a link another user made in a sticky, world-writable folder is refused).
struct WriteTarget
{
    enum class State
    {
        Regular,         // status holds the file's
        Absent,          // a new file takes the name
        NotARegularFile, // a FIFO, device, socket, folder; or a link where links are refused
        Failed,          // error holds the system's reason
        Moved            // the file reached moved from where it was found; nothing is written
    };
    State state = State::Failed;
    int error = 0;
    Descriptor folder; // opened O_PATH: for looking names up in, not for reading
    QByteArray name;   // the last part, within folder
    struct stat status
    {
    };
};

WriteTarget resolveWriteTarget(const QByteArray &path, Links links);

// True when the status is of the file the target found.
bool isTheFileFound(const WriteTarget &target, const struct stat &status);
