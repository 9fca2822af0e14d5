#pragma once

#include "app/platform/dialogs.h"

#include <QPointer>
#include <QWidget>

// The width a message box gives its title bar: the title in bold, the window's icon
// and its buttons. Every box is at least this wide.
int messageBoxTitleWidth(const QString &title, const QWidget *box);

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
    bool confirmReplace(const QString &dialogTitle, const QString &fileName) override;
    std::optional<FileChoice> chooseSaveFile(const FileDialogInfo &info, int filterIndex) override;
    std::optional<FileChoice> chooseOpenFile(const FileDialogInfo &info, int filterIndex) override;

private:
    QPointer<QWidget> m_window;
    QString m_caption;
};
