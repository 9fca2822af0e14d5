// The rules of the step panel's number fields, run when the operator leaves a field,
// and the enabled states of the fields that need a density under kinematic units.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/platform/controlstate.h"
#include "app/platform/dialogs.h"

#include "editor/editorstate.h"
#include "rules/fieldenabling.h"
#include "rules/stepchoices.h"
#include "rules/steprules.h"
#include "units/spindles.h"
#include "units/unittypes.h"
#include "units/viscosityconversion.h"

namespace {

// The end value and its tolerance are read against the same end condition and units.
template <typename Context> Context endLimitContext(EndCondition condition, const QString &density)
{
    Context context;
    context.endCondition = condition;
    context.viscosityUnit = UnitTypes[UnitKind::viscosity].Curr;
    context.temperatureUnit = UnitTypes[UnitKind::temperature].Curr;
    context.densityText = density;
    context.densityUnit = UnitTypes[UnitKind::density].Curr;
    return context;
}

} // namespace

// Messages first, then the reset (which reaches the bound row through the field's change
// handler), then the set-point tick.
void Tmain_form::applyVerdict(const FieldVerdict &verdict, Edit *field)
{
    for (const QString &message : verdict.messages)
        m_dialogs.showMessage(message);
    if (verdict.resetText)
        field->setTextAndRunOnChange(*verdict.resetText);
    if (verdict.checkSetPoint)
        ui->use_temp_setPoint->setCheckedAndRunOnClick(true);
}

EndCondition Tmain_form::panelEndCondition() const
{
    return EndCondition(ui->EndType->currentIndex());
}

QcType Tmain_form::panelQcType() const
{
    return QcType(ui->QCType->currentIndex());
}

void Tmain_form::SpeedExit(QObject *Sender)
{
    Q_UNUSED(Sender)
    SpeedContext context;
    context.model = ui->RadioButton2->isChecked() ? InstrumentModel::RH40 : InstrumentModel::RH20;
    context.unit = speedUnitAt(viscositySpeedUnit());
    const int spindle = ui->Spindle_CmbBx->currentIndex() + 1;
    if (spindle >= 1 && spindle <= num_spdls)
        context.spindleSrc = SpindleData[spindle].srsrc;
    applyVerdict(speedRule(ui->Speed->text(), context), ui->Speed);
}

void Tmain_form::TemperatureExit(QObject *Sender)
{
    Q_UNUSED(Sender)
    TemperatureContext context;
    context.temperatureUnit = UnitTypes[UnitKind::temperature].Curr;
    applyVerdict(temperatureRule(ui->Temperature->text(), context), ui->Temperature);
}

void Tmain_form::DensityExit(QObject *Sender)
{
    Q_UNUSED(Sender)
    DensityContext context;
    context.densityUnit = UnitTypes[UnitKind::density].Curr;
    applyVerdict(densityRule(ui->Density->text(), context), ui->Density);
    judgeKinematicValuesAgain();
}

// Under a kinematic viscosity unit the step's viscosity values are limited in cP through
// its density: a new density judges the open ones again by their rules, told and reset as
// when they are typed, so that none reaches the file beyond its limit.
void Tmain_form::judgeKinematicValuesAgain()
{
    if (!isKinematicViscosityUnit(UnitTypes[UnitKind::viscosity].Curr))
        return;
    if (panelEndCondition() == EndCondition::Viscosity) {
        if (ui->EndVal->isEnabled())
            EndValExit(ui->EndVal);
        if (ui->EndTolerance->isEnabled())
            EndToleranceExit(ui->EndTolerance);
    }
    if (panelQcType() == QcType::Viscosity && ui->QCLow->isEnabled()) {
        // Their range only: the order of the two is no matter of the density.
        applyVerdict(qcRangeRule(ui->QCLow->text(), qcLimitContext()), ui->QCLow);
        applyVerdict(qcRangeRule(ui->QCHigh->text(), qcLimitContext()), ui->QCHigh);
    }
}

void Tmain_form::EndValExit(QObject *Sender)
{
    Q_UNUSED(Sender)
    auto context = endLimitContext<EndValueContext>(panelEndCondition(), ui->Density->text());
    context.operation = EndOperation(ui->cbx_Operation->currentIndex());
    applyVerdict(endValueRule(ui->EndVal->text(), context), ui->EndVal);
}

void Tmain_form::EndToleranceExit(QObject *Sender)
{
    Q_UNUSED(Sender)
    const auto context =
        endLimitContext<EndToleranceContext>(panelEndCondition(), ui->Density->text());
    applyVerdict(endToleranceRule(ui->EndTolerance->text(), context), ui->EndTolerance);
}

QcLimitContext Tmain_form::qcLimitContext() const
{
    QcLimitContext context;
    context.qcType = panelQcType();
    context.viscosityUnit = UnitTypes[UnitKind::viscosity].Curr;
    context.stressUnit = UnitTypes[UnitKind::shearStress].Curr;
    context.temperatureUnit = UnitTypes[UnitKind::temperature].Curr;
    context.densityText = ui->Density->text();
    context.densityUnit = UnitTypes[UnitKind::density].Curr;
    return context;
}

void Tmain_form::QCLowExit(QObject *Sender)
{
    Q_UNUSED(Sender)
    applyVerdict(qcLowRule(ui->QCLow->text(), ui->QCHigh->text(), qcLimitContext()), ui->QCLow);
}

void Tmain_form::QCHighExit(QObject *Sender)
{
    Q_UNUSED(Sender)
    applyVerdict(qcHighRule(ui->QCHigh->text(), qcLimitContext()), ui->QCHigh);
}

// The end value and the QC limits are open by the end condition, the QC type, the
// viscosity unit and the step's density. The viscosity unit handler also announces each
// group closed for want of a density.
void Tmain_form::updateViscosityFieldStates(bool announce)
{
    FieldEnablingContext context;
    context.endCondition = panelEndCondition();
    context.qcType = panelQcType();
    context.viscosityUnit = UnitTypes[UnitKind::viscosity].Curr;
    context.densityText = ui->Density->text();
    context.densityUnit = UnitTypes[UnitKind::density].Curr;
    const FieldEnabling enabling = fieldEnabling(context);
    setControlEnabled(ui->EndVal, enabling.endVal);
    setControlEnabled(ui->EndTolerance, enabling.endTolerance);
    setControlEnabled(ui->QCLow, enabling.qcLow);
    setControlEnabled(ui->QCHigh, enabling.qcHigh);
    if (announce) {
        for (const QString &message : enabling.densityMessages)
            m_dialogs.showMessage(message);
    }
}
