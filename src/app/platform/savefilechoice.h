#pragma once

#include "app/platform/dialogs.h"

#include <QString>

#include <optional>

// The file a save goes to: the save dialog, then, for a file that exists, the question
// whether to replace it. No keeps the file and ends the save as a cancelled dialog does.
// A folder is not asked about: it is no file to replace.
std::optional<FileChoice> chooseFileToSave(Dialogs &dialogs, const FileDialogInfo &info,
                                           int filterIndex);
