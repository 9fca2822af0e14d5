#pragma once

#include "environmentvariable.h"

#include <QMap>
#include <QString>
#include <QTemporaryDir>

// Points the per-user configuration folder, and with it the settings store, at a fresh
// temporary folder for one test, so the real user's configuration is never touched.
class SettingsSandbox
{
public:
    SettingsSandbox();

    QString configFolder() const { return m_root.path(); }

    bool isValid() const { return m_root.isValid(); }
    QString storeFolder() const; // where the store's folder lies
    QString storeFile() const;

    // Writes the store's file as given, bypassing QSettings.
    void writeStoreFile(const QByteArray &text) const;

    // Section/ident -> value text as laid down in the file, read without QSettings.
    QMap<QString, QString> storedValues() const;
    QStringList storedSections() const;

    // A regular file where the store's folder should be: the store cannot be written
    // (read-only permissions would not stop root).
    void blockStore() const;
    void unblockStore() const;

private:
    QTemporaryDir m_root;
    ScopedEnvironmentVariable m_configHome;
};
