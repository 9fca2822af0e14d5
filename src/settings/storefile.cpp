#include "settings/storefile.h"

#include "settings/regularfile.h"

#include <QFile>
#include <QStandardPaths>

QString settingsStoreFile(const QString &organisation, const QString &application)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + organisation + QLatin1Char('/') + application +
           QStringLiteral(".conf");
}

bool storeFilesCanBeOpened(const QString &storeFile)
{
    return isRegularFileOrAbsent(storeFile) &&
           isRegularFileOrAbsent(storeFile + QStringLiteral(".lock"));
}

bool storeFileHoldsKeys(const QString &storeFile, int keyCount)
{
    if (!isRegularFileOrAbsent(storeFile))
        return false;
    QFile file(storeFile);
    if (!file.open(QIODevice::ReadOnly))
        return keyCount == 0 && !file.exists();
    const QByteArray bytes = file.readAll();
    // The store's writer puts every key on a line of its own and ends every line; a
    // section line never holds "=", which a key line always does.
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        return false;
    int keyLines = 0;
    for (const QByteArray &line : bytes.split('\n'))
        keyLines += line.contains('=') ? 1 : 0;
    return keyLines == keyCount;
}
