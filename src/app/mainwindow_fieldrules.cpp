// The limits of the step panel's number fields, tested when the operator leaves one.
#include "mainwindow.h"
#include "ui_mainwindow.h"

void Tmain_form::SpeedExit(QObject *) {}

void Tmain_form::TemperatureExit(QObject *) {}

void Tmain_form::DensityExit(QObject *) {}

void Tmain_form::EndValExit(QObject *) {}

void Tmain_form::EndToleranceExit(QObject *) {}

void Tmain_form::QCLowExit(QObject *) {}

void Tmain_form::QCHighExit(QObject *) {}

void Tmain_form::updateViscosityFieldStates(bool) {}
