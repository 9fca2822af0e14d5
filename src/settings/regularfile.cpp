#include "settings/regularfile.h"

#include <QFileInfo>

bool isRegularFileOrAbsent(const QString &path)
{
    // Both follow a symbolic link, as an opening would.
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}
