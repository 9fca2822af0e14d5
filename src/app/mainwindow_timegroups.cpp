// The time edit groups of the step panel: hours, minutes and seconds edits that
// together give one duration.
#include "mainwindow.h"
#include "ui_mainwindow.h"

int KeyPressCounter = 0;

void Tmain_form::SSAdvEditChange(QObject *) {}

void Tmain_form::SSAvrTimeChange(QObject *) {}

void Tmain_form::SS_EndValChange(QObject *) {}

void Tmain_form::SS_StableChange(QObject *) {}

void Tmain_form::SS_limitLowChange(QObject *) {}

void Tmain_form::SS_limitHighChange(QObject *) {}

void Tmain_form::HHAdvEditKeyPress(QObject *, QChar &) {}

void Tmain_form::MMAdvEditKeyPress(QObject *, QChar &) {}

void Tmain_form::MMAvrTimeKeyPress(QObject *, QChar &) {}

void Tmain_form::HH_EndValKeyPress(QObject *, QChar &) {}

void Tmain_form::MM_EndValKeyPress(QObject *, QChar &) {}

void Tmain_form::MM_StableKeyPress(QObject *, QChar &) {}

void Tmain_form::HH_limitLowKeyPress(QObject *, QChar &) {}

void Tmain_form::MM_limitLowKeyPress(QObject *, QChar &) {}

void Tmain_form::HH_limitHighKeyPress(QObject *, QChar &) {}

void Tmain_form::MM_limitHighKeyPress(QObject *, QChar &) {}
