// Reset All of the viscosity and the yield page.
#include "mainwindow.h"
#include "ui_mainwindow.h"

void Tmain_form::AdvSmoothButton3Click(QObject *) {}

void Tmain_form::AdvSmoothButton2Click(QObject *) {}
