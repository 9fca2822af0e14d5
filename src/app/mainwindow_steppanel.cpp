// The step panel: binding a grid row to the panel and writing its single-value
// controls back into that row.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "maximumsteps.h"
#include "stepcaptions.h"
#include "stepgridcolumns.h"

#include "app/platform/controlstate.h"
#include "app/platform/operatorevent.h"

#include "editor/editorstate.h"
#include "numbers/conversionerror.h"
#include "numbers/numberconversion.h"
#include "numbers/numbertext.h"
#include "numbers/stepdurations.h"
#include "rules/stepchoices.h"

namespace {

const QString noSetPoint = QStringLiteral("---");

// Collects the first error of a row load, so that the load goes on to its end and the
// panel, its label and the step buttons all show the row.
class LoadErrors
{
public:
    void attempt(const std::function<void()> &step)
    {
        try {
            step();
        } catch (const ConversionError &error) {
            note(error.message());
        }
    }
    void note(const QString &message)
    {
        if (m_first.isEmpty())
            m_first = message;
    }
    void reportFirst() const
    {
        if (!m_first.isEmpty())
            reportError(m_first);
    }

private:
    QString m_first;
};

} // namespace

// Reads a duration cell of the row being loaded. A negative end time or QC time limit is
// replaced by "0" in its cell; other negative durations load as 0 and keep their text,
// as does a text that is no duration (its error is noted).
qint32 Tmain_form::loadDurationCell(int column, int row, bool zeroNegativeCell, LoadErrorNote note)
{
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    const DurationCellReading reading = readDurationCell(grid->cellText(column, row));
    if (!reading.error.isEmpty())
        note(reading.error);
    if (reading.negative && zeroNegativeCell)
        grid->setCellText(column, row, QStringLiteral("0"));
    return reading.seconds;
}

void Tmain_form::showDurationWithHours(qint32 seconds, Edit *hours, Edit *minutes, Edit *secs)
{
    const DurationParts parts = splitIntoHours(seconds);
    hours->setTextAndRunOnChange(parts.hours);
    minutes->setTextAndRunOnChange(parts.minutes);
    secs->setTextAndRunOnChange(parts.seconds);
}

void Tmain_form::showDurationInMinutes(qint32 seconds, Edit *minutes, Edit *secs)
{
    const DurationParts parts = splitIntoMinutes(seconds);
    minutes->setTextAndRunOnChange(parts.minutes);
    secs->setTextAndRunOnChange(parts.seconds);
}

void Tmain_form::STEP_AdvColumnGridSelectCell(QObject *Sender, int ACol, int ARow, bool &CanSelect)
{
    Q_UNUSED(Sender)
    Q_UNUSED(ACol)
    Q_UNUSED(CanSelect)
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    if (!isStepRow(ARow))
        return;
    Control_Grid_change = false;
    // Bound first: the set-point handler below sets the editor of this row's cell.
    selected_Step = ARow;
    LoadErrors errors;
    const LoadErrorNote note = [&errors](const QString &message) { errors.note(message); };
    const auto cell = [&](int column) { return grid->cellText(column, ARow); };
    const auto fillIfEmpty = [&](int column, const QString &text) {
        if (cell(column).isEmpty())
            grid->setCellText(column, ARow, text);
    };

    grid->setCellText(StepCol::STEP, ARow, QString::number(ARow));
    ui->AdvSmoothLabel11->setText(QStringLiteral("Step ") + QString::number(ARow));
    ui->AddStep_Btn->setText(StepCaption::addStep(grid->rowCountWithHeader()));

    errors.attempt([&] { ui->Speed->setTextAndRunOnChange(cell(StepCol::SPEED)); });

    errors.attempt([&] {
        fillIfEmpty(StepCol::Temperature, noSetPoint);
        const bool setPoint = cell(StepCol::Temperature) != noSetPoint;
        ui->Temperature->setKind(setPoint ? RealNumberEdit::Kind::RealNumber
                                          : RealNumberEdit::Kind::LettersAndDigits);
        setControlEnabled(ui->Temperature, setPoint);
        ui->use_temp_setPoint->setCheckedAndRunOnClick(setPoint);
        ui->Temperature->setTextAndRunOnChange(cell(StepCol::Temperature));
    });

    errors.attempt([&] {
        ui->DataCol->setCurrentIndex(grid->comboIndex(StepCol::DataCol, ARow));
        DataColItemSelected(ui->DataCol, ui->DataCol->currentIndex());
    });

    errors.attempt([&] {
        fillIfEmpty(StepCol::IntTime, QStringLiteral("0"));
        intervaltime = loadDurationCell(StepCol::IntTime, ARow, false, note);
        showDurationWithHours(intervaltime, ui->HHAdvEdit, ui->MMAdvEdit, ui->SSAdvEdit);
    });

    errors.attempt(
        [&] { ui->CheckBox2->setCheckedAndRunOnClick(cell(StepCol::CollectPointAtEnd) == "1"); });

    errors.attempt([&] {
        fillIfEmpty(StepCol::AvgTime, QStringLiteral("0"));
        avrtime = loadDurationCell(StepCol::AvgTime, ARow, false, note);
        showDurationInMinutes(avrtime, ui->MMAvrTime, ui->SSAvrTime);
    });

    errors.attempt([&] { ui->Density->setTextAndRunOnChange(cell(StepCol::Density)); });

    errors.attempt([&] {
        ui->EndType->setCurrentIndex(grid->comboIndex(StepCol::EndType, ARow));
        EndTypeItemSelected(ui->EndType, ui->EndType->currentIndex());
    });
    errors.attempt([&] {
        ui->cbx_Operation->setCurrentIndex(grid->comboIndex(StepCol::EndOp, ARow));
        cbx_OperationItemSelected(ui->cbx_Operation, ui->cbx_Operation->currentIndex());
    });

    errors.attempt([&] {
        if (panelEndCondition() != EndCondition::Time) {
            ui->EndVal->setTextAndRunOnChange(cell(StepCol::EndVal));
            return;
        }
        endtime = loadDurationCell(StepCol::EndVal, ARow, true, note);
        showDurationWithHours(endtime, ui->HH_EndVal, ui->MM_EndVal, ui->SS_EndVal);
    });

    errors.attempt([&] {
        switch (EndOperation(ui->cbx_Operation->currentIndex())) {
        case EndOperation::Equal:
            ui->EndTolerance->setTextAndRunOnChange(cell(StepCol::EndTolerance));
            break;
        case EndOperation::Delta:
            ui->EndVal->setTextAndRunOnChange(cell(StepCol::EndTolerance));
            break;
        case EndOperation::Rise:
            ui->EndVal->setTextAndRunOnChange(cell(StepCol::MaxDrop));
            break;
        case EndOperation::Above:
        case EndOperation::Below:
            break;
        }
    });

    errors.attempt([&] {
        fillIfEmpty(StepCol::StablePeriod, QStringLiteral("0"));
        stabletime = loadDurationCell(StepCol::StablePeriod, ARow, false, note);
        showDurationInMinutes(stabletime, ui->MM_Stable, ui->SS_Stable);
    });

    errors.attempt([&] {
        ui->QCType->setCurrentIndex(grid->comboIndex(StepCol::QCType, ARow));
        QCTypeItemSelected(ui->QCType, ui->QCType->currentIndex());
    });

    if (panelQcType() != QcType::Time) {
        // Each separately: an unreadable low limit must not keep the high one from the panel.
        errors.attempt([&] { ui->QCLow->setTextAndRunOnChange(cell(StepCol::QCLow)); });
        errors.attempt([&] { ui->QCHigh->setTextAndRunOnChange(cell(StepCol::QCHigh)); });
    } else {
        errors.attempt([&] {
            lowlimit = loadDurationCell(StepCol::QCLow, ARow, true, note);
            showDurationWithHours(lowlimit, ui->HH_limitLow, ui->MM_limitLow, ui->SS_limitLow);
        });
        errors.attempt([&] {
            highlimit = loadDurationCell(StepCol::QCHigh, ARow, true, note);
            showDurationWithHours(highlimit, ui->HH_limitHigh, ui->MM_limitHigh, ui->SS_limitHigh);
        });
    }

    errors.attempt([&] { ui->CheckBox1->setCheckedAndRunOnClick(cell(StepCol::CalcAvrg) == "1"); });

    followStepCount();
    updateViscosityFieldStates(false);
    errors.reportFirst();
}

// The step buttons and the step panel's fields for the number of steps.
void Tmain_form::followStepCount()
{
    const int steps = ui->STEP_AdvColumnGrid->rowCountWithHeader() - 1;
    setControlEnabled(ui->InsertStep_Btn, steps >= 2 && steps < maximumSteps);
    setControlEnabled(ui->AddStep_Btn, steps < maximumSteps);
    // Only a grid emptied by a load has no step to delete, and then the panel shows no
    // step: what is typed there would be kept nowhere, so its fields are shut until Add
    // Step makes step 1.
    setControlEnabled(ui->DeleteStep_Btn, steps >= 1);
    for (QWidget *field : stepPanelFields())
        holdControlDisabled(field, steps == 0);
}

QList<QWidget *> Tmain_form::stepPanelFields() const
{
    return {
        ui->Speed,     ui->Temperature,  ui->use_temp_setPoint, ui->DataCol,      ui->HHAdvEdit,
        ui->MMAdvEdit, ui->SSAdvEdit,    ui->MMAvrTime,         ui->SSAvrTime,    ui->CheckBox2,
        ui->Density,   ui->EndType,      ui->cbx_Operation,     ui->EndVal,       ui->HH_EndVal,
        ui->MM_EndVal, ui->SS_EndVal,    ui->EndTolerance,      ui->MM_Stable,    ui->SS_Stable,
        ui->QCType,    ui->QCLow,        ui->HH_limitLow,       ui->MM_limitLow,  ui->SS_limitLow,
        ui->QCHigh,    ui->HH_limitHigh, ui->MM_limitHigh,      ui->SS_limitHigh, ui->CheckBox1};
}

void Tmain_form::TestPanelEditEnter(QObject *Sender)
{
    Q_UNUSED(Sender)
    // Without a step row there is nothing to write back into (never the header row).
    if (isStepRow(selected_Step))
        Control_Grid_change = true;
}

void Tmain_form::writeBack(int column, const QString &text)
{
    if (Control_Grid_change)
        ui->STEP_AdvColumnGrid->setCellText(column, selected_Step, text);
}

void Tmain_form::SpeedChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    writeBack(StepCol::SPEED, ui->Speed->text());
}

void Tmain_form::TemperatureChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    writeBack(StepCol::Temperature, ui->Temperature->text());
}

void Tmain_form::DensityChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    writeBack(StepCol::Density, ui->Density->text());
    updateViscosityFieldStates(false);
}

void Tmain_form::EndValChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    // The end value edit holds the tolerance under "Δ" and the drop from the maximum
    // under "↑".
    switch (EndOperation(ui->cbx_Operation->currentIndex())) {
    case EndOperation::Delta:
        writeBack(StepCol::EndTolerance, ui->EndVal->text());
        break;
    case EndOperation::Rise:
        writeBack(StepCol::MaxDrop, ui->EndVal->text());
        break;
    default:
        writeBack(StepCol::EndVal, ui->EndVal->text());
        break;
    }
}

void Tmain_form::EndToleranceChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    writeBack(StepCol::EndTolerance, ui->EndTolerance->text());
}

void Tmain_form::QCLowChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    writeBack(StepCol::QCLow, ui->QCLow->text());
    // A lone "-" is a negative number still being typed.
    if (ui->QCLow->text() == QStringLiteral("-"))
        return;
    const long double low = textToReal(ui->QCLow->text());
    const long double high = textToReal(ui->QCHigh->text());
    if (low > high)
        ui->QCHigh->setTextAndRunOnChange(generalNumberText(low + 1));
}

void Tmain_form::QCHighChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    writeBack(StepCol::QCHigh, ui->QCHigh->text());
}

void Tmain_form::writeBackCheckBox(int column, bool ticked)
{
    if (!Control_Grid_change)
        return;
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    grid->setCellText(column, selected_Step, ticked ? grid->tickedText() : grid->clearText());
    grid->setCellEditor(column, selected_Step, CellEditorKind::CheckBox);
}

void Tmain_form::CheckBox2Click(QObject *Sender)
{
    Q_UNUSED(Sender)
    writeBackCheckBox(StepCol::CollectPointAtEnd, ui->CheckBox2->isChecked());
}

void Tmain_form::CheckBox1Click(QObject *Sender)
{
    Q_UNUSED(Sender)
    writeBackCheckBox(StepCol::CalcAvrg, ui->CheckBox1->isChecked());
}
