// The time edit groups of the step panel: hours, minutes and seconds edits that
// together give one duration.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "stepgridcolumns.h"

#include "app/platform/dialogs.h"

#include "editor/editorstate.h"
#include "numbers/numberconversion.h"
#include "numbers/numbershape.h"
#include "numbers/stepdurations.h"
#include "rules/stepchoices.h"

int KeyPressCounter = 0;

namespace {

const QString twoZeros = QStringLiteral("00");
const QString secondsMessage = QStringLiteral("Maximum is 59 sec.");

// The most minutes each kind of group takes.
constexpr int hourGroupMinutes = 59;
constexpr int averagingMinutes = 29;
constexpr int stablePeriodMinutes = 30;

} // namespace

// One run of a group's change handler. Filling an empty edit and resetting a refused one
// run the handler again, nested, through the edit's change event.
void Tmain_form::runTimeGroup(const TimeGroup &group)
{
    for (Edit *edit : {group.hours, group.minutes, group.seconds}) {
        if (edit && edit->text().isEmpty())
            edit->setText(twoZeros);
    }
    if (textToInteger(group.seconds->text()) > 59) {
        m_dialogs.showMessage(secondsMessage);
        group.seconds->setText(group.refusalText);
        return;
    }
    if (textToInteger(group.minutes->text()) > group.minutesLimit) {
        m_dialogs.showMessage(QStringLiteral("Maximum  is %1 min.").arg(group.minutesLimit));
        group.minutes->setText(group.refusalText);
        return;
    }
    const qint64 hours = group.hours ? textToInteger(group.hours->text()) : 0;
    const qint64 duration = hours * 3600 + qint64(textToInteger(group.minutes->text())) * 60 +
                            textToInteger(group.seconds->text());
    // The edits only ever show a 32-bit duration split up, or two typed digits each.
    group.duration = qint32(duration);
    if (Control_Grid_change)
        ui->STEP_AdvColumnGrid->setCellText(group.column, selected_Step,
                                            QString::number(group.duration));
}

void Tmain_form::SSAdvEditChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    runTimeGroup({ui->HHAdvEdit, ui->MMAdvEdit, ui->SSAdvEdit, hourGroupMinutes, twoZeros,
                  intervaltime, StepCol::IntTime});
}

void Tmain_form::SSAvrTimeChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    runTimeGroup({nullptr, ui->MMAvrTime, ui->SSAvrTime, averagingMinutes, twoZeros, avrtime,
                  StepCol::AvgTime});
}

void Tmain_form::SS_EndValChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    runTimeGroup({ui->HH_EndVal, ui->MM_EndVal, ui->SS_EndVal, hourGroupMinutes,
                  QStringLiteral("0"), endtime, StepCol::EndVal});
}

void Tmain_form::SS_StableChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    runTimeGroup({nullptr, ui->MM_Stable, ui->SS_Stable, stablePeriodMinutes, QStringLiteral("0"),
                  stabletime, StepCol::StablePeriod});
}

void Tmain_form::SS_limitLowChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    runTimeGroup({ui->HH_limitLow, ui->MM_limitLow, ui->SS_limitLow, hourGroupMinutes,
                  QStringLiteral("0"), lowlimit, StepCol::QCLow});
}

void Tmain_form::SS_limitHighChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    runTimeGroup({ui->HH_limitHigh, ui->MM_limitHigh, ui->SS_limitHigh, hourGroupMinutes,
                  QStringLiteral("0"), highlimit, StepCol::QCHigh});
}

// A duration cell takes no more than its group in the panel can show, so that showing its
// row never refuses the value. Other cells are not durations: nothing to bound.
std::optional<qint32> Tmain_form::longestDurationOfCell(int column, int row) const
{
    const ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    switch (column) {
    case StepCol::IntTime:
        return longestGroupDuration(true, hourGroupMinutes);
    case StepCol::AvgTime:
        return longestGroupDuration(false, averagingMinutes);
    case StepCol::StablePeriod:
        return longestGroupDuration(false, stablePeriodMinutes);
    case StepCol::EndVal:
        if (EndCondition(grid->comboIndex(StepCol::EndType, row)) == EndCondition::Time)
            return longestGroupDuration(true, hourGroupMinutes);
        break;
    case StepCol::QCLow:
    case StepCol::QCHigh:
        if (QcType(grid->comboIndex(StepCol::QCType, row)) == QcType::Time)
            return longestGroupDuration(true, hourGroupMinutes);
        break;
    default:
        break;
    }
    return std::nullopt;
}

// Counts digit keys across all hour and minute edits; at exactly the third, while the
// edit is full, the focus moves on. The key itself stays with the edit it was typed in.
void Tmain_form::advanceAfterDigits(QChar key, Edit *from, Edit *to)
{
    if (isAsciiDigit(key))
        ++KeyPressCounter;
    if (from->text().size() == 2 && KeyPressCounter == 3) {
        // Leaving drops the edit's selection, which the key is still to replace.
        const int start = from->selectionStart();
        const int length = int(from->selectedText().size());
        to->setFocus();
        if (start >= 0)
            from->setSelection(start, length);
        KeyPressCounter = 0;
    }
}

void Tmain_form::HHAdvEditKeyPress(QObject *, QChar &Key)
{
    advanceAfterDigits(Key, ui->HHAdvEdit, ui->MMAdvEdit);
}

void Tmain_form::MMAdvEditKeyPress(QObject *, QChar &Key)
{
    advanceAfterDigits(Key, ui->MMAdvEdit, ui->SSAdvEdit);
}

void Tmain_form::MMAvrTimeKeyPress(QObject *, QChar &Key)
{
    advanceAfterDigits(Key, ui->MMAvrTime, ui->SSAvrTime);
}

void Tmain_form::HH_EndValKeyPress(QObject *, QChar &Key)
{
    advanceAfterDigits(Key, ui->HH_EndVal, ui->MM_EndVal);
}

void Tmain_form::MM_EndValKeyPress(QObject *, QChar &Key)
{
    advanceAfterDigits(Key, ui->MM_EndVal, ui->SS_EndVal);
}

void Tmain_form::MM_StableKeyPress(QObject *, QChar &Key)
{
    advanceAfterDigits(Key, ui->MM_Stable, ui->SS_Stable);
}

void Tmain_form::HH_limitLowKeyPress(QObject *, QChar &Key)
{
    advanceAfterDigits(Key, ui->HH_limitLow, ui->MM_limitLow);
}

void Tmain_form::MM_limitLowKeyPress(QObject *, QChar &Key)
{
    advanceAfterDigits(Key, ui->MM_limitLow, ui->SS_limitLow);
}

void Tmain_form::HH_limitHighKeyPress(QObject *, QChar &Key)
{
    advanceAfterDigits(Key, ui->HH_limitHigh, ui->MM_limitHigh);
}

void Tmain_form::MM_limitHighKeyPress(QObject *, QChar &Key)
{
    advanceAfterDigits(Key, ui->MM_limitHigh, ui->SS_limitHigh);
}
