// The display units picked in the unit panel.
#include "mainwindow.h"
#include "ui_mainwindow.h"

void Tmain_form::ViscUnitCmbBoxItemSelected(QObject *, int) {}

void Tmain_form::StressUnitCmbBoxItemSelected(QObject *, int) {}

void Tmain_form::SPDUnitCmbBoxItemSelected(QObject *, int) {}

void Tmain_form::TempUnitCmbBoxItemSelected(QObject *, int) {}

void Tmain_form::DensityUnitCmbBoxItemSelected(QObject *, int) {}

void Tmain_form::DefaultUnitButtonClick(QObject *) {}
