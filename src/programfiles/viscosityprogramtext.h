#pragma once

#include "programfiles/viscosityprogram.h"

#include <QString>

// Why the program text could not be built.
enum class ViscosityTextStop
{
    None,
    // A value that cannot be written; the message says which.
    Error,
    // A step's QC high limit is not above its low limit: the window selects that
    // step's QC high cell and moves the focus there.
    QcHighNotAboveLow,
};

// The program text of a viscosity file, before framing, or the one message that stopped
// the save.
class ViscosityTextResult
{
public:
    static ViscosityTextResult built(QString programText);
    static ViscosityTextResult stopped(ViscosityTextStop stop, QString message, int step);

    bool isBuilt() const { return m_stop == ViscosityTextStop::None; }
    ViscosityTextStop stop() const { return m_stop; }
    const QString &programText() const { return m_programText; }
    const QString &message() const { return m_message; }
    // The step (grid row) the message names; 0 for a general value.
    int step() const { return m_step; }

private:
    ViscosityTextResult() = default;

    ViscosityTextStop m_stop = ViscosityTextStop::None;
    QString m_programText;
    QString m_message;
    int m_step = 0;
};

// Builds the text of a viscosity program file from the page's texts: the general
// section, then one section per step, numbers in base units with a period. Free texts
// go on one line; one that holds "CRC=" or a character the file cannot carry stops the
// save, as does a value that is no number, a combo cell without an item, a kinematic
// viscosity without a density, or QC limits out of order.
ViscosityTextResult viscosityProgramText(const ViscosityProgram &program,
                                         const ViscosityDisplayUnits &units);

// "Error Saving Test!", the message of every stop but the density and QC limit ones.
QString errorSavingTestMessage();
// The same with its cause on a second line: the step (0 for the general section), the
// key and why, as in: Step 2, key "Density": "" is not a valid number.
QString errorSavingTestMessage(int step, const QString &key, const QString &reason);
