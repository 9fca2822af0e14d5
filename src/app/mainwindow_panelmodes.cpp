// The step panel's modes: which fields the data collection, end condition, end
// operation, QC type, averaging and temperature set point offer.
#include "mainwindow.h"
#include "ui_mainwindow.h"

void Tmain_form::DataColItemSelected(QObject *, int) {}

void Tmain_form::EndTypeItemSelected(QObject *, int) {}

void Tmain_form::cbx_OperationItemSelected(QObject *, int) {}

void Tmain_form::QCTypeItemSelected(QObject *, int) {}

void Tmain_form::PostAvr_CmbBxItemSelected(QObject *, int) {}

void Tmain_form::use_temp_setPointClick(QObject *) {}
