#pragma once

#include <QString>

// What an open or save dialog is to show, prepared before the dialog is opened.
struct FileDialogInfo
{
    QString title;
    QString initialFolder;
    QString defaultExtension; // without the dot, as "vsp"
    QString filter;           // descriptions and patterns alternating, joined by "|"
    QString fileName;
};

// Sets title, initial folder, default extension, filter and file name, in this order;
// an empty fname proposes "*." followed by the default extension.
void SetFileDlgInfo(FileDialogInfo &inDlg, const QString &dlgtitle, const QString &ext,
                    const QString &filtr, const QString &fname, const QString &initdir);
