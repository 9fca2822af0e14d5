// Reset All of the viscosity and the yield page.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "stepcaptions.h"
#include "stepgridcolumns.h"

#include "app/platform/dialogs.h"

#include "editor/editorstate.h"
#include "numbers/decimalseparator.h"
#include "rules/stepchoices.h"

namespace {

const QString resetQuestion = QStringLiteral("Are you sure you want reset all controls?");

} // namespace

void Tmain_form::AdvSmoothButton3Click(QObject *Sender)
{
    Q_UNUSED(Sender)
    if (m_dialogs.confirm(resetQuestion))
        resetViscosityPage();
}

void Tmain_form::AdvSmoothButton2Click(QObject *Sender)
{
    Q_UNUSED(Sender)
    if (m_dialogs.confirm(resetQuestion))
        resetYieldPage();
}

// One step with the panel's defaults. The panel's handlers write into row 1 only while
// the write-back flag is on, which the reset leaves as it is; so row 1 is written from
// the panel at the end in any case, or a reset test would be saved with old cells.
void Tmain_form::resetViscosityPage()
{
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;

    TotalStep_Count = 1;
    current_Step = 1;
    selected_Step = 1;
    grid->setRowCountWithHeader(2);
    grid->selectRows(1, 1);
    ui->AdvSmoothLabel11->setText(QStringLiteral("Step 1"));
    ui->AddStep_Btn->setText(StepCaption::addStep(2));
    grid->setCellText(StepCol::STEP, 1, QStringLiteral("1"));

    // Time limits, so that a save right after the reset stops at its equal limits.
    setStepPanelDefaults(QcType::Time);
    KeyPressCounter = 0;
    ui->Instruction->setText(QString());
    setGeneralParameterDefaults(GraphAxis::Torque, GraphAxis::Viscosity);

    fillStepRowFromPanel(1);
    setDataCollectionCells(1, grid->comboIndex(StepCol::DataCol, 1));
    setEndOperationCells(1, grid->comboIndex(StepCol::EndOp, 1));
    setQcLimitCells(1, grid->comboIndex(StepCol::QCType, 1));
    selected_Step = 1;
    followStepCount();
    ui->AddStep_Btn->setText(StepCaption::addStep(2));
    ui->AddStep_Btn->setToolTip(QStringLiteral("Create new step"));
    ui->InsertStep_Btn->setToolTip(QStringLiteral("Insert test step"));
}

// The general parameters of a new test. The start and Reset All show different axes.
void Tmain_form::setGeneralParameterDefaults(GraphAxis xAxis, GraphAxis yAxis)
{
    ui->AdvEdit1->setTextAndRunOnChange(QStringLiteral("1"));
    ui->Spindle_CmbBx->setCurrentIndex(0);
    selectStartReportScreen();
    ui->Xaxis_CmbBx->setCurrentIndex(listPosition(xAxis));
    ui->Yaxis_CmbBx->setCurrentIndex(listPosition(yAxis));
    ui->MathMod_CmbBx->setCurrentIndex(listPosition(MathModel::NoMathModel));
    const int stepAverage = listPosition(TestAveraging::StepAverage);
    ui->PostAvr_CmbBx->setCurrentIndex(stepAverage);
    PostAvr_CmbBxItemSelected(ui->PostAvr_CmbBx, stepAverage);
    ui->Savetopath_ChckBx->setCheckedAndRunOnClick(false);
    ui->Path_Edit->setTextAndRunOnChange(QString());
}

// The step panel's start values, in the order whose nested handlers the modes expect.
void Tmain_form::setStepPanelDefaults(QcType qcType)
{
    const QString zero = zeroDecimalText();
    const QString twoZeros = QStringLiteral("00");
    ui->Temperature->setTextAndRunOnChange(QStringLiteral("---"));
    ui->use_temp_setPoint->setCheckedAndRunOnClick(false);
    ui->Speed->setTextAndRunOnChange(zero);
    const int noData = listPosition(DataCollection::NoData);
    ui->DataCol->setCurrentIndex(noData);
    DataColItemSelected(ui->DataCol, noData);
    for (Edit *edit : {ui->HHAdvEdit, ui->MMAdvEdit, ui->SSAdvEdit})
        edit->setTextAndRunOnChange(twoZeros);
    ui->QCType->setCurrentIndex(listPosition(qcType));
    QCTypeItemSelected(ui->QCType, listPosition(qcType));
    ui->QCLow->setTextAndRunOnChange(zero);
    ui->QCHigh->setTextAndRunOnChange(zero);
    ui->CheckBox2->setCheckedAndRunOnClick(false);
    for (Edit *edit : {ui->HH_limitLow, ui->MM_limitLow, ui->SS_limitLow, ui->HH_limitHigh,
                       ui->MM_limitHigh, ui->SS_limitHigh})
        edit->setTextAndRunOnChange(twoZeros);
    ui->Density->setTextAndRunOnChange(zero);
    const int time = listPosition(EndCondition::Time);
    ui->EndType->setCurrentIndex(time);
    EndTypeItemSelected(ui->EndType, time);
    ui->EndVal->setTextAndRunOnChange(zero);
    for (Edit *edit : {ui->HH_EndVal, ui->MM_EndVal, ui->SS_EndVal})
        edit->setTextAndRunOnChange(twoZeros);
    ui->EndTolerance->setTextAndRunOnChange(zero);
    ui->CheckBox1->setCheckedAndRunOnClick(false);
}
