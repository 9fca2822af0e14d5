#pragma once

#include "programfiles/viscosityprogram.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The page states behind the golden viscosity files in data/, written by hand from the
// file format. Unit identifiers exist once the conversions are registered.

struct GoldenViscosityCase
{
    QString file; // in data/
    ViscosityProgram program;
    ViscosityDisplayUnits units;
};

ViscosityDisplayUnits defaultViscosityUnits();

// A page as a new test shows it, without steps.
ViscosityProgram newViscosityProgram();

// A step without set point, timed end and no QC, at the given speed.
ViscosityStepRow plainViscosityStep(const QString &speed);

QVector<GoldenViscosityCase> goldenViscosityCases();

QByteArray goldenViscosityFile(const QString &file);
