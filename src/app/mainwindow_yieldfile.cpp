// Saving the yield test as a program file.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "programkind.h"

#include "app/platform/dialogs.h"
#include "app/platform/savefilechoice.h"

#include "editor/editorstate.h"
#include "editor/filedialoginfo.h"
#include "editor/folders.h"
#include "programfiles/framing.h"
#include "programfiles/programfilewriter.h"
#include "programfiles/yieldprogramtext.h"
#include "rules/yieldfieldrules.h"

// Every check and the whole text come before the save dialog, so that a test that cannot
// be written never asks for a file name. A number that does not read raises the
// conversion error, which the error box shows.
void Tmain_form::SaveYldProgram_bttnClick(QObject *Sender)
{
    Q_UNUSED(Sender)
    const QString order =
        yieldLimitOrderMessage(ui->YieldLimitLow->text(), ui->YieldLimitHigh->text());
    if (!order.isEmpty()) {
        m_dialogs.showMessage(order);
        ui->YieldLimitHigh->setFocus();
        return;
    }
    const YieldFileContext context = yieldFileContext();
    if (context.speedIn1PerS) {
        m_dialogs.showMessage(QStringLiteral("Test can't saved while speed units in 1/S."));
        return;
    }
    const YieldProgramText text = yieldProgramText(gatherYieldPage(), context);
    if (!text.isBuilt()) {
        m_dialogs.showError(text.stopMessage());
        return;
    }
    const FramingResult framed = frameProgramText(text.text());
    if (!framed.isFramed()) {
        m_dialogs.showError(framed.error());
        return;
    }

    FileDialogInfo info;
    SetFileDlgInfo(info, QStringLiteral("Save to YSP Format"), QStringLiteral("ysp"),
                   QStringLiteral("ysp Files (*.ysp)|*.ysp"), QString(), SaveFolder);
    const std::optional<FileChoice> choice = chooseFileToSave(m_dialogs, info, 1);
    if (!choice)
        return;
    if (const std::optional<QString> refusal =
            otherKindsNameRefusal(choice->path, ProgramKind::Yield)) {
        m_dialogs.showWarning(*refusal);
        return;
    }
    QString failure;
    switch (writeProgramFile(choice->path, framed.fileBytes(), &failure)) {
    case ProgramFileWrite::Written:
        break;
    case ProgramFileWrite::NotARegularFile:
        m_dialogs.showMessage(failure);
        return;
    case ProgramFileWrite::Failed:
        m_dialogs.showError(failure);
        return;
    }
    SaveFolder = CheckPath(choice->path);
}
