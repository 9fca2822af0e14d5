#include "files/writetarget.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace {

WriteTarget failed(int error)
{
    WriteTarget target;
    target.error = error;
    return target;
}

WriteTarget withState(WriteTarget::State state)
{
    WriteTarget target;
    target.state = state;
    return target;
}

// The folder part of a name ("." for a bare name) and its last part ("." for a name
// that ends in a slash, which names a folder).
QByteArray folderOf(const QByteArray &name)
{
    const qsizetype slash = name.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : name.left(slash);
}

QByteArray lastPartOf(const QByteArray &name)
{
    const QByteArray last = name.mid(name.lastIndexOf('/') + 1);
    return last.isEmpty() ? QByteArray(".") : last;
}

int openRetrying(int folder, const QByteArray &name, int flags, mode_t mode = 0)
{
    int fd = -1;
    do
        fd = ::openat(folder, name.constData(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// The folder of a name and the last part in it, the folder opened by the system (links
// on the way followed as it follows them).
WriteTarget openFolderOf(const QByteArray &path)
{
    WriteTarget target;
    target.folder = Descriptor(openRetrying(AT_FDCWD, folderOf(path), O_PATH | O_DIRECTORY));
    if (target.folder.fd < 0)
        return failed(errno);
    target.name = lastPartOf(path);
    return target;
}

// Where the file the system reached through a link lies: the path the system keeps for
// the descriptor, taken only once its folder is open and holds, under that name, this
// very file, so that the path is no text followed on trust.
WriteTarget placeOf(int reached, const struct stat &status)
{
    const QByteArray own = "/proc/self/fd/" + QByteArray::number(reached);
    QByteArray path(PATH_MAX, '\0');
    const ssize_t size = ::readlink(own.constData(), path.data(), size_t(path.size()));
    if (size <= 0 || size >= path.size() || path.at(0) != '/')
        return withState(WriteTarget::State::Moved);
    path.truncate(size);
    WriteTarget target = openFolderOf(path);
    if (target.folder.fd < 0)
        return withState(WriteTarget::State::Moved);
    target.state = WriteTarget::State::Regular;
    target.status = status;
    struct stat now;
    if (::fstatat(target.folder.fd, target.name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 ||
        !isTheFileFound(target, now))
        return withState(WriteTarget::State::Moved);
    return target;
}

// The link at the name followed by the system. A dangling one leads to the name it
// gives, in its folder as that folder really is: the file is made there empty, as opening
// through the link to write does, which tells where that is, and removed again, so that
// the save makes it new.
WriteTarget followLink(const WriteTarget &link)
{
    Descriptor reached{openRetrying(link.folder.fd, link.name, O_PATH)};
    bool made = false;
    if (reached.fd < 0 && errno == ENOENT) {
        reached = Descriptor(openRetrying(link.folder.fd, link.name,
                                          O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY, 0600));
        made = true;
    }
    if (reached.fd < 0)
        return errno == ENXIO ? withState(WriteTarget::State::NotARegularFile)
                              : failed(errno); // ENXIO: a FIFO
    struct stat status;
    if (::fstat(reached.fd, &status) != 0)
        return failed(errno);
    if (!S_ISREG(status.st_mode))
        return withState(WriteTarget::State::NotARegularFile);
    WriteTarget target = placeOf(reached.fd, status);
    // Made here when still empty and this user's: no one else's bytes are removed.
    if (made && target.state == WriteTarget::State::Regular && status.st_size == 0 &&
        status.st_uid == ::geteuid()) {
        if (::unlinkat(target.folder.fd, target.name.constData(), 0) != 0)
            return failed(errno);
        target.state = WriteTarget::State::Absent;
    }
    return target;
}

} // namespace

WriteTarget resolveWriteTarget(const QByteArray &path, Links links)
{
    WriteTarget target = openFolderOf(path);
    if (target.folder.fd < 0)
        return target;
    // The name itself, not followed: O_PATH opens a FIFO without waiting on it.
    const Descriptor entry{openRetrying(target.folder.fd, target.name, O_PATH | O_NOFOLLOW)};
    if (entry.fd < 0) {
        if (errno != ENOENT)
            return failed(errno);
        target.state = WriteTarget::State::Absent;
        return target;
    }
    if (::fstat(entry.fd, &target.status) != 0)
        return failed(errno);
    if (S_ISLNK(target.status.st_mode))
        return links == Links::Follow ? followLink(target)
                                      : withState(WriteTarget::State::NotARegularFile);
    if (!S_ISREG(target.status.st_mode))
        return withState(WriteTarget::State::NotARegularFile);
    target.state = WriteTarget::State::Regular;
    return target;
}

bool isTheFileFound(const WriteTarget &target, const struct stat &status)
{
    return status.st_dev == target.status.st_dev && status.st_ino == target.status.st_ino;
}
