// Saving and loading program files.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "units/editorstate.h"

void Tmain_form::SaveViscProgram_btnClick(QObject *) {}

void Tmain_form::LoadProgram_BtnClick(QObject *) {}

void Tmain_form::LoadViscosityTest(const QString &) {}

// Whenever the grid is emptied, the panel is bound to no row: nothing may be written
// back into the header row.
void Tmain_form::emptyStepGrid()
{
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    grid->clearRows(1, grid->rowCount() - 1);
    grid->setRowCount(1);
    TotalStep_Count = 0;
    ui->AdvEdit1->setText(QStringLiteral("0"));
    Control_Grid_change = false;
    selected_Step = 0;
    ui->AddStep_Btn->setText(QStringLiteral("Add step 1"));
    updateStepButtons();
}
