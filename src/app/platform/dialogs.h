#pragma once

#include "editor/filedialoginfo.h"

#include <QString>

#include <optional>

// The file the operator chose in a file dialog, and the filter he left selected
// (1 for the first filter of FileDialogInfo::filter).
struct FileChoice
{
    QString path; // full path with the platform's separators
    int filterIndex = 1;
};

// The question before an existing file is replaced, in the words of Qt's save dialog.
inline QString replaceQuestion(const QString &fileName)
{
    return fileName + QStringLiteral(" already exists.\nDo you want to replace it?");
}

// Every modal box and file dialog of the editor goes through this interface: QtDialogs
// shows them, RecordingDialogs records them and answers from a script in tests.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // The main window's caption, which titles the plain message box and the error box
    // (the other boxes have titles of their own). Until it is given they bear the
    // application's name.
    virtual void setWindowCaption(const QString &caption) = 0;

    // A message with an OK button: plain (no icon, titled with the window's caption),
    // with the information icon, with the warning icon.
    virtual void showMessage(const QString &text) = 0;
    virtual void showInformation(const QString &text) = 0;
    virtual void showWarning(const QString &text) = 0;

    // The application's standard error box, for errors no handler dealt with.
    virtual void showError(const QString &text) = 0;

    // A question with Yes (the default) and No; true only for Yes.
    virtual bool confirm(const QString &text) = 0;

    // Whether to replace an existing file chosen in the save dialog: the dialog's own
    // question (replaceQuestion), titled as the dialog, with Yes and No (the default);
    // true only for Yes. The editor asks it in its own box, whose title is not cut.
    virtual bool confirmReplace(const QString &dialogTitle, const QString &fileName) = 0;

    // The file dialogs, opening with the given filter selected (1-based). The save
    // dialog gives a name typed without extension the default extension and asks nothing
    // about an existing file (see chooseFileToSave); the open dialog accepts existing
    // files only. Both answer none when the operator cancels.
    virtual std::optional<FileChoice> chooseSaveFile(const FileDialogInfo &info,
                                                     int filterIndex) = 0;
    virtual std::optional<FileChoice> chooseOpenFile(const FileDialogInfo &info,
                                                     int filterIndex) = 0;
};
