/*
 * Makes the parent folders, then a FIFO only the owner can read and write.
 */
#include "fifo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

bool makeFifo(const QString &path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) &&
           ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}
