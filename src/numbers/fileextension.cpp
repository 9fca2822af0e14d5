/*
 * Appends ext only when the name does not already end with it.
 */
#include "numbers/fileextension.h"

QString AddFileExtension(const QString &fname, const QString &ext)
{
    if (fname.endsWith(ext, Qt::CaseSensitive))
        return fname;
    return fname + ext;
}
