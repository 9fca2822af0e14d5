#pragma once

#include "programfiles/viscosityprogram.h"

#include <QString>
#include <QStringList>

// The captions of the step buttons. A button keeps the room of the widest caption it can
// show, so that a caption that grows with the step count moves no button beside it.
namespace StepCaption {
// "Add step " and the number the next step would get.
inline QString addStep(int nextStep)
{
    return QStringLiteral("Add step ") + QString::number(nextStep);
}

// Every caption Add Step can show: the designed one, and one for each step count up to
// the most a loaded program file may bring.
inline QStringList allOfAddStep(const QString &designed)
{
    QStringList captions{designed};
    for (int nextStep = 1; nextStep <= ViscosityLists::maxSteps + 1; ++nextStep)
        captions << addStep(nextStep);
    return captions;
}
} // namespace StepCaption
