#include "settings/storefile.h"

#include "settings/regularfile.h"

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

