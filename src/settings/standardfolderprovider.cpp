#include "settings/standardfolderprovider.h"

#include "files/regularfile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// These are looked up in the user's list of folders, user-dirs.dirs, which
// QStandardPaths opens without asking whether it can block.
bool comesFromUserDirs(QStandardPaths::StandardLocation location)
{
    return location == QStandardPaths::DesktopLocation ||
           location == QStandardPaths::DocumentsLocation ||
           location == QStandardPaths::PicturesLocation;
}

bool userDirsCanBeRead()
{
    return fileKind(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                        QStringLiteral("/user-dirs.dirs"),
                    Links::Follow) != FileKind::Other;
}

// Where a special folder lies on this system; empty when it has none, or when the
// list it would be read from is no regular file.
QString mappedLocation(int folder)
{
    QStandardPaths::StandardLocation location;
    switch (folder) {
    case 0:  // %DESKTOP%
    case 16: // %DESKTOPDIRECTORY%
        location = QStandardPaths::DesktopLocation;
        break;
    case 2: // %PROGRAMS%
        location = QStandardPaths::ApplicationsLocation;
        break;
    case 5: // %PERSONAL%
        location = QStandardPaths::DocumentsLocation;
        break;
    case 20: // %FONTS%
        location = QStandardPaths::FontsLocation;
        break;
    case 26: // %APPDATA%
        location = QStandardPaths::GenericDataLocation;
        break;
    case 32: // %INTERNET_CACHE%
        location = QStandardPaths::GenericCacheLocation;
        break;
    case 39: // %MYPICTURES%
        location = QStandardPaths::PicturesLocation;
        break;
    case 40: // %PROFILE%
        location = QStandardPaths::HomeLocation;
        break;
    default:
        return QString();
    }
    if (comesFromUserDirs(location) && !userDirsCanBeRead())
        return QString();
    return QDir::toNativeSeparators(QStandardPaths::writableLocation(location));
}

} // namespace

QString StandardFolderProvider::folderPath(int folder) const
{
    // Only a folder that exists counts; createFolder makes one.
    const QString path = mappedLocation(folder);
    return !path.isEmpty() && QFileInfo(path).isDir() ? path : QString();
}

bool StandardFolderProvider::createFolder(int folder)
{
    const QString path = mappedLocation(folder);
    return !path.isEmpty() && QDir().mkpath(path);
}

QString StandardFolderProvider::temporaryFolder() const
{
    return QDir::toNativeSeparators(QDir::tempPath());
}

QString StandardFolderProvider::currentFolder() const
{
    return QDir::toNativeSeparators(QDir::currentPath());
}

StandardFolderProvider &standardFolderProvider()
{
    static StandardFolderProvider provider;
    return provider;
}
