// The instrument model and the test page shown.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "stepgridcolumns.h"

#include "app/platform/controlstate.h"

#include "editor/editorstate.h"
#include "rules/stepchoices.h"

namespace {

constexpr int viscosityPage = 0;
constexpr int yieldPage = 1;
constexpr int perSecondItem = listPosition(SpeedUnit::PerSecond);

} // namespace

void Tmain_form::AdvToolBarPager2Change(QObject *Sender)
{
    Q_UNUSED(Sender)
    // Switching the page leaves the focused field, whose rule runs before the speed unit
    // is parked or restored (see viscositySpeedUnit).
    if (ui->AdvToolBarPager1->currentIndex() == viscosityPage) {
        ui->AdvOfficePager1->setCurrentIndex(viscosityPage);
        m_viscositySpeedUnitParked = false;
        SPDUnitCmbBoxItemSelected(ui->SPDUnitCmbBox, last_spindle);
        ui->SPDUnitCmbBox->setItemHidden(perSecondItem, false);
    }
    if (ui->AdvToolBarPager1->currentIndex() == yieldPage) {
        ui->AdvOfficePager1->setCurrentIndex(yieldPage);
        last_spindle = ui->SPDUnitCmbBox->currentIndex();
        // The yield page works in RPM; the viscosity page's unit waits in last_spindle.
        m_viscositySpeedUnitParked = true;
        applySpeedUnit(listPosition(SpeedUnit::Rpm));
        ui->SPDUnitCmbBox->setItemHidden(perSecondItem, true);
    }
}

// The features of a model: the yield page, the math model and graph axes, and the
// temperature set point of the steps.
void Tmain_form::showModelFeatures(bool firstModel)
{
    const std::initializer_list<QWidget *> graphControls = {ui->AdvSmoothLabel9, ui->MathMod_CmbBx,
                                                            ui->AdvSmoothLabel6, ui->Xaxis_CmbBx,
                                                            ui->AdvSmoothLabel5, ui->Yaxis_CmbBx};
    for (QWidget *control : graphControls)
        setControlVisible(control, firstModel);
    ui->Screen_CmbBx->setItemHidden(listPosition(ReportScreen::Graph), !firstModel);
    ui->Screen_CmbBx->setItemHidden(listPosition(ReportScreen::MathModel), !firstModel);
    selectStartReportScreen();
    const std::initializer_list<QWidget *> setPointControls = {
        ui->AdvSmoothLabel29, ui->use_temp_setPoint, ui->Temperature, ui->AdvSmoothLabel14,
        ui->temp_lbl};
    for (QWidget *control : setPointControls)
        setControlVisible(control, firstModel);
    ui->STEP_AdvColumnGrid->setColumnFixed(StepCol::Temperature, !firstModel);
}

// "Graph", or "Table" under the model that offers no graph: the report screen of a model
// chosen, of the start and of Reset All.
void Tmain_form::selectStartReportScreen()
{
    const ReportScreen screen =
        ui->RadioButton3->isChecked() ? ReportScreen::Table : ReportScreen::Graph;
    ui->Screen_CmbBx->setCurrentIndex(listPosition(screen));
}

void Tmain_form::RadioButton2Click(QObject *Sender)
{
    Q_UNUSED(Sender)
    if (!ui->RadioButton1->isChecked() && !ui->RadioButton2->isChecked())
        return;
    ui->RadioButton1->setCheckedAndRunOnClick(true);
    ui->RadioButton2->setCheckedAndRunOnClick(true);
    ui->AdvToolBarPager1->setPageVisible(yieldPage, true);
    instrument = InstrumentCode::rh40;
    showModelFeatures(true);
}

void Tmain_form::RadioButton3Click(QObject *Sender)
{
    Q_UNUSED(Sender)
    if (!ui->RadioButton3->isChecked() && !ui->RadioButton4->isChecked())
        return;
    ui->RadioButton4->setCheckedAndRunOnClick(true);
    ui->RadioButton3->setCheckedAndRunOnClick(true);
    ui->AdvOfficePager1->setCurrentIndex(viscosityPage);
    ui->AdvToolBarPager1->setCurrentIndexAndRunOnChange(viscosityPage);
    ui->AdvToolBarPager1->setPageVisible(yieldPage, false);
    instrument = InstrumentCode::rh20;
    showModelFeatures(false);
}
