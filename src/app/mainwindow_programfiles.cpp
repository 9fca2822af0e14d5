// Saving and loading program files.
#include "mainwindow.h"
#include "ui_mainwindow.h"

void Tmain_form::SaveViscProgram_btnClick(QObject *) {}

void Tmain_form::SaveYldProgram_bttnClick(QObject *) {}

void Tmain_form::LoadProgram_BtnClick(QObject *) {}
