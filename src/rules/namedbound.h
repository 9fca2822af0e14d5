#pragma once

#include "rules/stepchoices.h"

#include <QChar>
#include <QString>

// The bounds of the step rules as their messages name them, the speed limits among them.

// A bound as its message names it, and the value a check tests against it: what the
// operator reads is what is accepted, also where the computed bound is a unit in the last
// place off its decimal text or the message rounds it (1e10 cP in cSt).
struct NamedBound
{
    QString text;
    double value;
};

// The bound written as general number text, and that text read back.
NamedBound generalBound(long double value, QChar separator);
// The bound written as plain fixed text with `decimals` decimals, and that text read back.
NamedBound fixedBound(long double value, int decimals, QChar separator);

// The speed limit in RPM: 250 for RH-40, 200 for RH-20.
double speedLimitRpm(InstrumentModel model);

// The speed limit in 1/S: the spindle's shear rate per RPM times the RPM limit, as general
// number text. Compared as named, not by dividing the speed by SRC: with SRC 0.29,
// 72.5 / 0.29 is 250.00000000000003 and would refuse the limit itself. An SRC of 0
// (never shown with 1/S) makes the limit 0.
NamedBound speedLimitPerSecond(InstrumentModel model, double spindleSrc, QChar separator);
