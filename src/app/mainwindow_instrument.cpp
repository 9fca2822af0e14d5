// The instrument model and the test page shown.
#include "mainwindow.h"
#include "ui_mainwindow.h"

void Tmain_form::AdvToolBarPager2Change(QObject *) {}

void Tmain_form::RadioButton2Click(QObject *) {}

void Tmain_form::RadioButton3Click(QObject *) {}
