#pragma once

#include "rules/fieldverdict.h"
#include "units/conversiontypes.h"

#include <QString>
#include <QtGlobal>

// The range rules of the yield page, run on every change of a field's text. A rule that
// reads a number the way the page does not catch raises ConversionError.

enum class YieldSpeed
{
    Zero,     // ZeroSpeed, 0 to 0.5 RPM
    Run,      // RunSpeed, 0 to 5 RPM
    PreShear, // PreShearSpeed, 0 to 250 RPM, for both instrument models
};

// Any text that is no number, the empty one included, is refused with the speed's own
// message; so is a value outside its range, both limits allowed. Never raises.
FieldVerdict yieldSpeedRule(YieldSpeed speed, const QString &text);

// Temperature1 in the displayed temperature unit, limits -100 to 300 °C. An empty text
// becomes "0.00" without a message; a lone "-" stands. Raises for any other non-number.
FieldVerdict yieldTemperatureRule(const QString &text, TConvType temperatureUnit);

// TorqueReduction, -10 to 999 percent, whatever the form of the number (a value with
// decimals too). A text that is no number yet (empty, "-") stands. Never raises.
FieldVerdict torqueReductionRule(const QString &text);

// A minutes and seconds edit pair (PSmin/PSsec, WTmin/WTSec): at most 5 minutes and 59
// seconds. An emptied edit is refilled ("0", "00") without a message, so the duration
// always equals what the pair shows.
struct DurationVerdict
{
    enum class Edit
    {
        None,
        Minutes,
        Seconds,
    };

    Edit resetEdit = Edit::None; // None: accepted
    QString message;             // empty: reset without a message
    QString resetText;
    qint32 seconds = 0; // when accepted: 60 × minutes + seconds

    bool accepted() const { return resetEdit == Edit::None; }
};
// Raises for a text that is neither empty nor a whole number.
DurationVerdict yieldDurationRule(const QString &minutesText, const QString &secondsText);

// "High Yield Limit could not be less than Low Yield Limit." when the low limit is above
// the high one, else empty; equal limits pass. Both are read in the displayed unit and
// raise when either is no number.
QString yieldLimitOrderMessage(const QString &lowText, const QString &highText);
