/*
 * Range rules for the yield page's fields, run on every text change. Speeds take their limits and
 * messages from a table keyed by YieldSpeed. The temperature is checked after conversion to °C.
 * The duration rule checks minutes, then seconds, and names the first edit to reset. The
 * limit-order rule compares two texts.
 */
#include "rules/yieldfieldrules.h"

#include "numbers/decimalseparator.h"
#include "numbers/numberconversion.h"
#include "numbers/numbertext.h"
#include "numbers/strictnumbertests.h"
#include "rules/temperaturelimit.h"
#include "units/conversionregistry.h"
#include "units/unitconversions.h"

namespace {

struct SpeedLimits
{
    long double highest;
    QString rangeMessage;
    QString notANumberMessage;
};

SpeedLimits speedLimits(YieldSpeed speed)
{
    // PreShear, and any other value of the enumeration, falls through to the 250 RPM entry after
    // the switch.
    switch (speed) {
    case YieldSpeed::Zero:
        return {0.5L,
                QStringLiteral("Invalid input: zero speed should in the range of 0 and 0") +
                    decimalSeparator() + QStringLiteral("5 rpm."),
                QStringLiteral("Invalid zero speed: input is not a number.")};
    case YieldSpeed::Run:
        return {5,
                QStringLiteral("Invalid input: test run speed should in the range of 0 and 5 rpm."),
                QStringLiteral("Invalid test run speed: input is not a number.")};
    case YieldSpeed::PreShear:
        break;
    }
    return {250,
            QStringLiteral("Invalid input: pre-shear speed should in the range of 0 and 250 rpm."),
            QStringLiteral("Invalid pre-shear speed: input is not a number.")};
}

// A verdict whose resetEdit is not None counts as refused; its seconds are left at 0.
DurationVerdict durationReset(DurationVerdict::Edit edit, const QString &resetText,
                              const QString &message = QString())
{
    DurationVerdict verdict;
    verdict.resetEdit = edit;
    verdict.message = message;
    verdict.resetText = resetText;
    return verdict;
}

} // namespace

FieldVerdict yieldSpeedRule(YieldSpeed speed, const QString &text)
{
    const SpeedLimits limits = speedLimits(speed);
    // Testing with StrIsReal first means textToReal never raises here, which keeps the "never
    // raises" promise.
    if (!StrIsReal(text))
        return FieldVerdict::refuse(limits.notANumberMessage, zeroDecimalText());
    const long double value = textToReal(text);
    // Both limits are accepted: 0.5 passes for the zero speed, and 0.51 is refused.
    if (value < 0 || value > limits.highest)
        return FieldVerdict::refuse(limits.rangeMessage, zeroDecimalText());
    return FieldVerdict::accept();
}

FieldVerdict yieldTemperatureRule(const QString &text, TConvType temperatureUnit)
{
    if (text.isEmpty())
        return FieldVerdict::resetSilently(zeroDecimalText());
    // A lone "-" is the start of a negative number being typed, so it is left standing.
    if (text == QLatin1String("-"))
        return FieldVerdict::accept();
    const double celsius = Convert(double(textToReal(text)), temperatureUnit, tu_C);
    // 572 °F converts to 300 °C and is accepted.
    if (celsius >= -100 && celsius <= 300)
        return FieldVerdict::accept();
    return FieldVerdict::refuse(temperatureLimitMessage(temperatureUnit),
                                generalNumberText(Convert(0, tu_C, temperatureUnit)));
}

FieldVerdict torqueReductionRule(const QString &text)
{
    // A partly typed text such as "-" stands until it becomes a number.
    if (!StrIsReal(text))
        return FieldVerdict::accept();
    const long double value = textToReal(text);
    if (value >= -10 && value <= 999)
        return FieldVerdict::accept();
    return FieldVerdict::refuse(QStringLiteral("Torque Reduction should be between -10% and 999%"),
                                zeroDecimalText());
}

DurationVerdict yieldDurationRule(const QString &minutesText, const QString &secondsText)
{
    using Edit = DurationVerdict::Edit;
    // Minutes are checked first, so an empty minutes edit is refilled even when the seconds are
    // also out of range.
    if (minutesText.isEmpty())
        return durationReset(Edit::Minutes, QStringLiteral("0"));
    const qint32 minutes = textToInteger(minutesText);
    // 5 minutes passes; 6 resets the minutes to "0" with the message.
    if (minutes > 5)
        return durationReset(Edit::Minutes, QStringLiteral("0"),
                             QStringLiteral("Maximum  is 5 min 59 sec"));
    if (secondsText.isEmpty())
        return durationReset(Edit::Seconds, QStringLiteral("00"));
    const qint32 seconds = textToInteger(secondsText);
    // An out-of-range seconds value is reset to "0", while an emptied seconds edit gets "00".
    if (seconds > 59)
        return durationReset(Edit::Seconds, QStringLiteral("0"),
                             QStringLiteral("Maximum for this field is 59 sec"));
    DurationVerdict verdict;
    // Only texts set by code can be negative; none may overflow here.
    verdict.seconds = qint32(60 * qint64(minutes) + seconds);
    return verdict;
}

QString yieldLimitOrderMessage(const QString &lowText, const QString &highText)
{
    // The high text is read first, so a bad high text raises before the low one is read.
    const long double high = textToReal(highText);
    const long double low = textToReal(lowText);
    if (low > high)
        return QStringLiteral("High Yield Limit could not be less than Low Yield Limit.");
    return QString();
}
