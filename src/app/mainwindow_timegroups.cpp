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
#include "rules/steplimits.h"

#include <QCoreApplication>
#include <QKeyEvent>

int KeyPressCounter = 0;

namespace {

const QString twoZeros = QStringLiteral("00");
const QString secondsMessage = QStringLiteral("Maximum is 59 sec.");

} // namespace

// One run of a group's change handler. Filling an empty edit and resetting a refused one
// run the handler again, nested, through the edit's change event.
void Tmain_form::runTimeGroup(const TimeGroup &group)
{
    for (Edit *edit : {group.hours, group.minutes, group.seconds}) {
        if (edit && edit->text().isEmpty())
            edit->setTextAndRunOnChange(twoZeros);
    }
    if (textToInteger(group.seconds->text()) > 59) {
        m_dialogs.showMessage(secondsMessage);
        group.seconds->setTextAndRunOnChange(group.refusalText);
        return;
    }
    if (textToInteger(group.minutes->text()) > group.minutesLimit) {
        m_dialogs.showMessage(QStringLiteral("Maximum  is %1 min.").arg(group.minutesLimit));
        group.minutes->setTextAndRunOnChange(group.refusalText);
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
    runTimeGroup({ui->HHAdvEdit, ui->MMAdvEdit, ui->SSAdvEdit, StepLimits::hourGroupMinutes,
                  twoZeros, intervaltime, StepCol::IntTime});
}

void Tmain_form::SSAvrTimeChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    runTimeGroup({nullptr, ui->MMAvrTime, ui->SSAvrTime, StepLimits::averagingMinutes, twoZeros,
                  avrtime, StepCol::AvgTime});
}

void Tmain_form::SS_EndValChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    runTimeGroup({ui->HH_EndVal, ui->MM_EndVal, ui->SS_EndVal, StepLimits::hourGroupMinutes,
                  QStringLiteral("0"), endtime, StepCol::EndVal});
}

void Tmain_form::SS_StableChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    runTimeGroup({nullptr, ui->MM_Stable, ui->SS_Stable, StepLimits::stablePeriodMinutes,
                  QStringLiteral("0"), stabletime, StepCol::StablePeriod});
}

void Tmain_form::SS_limitLowChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    runTimeGroup({ui->HH_limitLow, ui->MM_limitLow, ui->SS_limitLow, StepLimits::hourGroupMinutes,
                  QStringLiteral("0"), lowlimit, StepCol::QCLow});
}

void Tmain_form::SS_limitHighChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    runTimeGroup({ui->HH_limitHigh, ui->MM_limitHigh, ui->SS_limitHigh,
                  StepLimits::hourGroupMinutes, QStringLiteral("0"), highlimit, StepCol::QCHigh});
}

// A duration cell takes no more than its group in the panel can show, so that showing its
// row never refuses the value. Other cells are not durations: nothing to bound.
std::optional<qint32> Tmain_form::longestDurationOfCell(int column, int row) const
{
    const ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    switch (column) {
    case StepCol::IntTime:
        return StepLimits::longestHourGroupDuration;
    case StepCol::AvgTime:
        return StepLimits::longestAveragingTime;
    case StepCol::StablePeriod:
        return StepLimits::longestStablePeriod;
    case StepCol::EndVal:
        if (EndCondition(grid->comboIndex(StepCol::EndType, row)) == EndCondition::Time)
            return StepLimits::longestHourGroupDuration;
        break;
    case StepCol::QCLow:
    case StepCol::QCHigh:
        if (QcType(grid->comboIndex(StepCol::QCType, row)) == QcType::Time)
            return StepLimits::longestHourGroupDuration;
        break;
    default:
        break;
    }
    return std::nullopt;
}

// Counts the digit keys typed into an hour or minute edit since it took the focus; at
// exactly the third, while the edit is full, the focus moves on. A key the full edit
// cannot take goes on into the next edit, so that digits typed straight through land
// where they are seen ("123456" gives 12:34:56) and none is lost.
void Tmain_form::advanceAfterDigits(QChar &key, Edit *from, Edit *to)
{
    if (isAsciiDigit(key))
        ++KeyPressCounter;
    if (from->text().size() == 2 && KeyPressCounter == 3) {
        // Leaving drops the edit's selection, which the key is still to replace.
        const int start = from->selectionStart();
        const int length = int(from->selectedText().size());
        to->setFocus();
        KeyPressCounter = 0;
        if (start >= 0 || !isAsciiDigit(key)) {
            if (start >= 0)
                from->setSelection(start, length);
            return;
        }
        const QChar passedOn = key;
        key = QChar();
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_0 + passedOn.digitValue(), Qt::NoModifier,
                        QString(passedOn));
        QCoreApplication::sendEvent(to, &typed);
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
