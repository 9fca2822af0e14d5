// Adding, inserting and deleting the steps of the viscosity program.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "maximumsteps.h"
#include "stepcaptions.h"
#include "stepgridcolumns.h"

#include "app/platform/dialogs.h"

#include "editor/editorstate.h"
#include "numbers/decimalseparator.h"
#include "rules/stepchoices.h"

namespace {

// Built once from maximumSteps, so Add and Insert show the same refusal text.
const QString tooManyStepsMessage =
    QStringLiteral("Maximum of %1 steps is allowed.").arg(maximumSteps);

// The filler of end-condition cells that the operation does not use.
QString unusedEndValueText()
{
    // The separator comes from decimalSeparator(), so the filler reads "0.0" or "0,0" to match how
    // the other decimal cells are written.
    return QStringLiteral("0") + decimalSeparator() + QStringLiteral("0");
}

} // namespace

int Tmain_form::stepCount() const
{
    // The grid's first row is a header and not a step, so steps sit in rows 1 to n. A grid holding
    // only its header gives 0.
    return ui->STEP_AdvColumnGrid->rowCountWithHeader() - 1;
}

void Tmain_form::showStepCount()
{
    TotalStep_Count = stepCount();
    // TotalStep_Count is stored before the edit is set, and setting the edit also runs its change
    // handler.
    ui->AdvEdit1->setTextAndRunOnChange(QString::number(TotalStep_Count));
}

void Tmain_form::bindRow(int row)
{
    bool canSelect = true;
    // Runs the grid's cell-select handler on the SPEED cell of the row, as a click there would, so
    // the panel follows that row.
    STEP_AdvColumnGridSelectCell(ui->STEP_AdvColumnGrid, StepCol::SPEED, row, canSelect);
}

// The grid highlights the step the panel shows and nothing else, so that Insert, Delete
// and the panel's edits all act on the step the operator sees.
int Tmain_form::selectOnlyStepShown()
{
    // With no step shown this returns 0. Insert then puts the new step at row 1, and Delete does
    // nothing because its shown > 0 test fails.
    if (!isStepRow(selected_Step))
        return 0;
    ui->STEP_AdvColumnGrid->selectRows(selected_Step, 1);
    return selected_Step;
}

void Tmain_form::setCheckBoxCell(int column, int row, bool ticked)
{
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    // The ticked and clear texts are those that AddStep_BtnClick sets with setCheckTexts, "1" and
    // "0".
    grid->setCellText(column, row, ticked ? grid->tickedText() : grid->clearText());
    grid->setCellEditor(column, row, CellEditorKind::CheckBox);
}

void Tmain_form::setQcTypeCell(int row)
{
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    grid->setComboIndex(StepCol::QCType, row, ui->QCType->currentIndex());
    // The check reads the row's combo back rather than the panel's list, so it tests what the cell
    // now holds.
    if (QcType(grid->comboIndex(StepCol::QCType, row)) == QcType::None) { // no limits to edit
        lockStepCell(StepCol::QCLow, row);
        lockStepCell(StepCol::QCHigh, row);
    }
}

// The panel's end value goes to the column its operation uses it for; the columns it
// does not use get the filler.
void Tmain_form::fillEndCellsFromPanel(int row)
{
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    const auto endCondition = EndCondition(grid->comboIndex(StepCol::EndType, row));
    const auto operation = EndOperation(grid->comboIndex(StepCol::EndOp, row));
    const QString unused = unusedEndValueText();
    const QString endValue = ui->EndVal->text();
    QString value = endValue, tolerance = unused, drop = unused;
    QString stable = QStringLiteral("0");
    // The end value goes to one column, chosen by condition and operation. Under Time, EndVal gets
    // endtime in seconds. Under Equal on a measured value, the panel's tolerance is kept. Under
    // Delta with EndVal "5.0", EndVal gets the filler, EndTolerance gets "5.0" and StablePeriod
    // gets stabletime. Under Rise, the value goes to MaxDrop.
    if (endCondition == EndCondition::Time) {
        value = QString::number(endtime);
    } else if (operation == EndOperation::Equal && endsOnMeasuredValue(endCondition)) {
        tolerance = ui->EndTolerance->text();
    } else if (operation == EndOperation::Delta) {
        value = unused;
        tolerance = endValue;
        stable = QString::number(stabletime);
    } else if (operation == EndOperation::Rise) {
        value = unused;
        drop = endValue;
    }
    grid->setCellText(StepCol::EndVal, row, value);
    grid->setCellText(StepCol::EndTolerance, row, tolerance);
    grid->setCellText(StepCol::MaxDrop, row, drop);
    grid->setCellText(StepCol::StablePeriod, row, stable);
}

void Tmain_form::fillStepRowFromPanel(int row)
{
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    // The STEP cell holds the row's own index, so step numbers match row positions as long as no
    // row moves.
    grid->setCellText(StepCol::STEP, row, QString::number(row));
    grid->setCellText(StepCol::SPEED, row, ui->Speed->text());
    grid->setCellText(StepCol::Temperature, row, ui->Temperature->text());
    grid->setComboIndex(StepCol::DataCol, row, ui->DataCol->currentIndex());
    // After the list's index is copied into the cell, the panel list's own handler runs for its
    // current item, as a pick of it would.
    DataColItemSelected(ui->DataCol, ui->DataCol->currentIndex());
    grid->setCellText(StepCol::IntTime, row, QString::number(intervaltime));
    setCheckBoxCell(StepCol::CollectPointAtEnd, row, ui->CheckBox2->isChecked());
    grid->setCellText(StepCol::AvgTime, row, QString::number(avrtime));
    grid->setCellText(StepCol::Density, row, ui->Density->text());
    grid->setComboIndex(StepCol::EndType, row, ui->EndType->currentIndex());
    grid->setComboIndex(StepCol::EndOp, row, ui->cbx_Operation->currentIndex());
    cbx_OperationItemSelected(ui->cbx_Operation, ui->cbx_Operation->currentIndex());

    fillEndCellsFromPanel(row);
    // Under the Time QC type, the limits are the durations in seconds that the panel's time groups
    // keep. Otherwise the limits are the text of the panel's edits.
    const bool timeLimits = panelQcType() == QcType::Time;
    grid->setCellText(StepCol::QCLow, row,
                      timeLimits ? QString::number(lowlimit) : ui->QCLow->text());
    grid->setCellText(StepCol::QCHigh, row,
                      timeLimits ? QString::number(highlimit) : ui->QCHigh->text());
    setQcTypeCell(row); // after the limits: "None" locks them as "0", as a pick of it does
    setCheckBoxCell(StepCol::CalcAvrg, row, ui->CheckBox1->isChecked());
}

void Tmain_form::AddStep_BtnClick(QObject *Sender)
{
    Q_UNUSED(Sender)
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    // The refusal comes before the grid is touched, so a full program stays exactly as it was.
    if (stepCount() >= maximumSteps) {
        m_dialogs.showMessage(tooManyStepsMessage);
        return;
    }
    // These texts are set before the row is appended, so the check-box cells filled below read "1"
    // and "0".
    grid->setCheckTexts(QStringLiteral("1"), QStringLiteral("0"));
    grid->appendRow();
    // The new row is the last one, so its index equals the new step count. Example: three steps
    // give n = 4.
    const int n = grid->rowCountWithHeader() - 1;
    current_Step = n;
    grid->selectRows(n, 1);
    ui->AdvSmoothLabel11->setText(QStringLiteral("Step ") + QString::number(n));
    // When n reaches maximumSteps, the tooltips say no more steps fit. The next click is then
    // refused by the check above.
    if (n < maximumSteps) {
        ui->AddStep_Btn->setToolTip(QStringLiteral("Create new test step"));
        ui->InsertStep_Btn->setToolTip(QStringLiteral("Insert test step"));
    } else {
        ui->AddStep_Btn->setToolTip(
            QStringLiteral("Can't add new test step, maximum limit of steps is reached"));
        ui->InsertStep_Btn->setToolTip(
            QStringLiteral("Can't insert test step, maximum limit of steps is reached"));
    }

    fillStepRowFromPanel(n);

    selected_Step = n;
    showStepCount();
    bindRow(n);
}

void Tmain_form::InsertStep_BtnClick(QObject *Sender)
{
    Q_UNUSED(Sender)
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    if (stepCount() >= maximumSteps) {
        m_dialogs.showMessage(tooManyStepsMessage);
        return;
    }
    // After the step the panel shows, so that no row moves under the panel's handlers
    // that still write into it below.
    const int p = selectOnlyStepShown() + 1;
    grid->insertStepRow(p);
    if (stepCount() < maximumSteps) {
        ui->AddStep_Btn->setToolTip(QStringLiteral("Create new step"));
        ui->InsertStep_Btn->setToolTip(QStringLiteral("Insert test step"));
    } else {
        ui->AddStep_Btn->setToolTip(QStringLiteral("Maximum limit of steps is reached"));
        ui->InsertStep_Btn->setToolTip(
            QStringLiteral("Can't insert test step, maximum limit of steps is reached"));
    }
    showStepCount();

    // Decimal cells get this zero text. Duration cells such as IntTime and StablePeriod get the
    // integer "0", since they count whole seconds.
    const QString zero = zeroDecimalText();
    grid->setCellText(StepCol::SPEED, p, zero);
    grid->setCellText(StepCol::Temperature, p, QStringLiteral("---"));
    grid->setComboIndex(StepCol::DataCol, p, ui->DataCol->currentIndex());
    DataColItemSelected(ui->DataCol, ui->DataCol->currentIndex());
    grid->setCellText(StepCol::IntTime, p, QStringLiteral("0"));
    setCheckBoxCell(StepCol::CollectPointAtEnd, p, ui->CheckBox2->isChecked());
    grid->setCellText(StepCol::AvgTime, p, QString::number(avrtime));
    grid->setCellText(StepCol::Density, p, zero);
    grid->setComboIndex(StepCol::EndType, p, ui->EndType->currentIndex());
    // A Time end value is a count of seconds, so it gets "0"; any other end condition gets the
    // decimal zero.
    grid->setCellText(StepCol::EndVal, p,
                      EndCondition(grid->comboIndex(StepCol::EndType, p)) == EndCondition::Time
                          ? QStringLiteral("0")
                          : zero);
    grid->setComboIndex(StepCol::EndOp, p, ui->cbx_Operation->currentIndex());
    grid->setCellText(StepCol::EndTolerance, p, zero);
    grid->setCellText(StepCol::MaxDrop, p, zero);
    grid->setCellText(StepCol::StablePeriod, p, QStringLiteral("0"));
    setQcTypeCell(p);
    const bool timeLimits = QcType(grid->comboIndex(StepCol::QCType, p)) == QcType::Time;
    grid->setCellText(StepCol::QCLow, p, timeLimits ? QStringLiteral("0") : zero);
    grid->setCellText(StepCol::QCHigh, p, timeLimits ? QStringLiteral("0") : zero);
    setCheckBoxCell(StepCol::CalcAvrg, p, ui->CheckBox1->isChecked());

    // Rows after p now sit one lower, so the STEP numbers written when they were filled no longer
    // match their rows.
    recountGridSteps();
    grid->viewport()->update();
    grid->selectRows(p, 1);
    bindRow(p);
}

// One step a click, the one the panel shows, and never the last step.
void Tmain_form::DeleteStep_BtnClick(QObject *Sender)
{
    Q_UNUSED(Sender)
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    const int shown = selectOnlyStepShown();
    // Deletion needs a shown step and at least two steps, so the last step can never be deleted.
    if (shown > 0 && stepCount() >= 2) {
        grid->removeSelectedRows();
        grid->viewport()->update();
        // The row index is capped at the new count. Example: with 5 steps, deleting step 5 selects
        // row 4, while deleting step 2 selects row 2, which now holds the former step 3.
        const int row = qMin(shown, stepCount());
        grid->selectRows(row, 1);
        bindRow(row);
        recountGridSteps();
    }
    showStepCount();
    // The caption names the number the next added step will get. Example: 4 steps give addStep(5).
    // It runs even when nothing was deleted.
    ui->AddStep_Btn->setText(StepCaption::addStep(TotalStep_Count + 1));
}
