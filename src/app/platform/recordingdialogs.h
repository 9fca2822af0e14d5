#pragma once

#include "app/platform/dialogs.h"

#include <QList>
#include <QQueue>

#include <functional>

#include <utility>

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
        Confirmation,
        ReplaceQuestion
    };

    // Compared by kind and text; a test checks the title apart.
    struct Shown
    {
        Shown(Kind kind, QString text, QString title = QString())
            : kind(kind), text(std::move(text)), title(std::move(title))
        {}

        Kind kind;
        QString text;
        QString title; // the caption a plain message, an error box or a replace
                       // question bears; else empty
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

    // Answers are taken in order; confirmations and replace questions take theirs from
    // one queue. An unscripted confirmation or replace question answers No and an
    // unscripted file dialog is cancelled; each is counted in unscripted.
    void answerNextConfirmation(bool yes) { m_confirmations.enqueue(yes); }
    void answerNextFileDialog(std::optional<FileChoice> choice) { m_files.enqueue(choice); }

    QList<Shown> shown; // messages, errors and confirmations
    // Runs while each box is up, where a modal box would let the window paint: a test
    // looks there at what the operator sees behind the box.
    std::function<void()> whileShown;
    QList<FileRequest> fileRequests; // file dialogs
    int unscripted = 0;

    QStringList texts(Kind kind) const;
    void clear();

    void setWindowCaption(const QString &caption) override { m_caption = caption; }
    void showMessage(const QString &text) override;
    void showInformation(const QString &text) override;
    void showWarning(const QString &text) override;
    void showError(const QString &text) override;
    bool confirm(const QString &text) override;
    bool confirmReplace(const QString &dialogTitle, const QString &fileName) override;
    std::optional<FileChoice> chooseSaveFile(const FileDialogInfo &info, int filterIndex) override;
    std::optional<FileChoice> chooseOpenFile(const FileDialogInfo &info, int filterIndex) override;

private:
    void record(Shown box);
    bool nextAnswer();
    std::optional<FileChoice> nextFileChoice();

    QString m_caption;
    QQueue<bool> m_confirmations;
    QQueue<std::optional<FileChoice>> m_files;
};
