// The yield test page: its key filter, range rules and durations, its defaults, and the
// page as a whole for the program file writer and reader.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/platform/controlstate.h"
#include "app/platform/dialogs.h"

#include "editor/editorstate.h"
#include "numbers/decimalseparator.h"
#include "programfiles/yieldprogramparser.h"
#include "rules/stepchoices.h"
#include "rules/yieldfieldrules.h"
#include "rules/yieldkeyfilter.h"
#include "units/spindles.h"
#include "units/unittypes.h"

namespace {

// Items of the spindle list.
constexpr int qy73Item = 49;
constexpr int qy74Item = 50;

// The first item of the immersion mark list, "Primary".
constexpr int primaryMarkItem = 0;

// The vane spindles QY-73 and QY-74 have one immersion mark only.
bool hasPrimaryMarkOnly(int spindleItem)
{
    return spindleItem == qy73Item || spindleItem == qy74Item;
}

} // namespace

// Pasted and dropped text passes the key filter as typed keys do, and either separator
// becomes the locale's first, so "25.0" under a decimal comma does not become 250.
void Tmain_form::setUpYieldNumberEdits()
{
    for (Edit *edit : {ui->PreShearSpeed, ui->ZeroSpeed, ui->RunSpeed, ui->Temperature1,
                       ui->YieldLimitLow, ui->YieldLimitHigh}) {
        edit->setDecimalSeparatorTranslated(true);
        edit->setInputAdmission(yieldKeyFilterAccepts);
    }
}

void Tmain_form::RunSpeedKeyPress(QObject *Sender, QChar &Key)
{
    const auto *edit = qobject_cast<const Edit *>(Sender);
    if (!edit || yieldKeyInsertsNothing(Key))
        return;
    QString resulting = edit->text();
    if (edit->hasSelectedText())
        resulting.replace(edit->selectionStart(), edit->selectedText().size(), Key);
    else
        resulting.insert(edit->cursorPosition(), Key);
    if (!yieldKeyFilterAccepts(QString(Key), resulting))
        Key = QChar();
}

void Tmain_form::RunSpeedChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    applyVerdict(yieldSpeedRule(YieldSpeed::Run, ui->RunSpeed->text()), ui->RunSpeed);
}

void Tmain_form::PreShearSpeedChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    applyVerdict(yieldSpeedRule(YieldSpeed::PreShear, ui->PreShearSpeed->text()),
                 ui->PreShearSpeed);
}

void Tmain_form::ZeroSpeedChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    applyVerdict(yieldSpeedRule(YieldSpeed::Zero, ui->ZeroSpeed->text()), ui->ZeroSpeed);
}

void Tmain_form::Temperature1Change(QObject *Sender)
{
    Q_UNUSED(Sender)
    applyVerdict(
        yieldTemperatureRule(ui->Temperature1->text(), UnitTypes[UnitKind::temperature].Curr),
        ui->Temperature1);
}

void Tmain_form::TorqueReductionChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    applyVerdict(torqueReductionRule(ui->TorqueReduction->text()), ui->TorqueReduction);
}

// A refused or emptied edit gets its reset text, which runs this again through the edit's
// change handler; the duration is set by the run that accepts the pair.
void Tmain_form::runYieldDuration(Edit *minutes, Edit *seconds, qint32 &duration)
{
    const DurationVerdict verdict = yieldDurationRule(minutes->text(), seconds->text());
    if (verdict.accepted()) {
        duration = verdict.seconds;
        return;
    }
    if (!verdict.message.isEmpty())
        m_dialogs.showMessage(verdict.message);
    Edit *reset = verdict.resetEdit == DurationVerdict::Edit::Minutes ? minutes : seconds;
    reset->setTextAndRunOnChange(verdict.resetText);
}

void Tmain_form::PSsecChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    runYieldDuration(ui->PSmin, ui->PSsec, preSheartime);
}

void Tmain_form::WTSecChange(QObject *Sender)
{
    Q_UNUSED(Sender)
    runYieldDuration(ui->WTmin, ui->WTSec, Waittime);
}

void Tmain_form::YieldLimitHighExit(QObject *Sender)
{
    Q_UNUSED(Sender)
    const QString message =
        yieldLimitOrderMessage(ui->YieldLimitLow->text(), ui->YieldLimitHigh->text());
    if (message.isEmpty())
        return;
    m_dialogs.showMessage(message);
    if (ui->YieldLimitHigh->isVisible())
        ui->YieldLimitHigh->setFocus();
}

void Tmain_form::usesetpointClick(QObject *Sender)
{
    Q_UNUSED(Sender)
    const bool setPoint = ui->usesetpoint->isChecked();
    for (QWidget *control :
         {static_cast<QWidget *>(ui->Label12), static_cast<QWidget *>(ui->Temperature1),
          static_cast<QWidget *>(ui->yld_temp_lbl)})
        setControlVisible(control, setPoint);
}

void Tmain_form::SpindleItemChanged(QObject *Sender, int itemindex)
{
    Q_UNUSED(Sender)
    if (hasPrimaryMarkOnly(itemindex))
        ui->ImmersionMark->setCurrentIndex(primaryMarkItem);
    followSpindleWithImmersionMark();
}

// Also where code selects the spindle without the list's handler: a load keeps its
// immersion mark, only the enabled state follows.
void Tmain_form::followSpindleWithImmersionMark()
{
    setControlEnabled(ui->ImmersionMark, !hasPrimaryMarkOnly(ui->Spindle->currentIndex()));
}

// The defaults of start and Reset All. The temperature's visibility follows the check
// box even where its state does not change, which runs no click.
void Tmain_form::resetYieldPage()
{
    const QString zero = zeroDecimalText();
    ui->Spindle->setCurrentIndex(firstYieldSpindleItem());
    ui->ImmersionMark->setCurrentIndex(primaryMarkItem);
    followSpindleWithImmersionMark();
    ui->PreShearSpeed->setTextAndRunOnChange(zero);
    ui->ZeroSpeed->setTextAndRunOnChange(zero);
    ui->RunSpeed->setTextAndRunOnChange(zero);
    ui->usesetpoint->setCheckedAndRunOnClick(false);
    usesetpointClick(ui->usesetpoint);
    ui->Temperature1->setTextAndRunOnChange(zero);
    ui->PSmin->setTextAndRunOnChange(QStringLiteral("0"));
    ui->PSsec->setTextAndRunOnChange(QStringLiteral("00"));
    ui->WTmin->setTextAndRunOnChange(QStringLiteral("0"));
    ui->WTSec->setTextAndRunOnChange(QStringLiteral("00"));
    ui->TorqueReduction->setTextAndRunOnChange(zero);
    ui->YieldLimitLow->setTextAndRunOnChange(zero);
    ui->YieldLimitHigh->setTextAndRunOnChange(zero);
    ui->UseResultsPath->setCheckedAndRunOnClick(false);
    ui->ResultsPath->setTextAndRunOnChange(QString());
    ui->Instruction1->setText(QString());
}

YieldPage Tmain_form::gatherYieldPage() const
{
    YieldPage page;
    page.spindleItem = ui->Spindle->currentIndex();
    page.immersionMark = ui->ImmersionMark->currentIndex();
    page.resultsScreen = ui->ResultsScreen->currentIndex();
    page.xAxis = ui->XAxis->currentIndex();
    page.yAxis = ui->YAxis->currentIndex();
    page.runSpeed = ui->RunSpeed->text();
    page.preShearSpeed = ui->PreShearSpeed->text();
    page.zeroSpeed = ui->ZeroSpeed->text();
    page.useSetPoint = ui->usesetpoint->isChecked();
    page.temperature = ui->Temperature1->text();
    page.preShearMinutes = ui->PSmin->text();
    page.preShearSeconds = ui->PSsec->text();
    page.waitMinutes = ui->WTmin->text();
    page.waitSeconds = ui->WTSec->text();
    page.torqueReduction = ui->TorqueReduction->text();
    page.yieldLimitLow = ui->YieldLimitLow->text();
    page.yieldLimitHigh = ui->YieldLimitHigh->text();
    page.instructions = ui->Instruction1->text();
    page.resultsPath = ui->ResultsPath->text();
    page.useResultsPath = ui->UseResultsPath->isChecked();
    page.loaded = m_yieldLoaded;
    return page;
}

YieldFileContext Tmain_form::yieldFileContext() const
{
    YieldFileContext context;
    context.stressUnit = UnitTypes[UnitKind::shearStress].Curr;
    context.temperatureUnit = UnitTypes[UnitKind::temperature].Curr;
    context.speedIn1PerS = speedUnitAt(ui->SPDUnitCmbBox->currentIndex()) == SpeedUnit::PerSecond;
    return context;
}

// In the reader's order. Lists are selected without their handlers; every text runs its
// edit's rule, which answers a value outside its range with its message and reset.
void Tmain_form::applyYieldPage(const YieldPage &page)
{
    ui->Spindle->setCurrentIndex(page.spindleItem);
    ui->YieldLimitHigh->setTextAndRunOnChange(page.yieldLimitHigh);
    ui->YieldLimitLow->setTextAndRunOnChange(page.yieldLimitLow);
    ui->Temperature1->setTextAndRunOnChange(page.temperature);
    ui->usesetpoint->setCheckedAndRunOnClick(page.useSetPoint);
    usesetpointClick(ui->usesetpoint);
    ui->RunSpeed->setTextAndRunOnChange(page.runSpeed);
    ui->PreShearSpeed->setTextAndRunOnChange(page.preShearSpeed);
    ui->ZeroSpeed->setTextAndRunOnChange(page.zeroSpeed);
    ui->ResultsPath->setTextAndRunOnChange(page.resultsPath);
    ui->UseResultsPath->setCheckedAndRunOnClick(page.useResultsPath);
    ui->ResultsScreen->setCurrentIndex(page.resultsScreen);
    ui->XAxis->setCurrentIndex(page.xAxis);
    ui->YAxis->setCurrentIndex(page.yAxis);
    ui->Instruction1->setText(page.instructions);
    ui->TorqueReduction->setTextAndRunOnChange(page.torqueReduction);
    ui->WTmin->setTextAndRunOnChange(page.waitMinutes);
    ui->WTSec->setTextAndRunOnChange(page.waitSeconds);
    ui->PSmin->setTextAndRunOnChange(page.preShearMinutes);
    ui->PSsec->setTextAndRunOnChange(page.preShearSeconds);
    ui->ImmersionMark->setCurrentIndex(page.immersionMark);
    followSpindleWithImmersionMark();
    m_yieldLoaded = page.loaded;
}

// Every key is read before anything changes; a refusal names its key and leaves both
// pages as they were. A load changes the yield page only: the viscosity test on the
// other page, unsaved perhaps, stays as it is. That includes its speed unit: the yield
// page works in RPM whichever page the load starts from, and a switch of the viscosity
// page to RPM would turn its steps' speeds into other speeds.
bool Tmain_form::LoadYieldTest(const QString &programText)
{
    const YieldProgramParse parse = parseYieldProgram(programText, yieldFileContext());
    if (!parse.isLoaded()) {
        m_dialogs.showMessage(parse.message());
        return false;
    }
    applyYieldPage(parse.page());
    return true;
}
