/*
 * Fills a dialog description field by field from the arguments.
 */
#include "editor/filedialoginfo.h"

void SetFileDlgInfo(FileDialogInfo &inDlg, const QString &dlgtitle, const QString &ext,
                    const QString &filtr, const QString &fname, const QString &initdir)
{
    inDlg.title = dlgtitle;
    inDlg.initialFolder = initdir;
    inDlg.defaultExtension = ext;
    inDlg.filter = filtr;
    // defaultExtension is set before this line so it can be read here: an empty name with "vsp"
    // proposes "*.vsp".
    inDlg.fileName = fname.isEmpty() ? QStringLiteral("*.") + inDlg.defaultExtension : fname;
}
