// The yield test page.
#include "mainwindow.h"
#include "ui_mainwindow.h"

void Tmain_form::SpindleItemChanged(QObject *, int) {}

void Tmain_form::RunSpeedChange(QObject *) {}

void Tmain_form::PreShearSpeedChange(QObject *) {}

void Tmain_form::ZeroSpeedChange(QObject *) {}

void Tmain_form::Temperature1Change(QObject *) {}

void Tmain_form::TorqueReductionChange(QObject *) {}

void Tmain_form::PSsecChange(QObject *) {}

void Tmain_form::WTSecChange(QObject *) {}

void Tmain_form::YieldLimitHighExit(QObject *) {}

void Tmain_form::usesetpointClick(QObject *) {}

void Tmain_form::RunSpeedKeyPress(QObject *, QChar &) {}

void Tmain_form::LoadYieldTest(const QString &) {}
