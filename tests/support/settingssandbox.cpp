/*
 * Points XDG_CONFIG_HOME at a temporary folder for the sandbox's lifetime, and reads and writes
 * the settings file under it directly as text.
 */
#include "settingssandbox.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

// sandboxFolder reads m_root's path, so m_root must already be constructed here.
SettingsSandbox::SettingsSandbox() : m_configHome("XDG_CONFIG_HOME", sandboxFolder(m_root)) {}

QString SettingsSandbox::storeFolder() const
{
    return m_root.path() + QStringLiteral("/Quorvel Engineering");
}

QString SettingsSandbox::storeFile() const
{
    return storeFolder() + QStringLiteral("/Corvisk.conf");
}

void SettingsSandbox::writeStoreFile(const QByteArray &text) const
{
    QDir().mkpath(storeFolder());
    QFile file(storeFile());
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}

QMap<QString, QString> SettingsSandbox::storedValues() const
{
    QMap<QString, QString> values;
    QFile file(storeFile());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return values;
    // Keys before any section header get an empty section; "a=1" becomes "/a".
    QString section;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // "[General]" followed by "x=1=2" yields key "General/x" with value "1=2", because only
        // the first '=' separates key from value.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            section = line.mid(1, line.size() - 2);
        else if (line.contains(QLatin1Char('=')))
            values.insert(section + QLatin1Char('/') + line.section(QLatin1Char('='), 0, 0),
                          line.section(QLatin1Char('='), 1));
    }
    return values;
}

QStringList SettingsSandbox::storedSections() const
{
    QStringList sections;
    // QMap keys are sorted, so sections appear in the order of their first key, each only once.
    for (const QString &key : storedValues().keys()) {
        const QString section = key.section(QLatin1Char('/'), 0, 0);
        if (!sections.contains(section))
            sections.append(section);
    }
    return sections;
}

void SettingsSandbox::blockStore() const
{
    // The folder and its contents go first, because QFile cannot open a folder path for writing;
    // the plain file left in its place then stops the store from being created.
    QDir(storeFolder()).removeRecursively();
    QFile blocker(storeFolder());
    if (blocker.open(QIODevice::WriteOnly))
        blocker.write("not a folder");
}

void SettingsSandbox::unblockStore() const
{
    QFile::remove(storeFolder());
}
