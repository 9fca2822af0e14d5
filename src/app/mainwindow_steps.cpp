// Adding, inserting and deleting steps of the grid.
#include "mainwindow.h"
#include "ui_mainwindow.h"

void Tmain_form::AddStep_BtnClick(QObject *) {}

void Tmain_form::InsertStep_BtnClick(QObject *) {}

void Tmain_form::DeleteStep_BtnClick(QObject *) {}
