/*
 * Creates folders, and picks an existing folder from a path or falls back to user_doc_path.
 */
#include "editor/folders.h"

#include "editor/editorstate.h"

#include <QDir>
#include <QFileInfo>

void MakePath(const QString &inpath)
{
    if (inpath.isEmpty() || QFileInfo(inpath).isDir())
        return;
    QDir().mkpath(inpath);
}

QString CheckPath(const QString &inPath)
{
    // With no "/", lastIndexOf gives -1 and left(0) is empty, so user_doc_path is used. "/a/b.vsp"
    // gives "/a/".
    const QString folder = inPath.left(inPath.lastIndexOf(QLatin1Char('/')) + 1);
    const QString result = !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : user_doc_path;
    QDir::setCurrent(result);
    return result;
}
