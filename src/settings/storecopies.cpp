#include "settings/storecopies.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A private copy lives for the moment of one write; older than this, it is a leftover.
constexpr qint64 leftoverAgeSeconds = 10 * 60;

} // namespace

void removeLeftoverStoreCopies(const QString &temporaryFolder)
{
    const QDir temporary(temporaryFolder);
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-leftoverAgeSeconds);
    const QString pattern = QString::fromLatin1(StoreCopyFolderTemplate)
                                .replace(QStringLiteral("XXXXXX"), QStringLiteral("??????"));
    const QStringList leftovers = temporary.entryList(
        {pattern}, QDir::Dirs | QDir::NoSymLinks | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &leftover : leftovers) {
        const QString folder = temporary.filePath(leftover);
        struct stat status;
        if (::lstat(QFile::encodeName(folder).constData(), &status) == 0 &&
            S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
            QDateTime::fromSecsSinceEpoch(status.st_mtime, Qt::UTC) < before)
            QDir(folder).removeRecursively();
    }
}
