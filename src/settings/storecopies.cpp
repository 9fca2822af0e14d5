#include "settings/storecopies.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A private copy lives for the moment of one write; older than this, it is a leftover.
constexpr time_t leftoverAgeSeconds = 10 * 60;

// What QTemporaryDir and QSaveFile put in place of "XXXXXX" (Qt 6: letters only), and what
// the file layer's new files have there.
constexpr std::string_view qtNameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::string_view lettersAndDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The template's name, each X of it one character of the alphabet, in its letter case.
bool isMadeFrom(std::string_view name, std::string_view nameTemplate, std::string_view alphabet)
{
    if (name.size() != nameTemplate.size())
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        const bool fits = nameTemplate[i] == 'X' ? alphabet.find(name[i]) != alphabet.npos
                                                 : name[i] == nameTemplate[i];
        if (!fits)
            return false;
    }
    return true;
}

using Folder = std::unique_ptr<DIR, int (*)(DIR *)>;

// The folder the name reaches from the folder `at`, opened to be listed; with O_NOFOLLOW
// a link at the name is not followed. Null when it is no folder or cannot be opened.
Folder openFolder(int at, const char *name, int noFollow)
{
    const int fd = ::openat(at, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | noFollow);
    DIR *const folder = fd < 0 ? nullptr : ::fdopendir(fd);
    if (fd >= 0 && !folder)
        ::close(fd);
    return Folder(folder, ::closedir);
}

// Every name in the folder but "." and "..", or none when it could not be read to the end.
std::optional<std::vector<std::string>> namesIn(DIR *folder)
{
    std::vector<std::string> names;
    errno = 0;
    while (const dirent *entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    if (errno != 0)
        return std::nullopt;
    return names;
}

// A file that a write leaves in its copy's folder: the copy, QSettings' lock, or a new
// file QSaveFile or the file layer had not yet renamed into place; a regular file of this
// user with no other name.
bool isCopyFile(int folder, const std::string &name)
{
    const std::string copy = StoreCopyFileName;
    if (name != copy && name != copy + ".lock" &&
        !isMadeFrom(name, copy + ".XXXXXX", lettersAndDigits))
        return false;
    struct stat status;
    return ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(status.st_mode) && status.st_nlink == 1 && status.st_uid == ::geteuid();
}

// Removes the folder of that name when it certainly is a copy a write left: one of this
// user, of mode 0700 as QTemporaryDir makes it, unchanged for longer than a write takes,
// holding nothing but a copy's files. Anything else stays, whole.
void removeWhenLeftover(int temporary, const std::string &name, time_t changedBefore)
{
    const Folder folder = openFolder(temporary, name.c_str(), O_NOFOLLOW);
    if (!folder)
        return;
    const int fd = ::dirfd(folder.get());
    struct stat status;
    if (::fstat(fd, &status) != 0 || status.st_uid != ::geteuid() ||
        (status.st_mode & 07777) != 0700 || status.st_mtime >= changedBefore)
        return;
    const auto files = namesIn(folder.get());
    if (!files || !std::all_of(files->begin(), files->end(),
                               [fd](const std::string &file) { return isCopyFile(fd, file); }))
        return;
    for (const std::string &file : *files)
        ::unlinkat(fd, file.c_str(), 0);
    ::unlinkat(temporary, name.c_str(), AT_REMOVEDIR); // only an empty folder goes
}

} // namespace

void removeLeftoverStoreCopies(const QString &temporaryFolder)
{
    const Folder temporary =
        openFolder(AT_FDCWD, QFile::encodeName(temporaryFolder).constData(), 0);
    if (!temporary)
        return;
    const auto names = namesIn(temporary.get());
    if (!names)
        return;
    const time_t changedBefore = std::time(nullptr) - leftoverAgeSeconds;
    for (const std::string &name : *names)
        if (isMadeFrom(name, StoreCopyFolderTemplate, qtNameLetters))
            removeWhenLeftover(::dirfd(temporary.get()), name, changedBefore);
}
