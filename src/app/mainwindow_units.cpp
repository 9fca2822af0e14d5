// The display units picked in the unit panel.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/platform/dialogs.h"

#include "editor/editorstate.h"
#include "rules/stepchoices.h"
#include "units/conversionregistry.h"
#include "units/spindles.h"
#include "units/unitconversions.h"
#include "units/unittypes.h"
#include "units/viscosityconversion.h"

#include <optional>

namespace {

// The units of the display-unit lists, in the lists' order; each list starts with its
// default unit.
const TConvType *const temperatureUnits[] = {&tu_C, &tu_F};
const TConvType *const densityUnits[] = {&dnu_gpcm3, &dnu_kgpm3};
const TConvType *const viscosityUnits[] = {&vu_cP, &vu_P, &vu_mPas, &vu_Pas, &kvu_cSt, &kvu_mm2ps};
const TConvType *const stressUnits[] = {&ssu_Dpcm2, &ssu_Npm2, &ssu_Pa};

// The unit at a position of its list; none at a position outside it.
template <std::size_t N>
std::optional<TConvType> unitAt(const TConvType *const (&units)[N], int position)
{
    if (position < 0 || position >= int(N))
        return std::nullopt;
    return *units[position];
}

QString unitText(TConvType unit)
{
    return ConvTypeToDescription(unit);
}

// The end condition's captions that stand beside a value in the unit: the end value's
// in every operation, the tolerance's only while "=" shows the tolerance (with "Δ" that
// caption stands beside the stable period).
void relabelEndCondition(Ui::Tmain_form &ui, EndCondition endCondition, const QString &text)
{
    if (EndCondition(ui.EndType->currentIndex()) != endCondition)
        return;
    ui.EndVal_lbl->setText(text);
    if (EndOperation(ui.cbx_Operation->currentIndex()) == EndOperation::Equal)
        ui.EndTol_lbl->setText(text);
}

} // namespace

// The speed unit the viscosity page works in. While the yield page's RPM is in force, the
// viscosity page's unit waits in last_spindle. Not the ribbon's tab decides: it changes
// before the page switch is handled, and a field left by the tab's click is judged in
// between, in the unit it was typed in.
int Tmain_form::viscositySpeedUnit() const
{
    if (m_viscositySpeedUnitParked)
        return last_spindle;
    return ui->SPDUnitCmbBox->currentIndex();
}

// A unit asked for while the yield page shows is the one to restore on leaving it; the
// yield page stays in RPM.
void Tmain_form::SPDUnitCmbBoxItemSelected(QObject *Sender, int itemindex)
{
    Q_UNUSED(Sender)
    if (m_viscositySpeedUnitParked) {
        last_spindle = itemindex;
        applySpeedUnit(listPosition(SpeedUnit::Rpm));
        return;
    }
    applySpeedUnit(itemindex);
}

void Tmain_form::applySpeedUnit(int itemindex)
{
    const bool perSecond = itemindex == listPosition(SpeedUnit::PerSecond);
    if (perSecond) {
        const int spindle = ui->Spindle_CmbBx->currentIndex() + 1;
        if (spindle < 1 || spindle > num_spdls || SpindleData[spindle].srsrc == 0) {
            m_dialogs.showMessage(QStringLiteral("1/s units can't be apply with current spindle."));
            ui->SPDUnitCmbBox->setCurrentIndex(listPosition(SpeedUnit::Rpm));
            return;
        }
    }
    const QString caption = perSecond ? QStringLiteral("1/S") : QStringLiteral("RPM");
    for (QLabel *label :
         {ui->spd_lbl, ui->yld_tstSpeed_lbl, ui->yld_prShrSpeed_lbl, ui->yld_ZrSpeed_lbl})
        label->setText(caption);
    // Spindles without a shear rate cannot serve 1/S.
    for (int item = 0; item < ui->Spindle_CmbBx->count() && item < num_spdls; ++item) {
        if (SpindleData[item + 1].srsrc == 0)
            ui->Spindle_CmbBx->setItemHidden(item, perSecond);
    }
    ui->SPDUnitCmbBox->setCurrentIndex(itemindex);
}

void Tmain_form::TempUnitCmbBoxItemSelected(QObject *Sender, int itemindex)
{
    Q_UNUSED(Sender)
    UnitTypes[UnitKind::temperature].Curr = unitAt(temperatureUnits, itemindex).value_or(tu_C);
    const QString text = unitText(UnitTypes[UnitKind::temperature].Curr);
    if (panelQcType() == QcType::Temperature) {
        ui->QCLOW_lbl->setText(text);
        ui->QCHigh_lbl->setText(text);
    }
    relabelEndCondition(*ui, EndCondition::Temperature, text);
    ui->temp_lbl->setText(text);
    ui->yld_temp_lbl->setText(text);
    ui->TempUnitCmbBox->setCurrentIndex(itemindex);
}

void Tmain_form::ViscUnitCmbBoxItemSelected(QObject *Sender, int itemindex)
{
    Q_UNUSED(Sender)
    const std::optional<TConvType> unit = unitAt(viscosityUnits, itemindex);
    if (!unit)
        return;
    ui->ViscUnitCmbBox->setCurrentIndex(itemindex);
    UnitTypes[UnitKind::viscosity].Curr = *unit;
    updateViscosityFieldStates(true);
    const QString text = unitText(UnitTypes[UnitKind::viscosity].Curr);
    if (panelQcType() == QcType::Viscosity) {
        ui->QCLOW_lbl->setText(text);
        ui->QCHigh_lbl->setText(text);
    }
    relabelEndCondition(*ui, EndCondition::Viscosity, text);
}

void Tmain_form::DensityUnitCmbBoxItemSelected(QObject *Sender, int itemindex)
{
    Q_UNUSED(Sender)
    ui->DensityUnitCmbBox->setCurrentIndex(itemindex);
    UnitTypes[UnitKind::density].Curr = unitAt(densityUnits, itemindex).value_or(dnu_gpcm3);
    ui->Dens_lbl->setText(unitText(UnitTypes[UnitKind::density].Curr));
}

void Tmain_form::StressUnitCmbBoxItemSelected(QObject *Sender, int itemindex)
{
    Q_UNUSED(Sender)
    const std::optional<TConvType> unit = unitAt(stressUnits, itemindex);
    if (!unit)
        return;
    ui->StressUnitCmbBox->setCurrentIndex(itemindex);
    UnitTypes[UnitKind::shearStress].Curr = *unit;
    const QString text = unitText(UnitTypes[UnitKind::shearStress].Curr);
    if (panelQcType() == QcType::ShearStress) {
        ui->QCLOW_lbl->setText(text);
        ui->QCHigh_lbl->setText(text);
    }
    ui->YldLow_lbl->setText(text);
    ui->YldHigh_lbl->setText(text);
}

void Tmain_form::DefaultUnitButtonClick(QObject *Sender)
{
    Q_UNUSED(Sender)
    // Each unit list starts with its default unit.
    constexpr int defaultUnitItem = 0;
    SPDUnitCmbBoxItemSelected(ui->SPDUnitCmbBox, listPosition(SpeedUnit::Rpm));
    TempUnitCmbBoxItemSelected(ui->TempUnitCmbBox, defaultUnitItem);
    ViscUnitCmbBoxItemSelected(ui->ViscUnitCmbBox, defaultUnitItem);
    DensityUnitCmbBoxItemSelected(ui->DensityUnitCmbBox, defaultUnitItem);
    StressUnitCmbBoxItemSelected(ui->StressUnitCmbBox, defaultUnitItem);
}
