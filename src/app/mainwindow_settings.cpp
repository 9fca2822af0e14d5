// The settings the window stores at close and applies at start.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "editor/editorstate.h"

QString Tmain_form::saveFolder() const
{
    return SaveFolder;
}

void Tmain_form::setSaveFolder(const QString &folder)
{
    SaveFolder = folder;
}

QString Tmain_form::loadFolder() const
{
    return LoadFolder;
}

void Tmain_form::setLoadFolder(const QString &folder)
{
    LoadFolder = folder;
}

qint16 Tmain_form::instrumentModel() const
{
    return instrument;
}

void Tmain_form::setInstrumentModel(qint16 model)
{
    // Only remembered here; the model's layout is applied when the window is shown.
    instrument = model;
}

int Tmain_form::activeTestPage() const
{
    return ui->AdvToolBarPager1->currentIndex();
}

void Tmain_form::setActiveTestPage(int page)
{
    ui->AdvToolBarPager1->setCurrentIndexAndRunOnChange(page);
}

int Tmain_form::unitIndex(DisplayUnitList list) const
{
    switch (list) {
    case DisplayUnitList::Speed:
        // On the yield page, the viscosity page's unit rather than the forced RPM.
        return viscositySpeedUnit();
    case DisplayUnitList::Temperature:
        return ui->TempUnitCmbBox->currentIndex();
    case DisplayUnitList::Density:
        return ui->DensityUnitCmbBox->currentIndex();
    case DisplayUnitList::Viscosity:
        return ui->ViscUnitCmbBox->currentIndex();
    case DisplayUnitList::Stress:
        return ui->StressUnitCmbBox->currentIndex();
    }
    return 0;
}

void Tmain_form::applyUnitIndex(DisplayUnitList list, int index)
{
    // As if the operator had picked the item.
    switch (list) {
    case DisplayUnitList::Speed:
        SPDUnitCmbBoxItemSelected(ui->SPDUnitCmbBox, index);
        break;
    case DisplayUnitList::Temperature:
        TempUnitCmbBoxItemSelected(ui->TempUnitCmbBox, index);
        break;
    case DisplayUnitList::Density:
        DensityUnitCmbBoxItemSelected(ui->DensityUnitCmbBox, index);
        break;
    case DisplayUnitList::Viscosity:
        ViscUnitCmbBoxItemSelected(ui->ViscUnitCmbBox, index);
        break;
    case DisplayUnitList::Stress:
        StressUnitCmbBoxItemSelected(ui->StressUnitCmbBox, index);
        break;
    }
}
