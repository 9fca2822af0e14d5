#pragma once

#include "app/platform/dialogs.h"

#include <QList>
#include <QQueue>

// The dialogs of tests: records every box shown and every file dialog opened, in order,
// and answers from a script. Nothing modal ever opens.
class RecordingDialogs : public Dialogs
{
public:
    enum class Kind
    {
        Message,
        Information,
        Warning,
        Error,
        Confirmation
    };

    struct Shown
    {
        Kind kind;
        QString text;
        bool operator==(const Shown &other) const
        {
            return kind == other.kind && text == other.text;
        }
    };

    struct FileRequest
    {
        bool save; // false: the open dialog
        FileDialogInfo info;
        int filterIndex;
    };

    // Answers are taken in order. An unscripted confirmation answers No and an unscripted
    // file dialog is cancelled; both are counted in unscripted.
    void answerNextConfirmation(bool yes) { m_confirmations.enqueue(yes); }
    void answerNextFileDialog(std::optional<FileChoice> choice) { m_files.enqueue(choice); }

    QList<Shown> shown;              // messages, errors and confirmations
    QList<FileRequest> fileRequests; // file dialogs
    int unscripted = 0;

    QStringList texts(Kind kind) const;
    void clear();

    void showMessage(const QString &text) override;
    void showInformation(const QString &text) override;
    void showWarning(const QString &text) override;
    void showError(const QString &text) override;
    bool confirm(const QString &text) override;
    std::optional<FileChoice> chooseSaveFile(const FileDialogInfo &info, int filterIndex) override;
    std::optional<FileChoice> chooseOpenFile(const FileDialogInfo &info, int filterIndex) override;

private:
    std::optional<FileChoice> nextFileChoice();

    QQueue<bool> m_confirmations;
    QQueue<std::optional<FileChoice>> m_files;
};
