// The step panel: binding a grid row to the panel and writing its single-value
// controls back into that row.
#include "mainwindow.h"
#include "ui_mainwindow.h"

void Tmain_form::STEP_AdvColumnGridSelectCell(QObject *, int, int, bool &) {}

void Tmain_form::TestPanelEditEnter(QObject *) {}

void Tmain_form::SpeedChange(QObject *) {}

void Tmain_form::TemperatureChange(QObject *) {}

void Tmain_form::DensityChange(QObject *) {}

void Tmain_form::EndValChange(QObject *) {}

void Tmain_form::EndToleranceChange(QObject *) {}

void Tmain_form::QCLowChange(QObject *) {}

void Tmain_form::QCHighChange(QObject *) {}

void Tmain_form::CheckBox2Click(QObject *) {}

void Tmain_form::CheckBox1Click(QObject *) {}
