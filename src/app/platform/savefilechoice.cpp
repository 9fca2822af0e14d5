/*
 * Returns the chosen save path, or nullopt when the dialog is cancelled or the operator declines
 * to replace an existing file; folders and new paths skip the question.
 */
#include "app/platform/savefilechoice.h"

#include <QFileInfo>

std::optional<FileChoice> chooseFileToSave(Dialogs &dialogs, const FileDialogInfo &info,
                                           int filterIndex)
{
    std::optional<FileChoice> choice = dialogs.chooseSaveFile(info, filterIndex);
    if (!choice)
        return std::nullopt;
    const QFileInfo file(choice->path);
    if (file.exists() && !file.isDir() && !dialogs.confirmReplace(info.title, file.fileName()))
        return std::nullopt;
    return choice;
}
