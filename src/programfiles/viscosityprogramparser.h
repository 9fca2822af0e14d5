#pragma once

#include "programfiles/viscosityprogram.h"

#include <QString>
#include <QtGlobal>

// A viscosity program read from a verified file, every value as the page will show it,
// or the one message that refuses the file.
class ViscosityParseResult
{
public:
    struct Accepted
    {
        ViscosityProgram program;
        qint32 fileRevision = 0; // 0: an old file
        // The file's spindle has no shear rate while 1/S is shown: the speeds are given
        // in RPM and the window switches its speed unit, telling the operator.
        bool speedUnitSwitchedToRpm = false;
    };

    static ViscosityParseResult accepted(Accepted accepted);
    static ViscosityParseResult refused(QString message);

    bool isAccepted() const { return m_accepted; }
    const Accepted &value() const { return m_value; }
    // Names the key and section; empty when accepted.
    const QString &message() const { return m_message; }

private:
    ViscosityParseResult() = default;

    bool m_accepted = false;
    Accepted m_value;
    QString m_message;
};

// Reads every key and every declared step of a viscosity program text (the text the
// checksum test verified) and converts the values into the shown units. Nothing is
// applied here, so a refusal leaves the page as it was.
ViscosityParseResult parseViscosityProgram(const QString &verifiedText,
                                           const ViscosityDisplayUnits &units);

// Shown when the parser switched the speed unit to RPM.
QString speedUnitSwitchedMessage();
