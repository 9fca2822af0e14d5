#pragma once

#include "app/platform/dialogs.h"

#include <QPointer>
#include <QWidget>

// The real boxes and dialogs: QMessageBox and QFileDialog, modal to the given window.
// Never used in tests: a modal box waits for an operator that is not there.
class QtDialogs : public Dialogs
{
public:
    explicit QtDialogs(QWidget *window);

    void setWindowCaption(const QString &caption) override;

    void showMessage(const QString &text) override;
    void showInformation(const QString &text) override;
    void showWarning(const QString &text) override;
    void showError(const QString &text) override;
    bool confirm(const QString &text) override;
    std::optional<FileChoice> chooseSaveFile(const FileDialogInfo &info, int filterIndex) override;
    std::optional<FileChoice> chooseOpenFile(const FileDialogInfo &info, int filterIndex) override;

private:
    QPointer<QWidget> m_window;
    QString m_caption;
};
