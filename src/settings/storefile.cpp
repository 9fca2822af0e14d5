#include "settings/storefile.h"

#include "files/regularfile.h"

#include <QStandardPaths>

QString settingsStoreFile(const QString &organisation, const QString &application)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + organisation + QLatin1Char('/') + application +
           QStringLiteral(".conf");
}

StoreBytes readStoreFile(const QString &storeFile)
{
    StoreBytes store;
    if (fileKind(storeFile + QStringLiteral(".lock"), Links::Refuse) == FileKind::Other) {
        store.state = StoreBytes::State::Unusable;
        return store;
    }
    FileBytes file = readRegularFile(storeFile, MaxStoreFileSize + 1, Links::Refuse);
    switch (file.outcome) {
    case FileBytes::Outcome::Read:
        if (file.bytes.size() > MaxStoreFileSize)
            store.state = StoreBytes::State::Unusable;
        else
            store.bytes = std::move(file.bytes);
        break;
    case FileBytes::Outcome::Absent:
        store.state = StoreBytes::State::Absent;
        break;
    case FileBytes::Outcome::NotARegularFile:
    case FileBytes::Outcome::Failed:
        store.state = StoreBytes::State::Unusable;
        break;
    }
    return store;
}

bool storeTextHoldsKeys(const QByteArray &text, int keyCount)
{
    // The store's writer puts every key on a line of its own and ends every line; a
    // section line never holds "=", which a key line always does.
    if (!text.isEmpty() && !text.endsWith('\n'))
        return false;
    int keyLines = 0;
    for (const QByteArray &line : text.split('\n'))
        keyLines += line.contains('=') ? 1 : 0;
    return keyLines == keyCount;
}

bool writeStoreFile(const QString &storeFile, const QByteArray &text)
{
    if (!writeWholeFile(storeFile, text, Links::Refuse).written())
        return false;
    const StoreBytes back = readStoreFile(storeFile);
    return back.state == StoreBytes::State::Read && back.bytes == text;
}
