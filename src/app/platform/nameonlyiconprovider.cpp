/*
 * Gives icons from the style's generic folder and file icons, and type names from the folder flag,
 * the MIME database's match on the name, or the suffix, never from the file's content.
 */
#include "app/platform/nameonlyiconprovider.h"

#include <QMimeDatabase>

QIcon NameOnlyIconProvider::icon(IconType type) const
{
    return m_styleIcons.icon(type);
}

QIcon NameOnlyIconProvider::icon(const QFileInfo &info) const
{
    return icon(info.isDir() ? Folder : File);
}

QString NameOnlyIconProvider::type(const QFileInfo &info) const
{
    if (info.isDir())
        return QStringLiteral("Folder");
    // The name's pattern alone: this lookup never opens the file.
    const QList<QMimeType> byName = QMimeDatabase().mimeTypesForFileName(info.fileName());
    if (!byName.isEmpty() && !byName.constFirst().comment().isEmpty())
        return byName.constFirst().comment();
    const QString suffix = info.suffix();
    // When the database gives no comment, "a.xyz" becomes "XYZ File", and a name without a suffix
    // becomes "File".
    return suffix.isEmpty() ? QStringLiteral("File") : suffix.toUpper() + QStringLiteral(" File");
}

NameOnlyIconProvider *nameOnlyIconProvider()
{
    static NameOnlyIconProvider provider;
    return &provider;
}
