/*
 * Builds the GENERAL section of a yield program from the page's edit texts, or a stop message
 * naming the field that cannot be written. The yield limits and the set point go through
 * convertedText, which keeps the loaded file's text while the edit still shows it in the loaded
 * unit and otherwise converts the shown number to dyn/cm² or °C. Speeds are rewritten as general
 * number text and durations as whole seconds. Free texts are flattened to one line and vetted
 * before the key lines are assembled in a fixed order. Conversion errors from the number readers
 * pass to the caller; only TorqueReduction and the free texts give a stopped result.
 */
#include "programfiles/yieldprogramtext.h"

#include "numbers/conversionerror.h"
#include "numbers/numberconversion.h"
#include "numbers/numbertext.h"
#include "programfiles/decimalperiod.h"
#include "programfiles/freetext.h"
#include "rules/temperaturelimit.h"
#include "units/conversionregistry.h"
#include "units/spindles.h"
#include "units/unitconversions.h"

#include <QStringList>

#include <stdexcept>

namespace {

const QChar period = QLatin1Char('.');

QString numberText(long double value)
{
    // The file always carries a period, whatever separator the display uses.
    return generalNumberText(value, period);
}

// The file's value while the edit still shows what the load showed in the load's unit;
// else the shown value converted.
QString convertedText(const LoadedNumbers &loaded, const QString &key, const QString &shown,
                      TConvType from, TConvType loadedUnit, TConvType to)
{
    // The stored text can stand only when the display unit is still the unit of the load; a limit
    // whose unit was changed since the load is always converted afresh.
    if (from == loadedUnit) {
        if (const auto stored = storedWhileShown(loaded, key, shown))
            return *stored;
    }
    // The shown text is read, narrowed to double for Convert, and converted from the displayed
    // unit to the file's unit.
    return numberText(Convert(double(textToReal(shown)), from, to));
}

QString seconds(const QString &minutesText, const QString &secondsText)
{
    // Minutes times 60 plus seconds, summed in 64 bits so a large minute count cannot overflow
    // int; for example "2" and "30" give 150.
    const qint64 total = 60 * qint64(textToInteger(minutesText)) + textToInteger(secondsText);
    return QString::number(total);
}

const SpindleRec &yieldSpindle(int item)
{
    // The yield list holds every entry but the last.
    if (item < 0 || item >= num_spdls - 1)
        throw std::out_of_range("no such item in the yield spindle list");
    // Item n of the yield list is SpindleData[n + 1], so the bound above keeps the index below
    // num_spdls.
    return SpindleData[item + 1];
}

} // namespace

YieldProgramText YieldProgramText::built(QString text)
{
    YieldProgramText result;
    // built is the only path that sets m_built; stopped leaves it false and the text empty.
    result.m_built = true;
    result.m_text = std::move(text);
    return result;
}

YieldProgramText YieldProgramText::stopped(QString message)
{
    YieldProgramText result;
    result.m_stopMessage = std::move(message);
    return result;
}

YieldProgramText yieldProgramText(const YieldPage &page, const YieldFileContext &context)
{
    // The loaded values hold the file's number texts and the units the page showed when it was
    // read, which convertedText compares with the current units.
    const YieldPage::LoadedValues &loaded = page.loaded;
    const QString high =
        convertedText(loaded.numbers, QStringLiteral("YieldLimitHigh"), page.yieldLimitHigh,
                      context.stressUnit, loaded.stressUnit, ssu_Dpcm2);
    const QString low =
        convertedText(loaded.numbers, QStringLiteral("YieldLimitLow"), page.yieldLimitLow,
                      context.stressUnit, loaded.stressUnit, ssu_Dpcm2);
    // With the set point off the temperature edit is not read at all, so its text cannot raise
    // here.
    const QString temperature =
        page.useSetPoint
            ? convertedText(loaded.numbers, QStringLiteral("Temperature"), page.temperature,
                            context.temperatureUnit, loaded.temperatureUnit, tu_C)
            : numberText(noSetPoint);
    // Speeds need no unit conversion; reading and rewriting them only gives the file's number form
    // with a period.
    const QString runSpeed = numberText(textToReal(page.runSpeed));
    const QString preShearSpeed = numberText(textToReal(page.preShearSpeed));
    const QString zeroSpeed = numberText(textToReal(page.zeroSpeed));
    const QString waitTime = seconds(page.waitMinutes, page.waitSeconds);
    const QString preShearTime = seconds(page.preShearMinutes, page.preShearSeconds);

    // The value itself is unused: the test turns an unreadable torque reduction into a stop
    // message instead of an exception, before anything is written.
    try {
        textToReal(page.torqueReduction);
    } catch (const ConversionError &error) {
        return YieldProgramText::stopped(QStringLiteral("Torque Reduction cannot be saved. ") +
                                         error.message());
    }
    // Only the instructions are trimmed of controls; both texts are put on one line so that
    // neither can break the key-per-line layout.
    const QString instructions = onOneLine(trimmedOfControls(page.instructions));
    const QString resultsPath = onOneLine(page.resultsPath);
    // The first refusing field ends the build, Instruction before Results Path.
    for (const auto &[field, text] : {std::pair{QStringLiteral("Instruction"), instructions},
                                      std::pair{QStringLiteral("Results Path"), resultsPath}}) {
        const QString refusal = freeTextRefusal(field, text);
        if (!refusal.isEmpty())
            return YieldProgramText::stopped(refusal);
    }

    // Throws std::out_of_range for an item outside the yield list.
    const SpindleRec &spindle = yieldSpindle(page.spindleItem);
    // Spindle writes the record's code; SMC, SRC and YMC write the record's constants as general
    // number text.
    const QStringList lines = {
        QStringLiteral("[GENERAL]"),
        QStringLiteral("Spindle=") + QString::number(spindle.srcode),
        QStringLiteral("SMC=") + numberText(spindle.srsmc),
        QStringLiteral("SRC=") + numberText(spindle.srsrc),
        QStringLiteral("YMC=") + numberText(spindle.srymc),
        QStringLiteral("ResultsPath=") + resultsPath,
        QStringLiteral("UseResultsPath=") + (page.useResultsPath ? u'1' : u'0'),
        QStringLiteral("ResultsScreen=") + QString::number(page.resultsScreen),
        QStringLiteral("Instructions=") + instructions,
        QStringLiteral("XAxis=") + QString::number(page.xAxis),
        QStringLiteral("YAxis=") + QString::number(page.yAxis),
        QStringLiteral("RunSpeed=") + runSpeed,
        QStringLiteral("PreShearSpeed=") + preShearSpeed,
        QStringLiteral("ZeroSpeed=") + zeroSpeed,
        QStringLiteral("TorqueReduction=") + withDecimalPeriod(page.torqueReduction),
        QStringLiteral("Temperature=") + temperature,
        QStringLiteral("WaitTime=") + waitTime,
        QStringLiteral("PreShearTime=") + preShearTime,
        QStringLiteral("ImmersionMark=") + QString::number(page.immersionMark),
        QStringLiteral("YieldLimitHigh=") + high,
        QStringLiteral("YieldLimitLow=") + low,
    };
    // The final LF means every line, the last included, ends with LF.
    return YieldProgramText::built(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}
