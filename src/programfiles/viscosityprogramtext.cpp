#include "programfiles/viscosityprogramtext.h"

#include "numbers/bittext.h"
#include "numbers/conversionerror.h"
#include "numbers/decimalseparator.h"
#include "numbers/numberconversion.h"
#include "numbers/numbertext.h"
#include "numbers/trimtext.h"
#include "programfiles/decimalperiod.h"
#include "programfiles/framing.h"
#include "programfiles/freetext.h"
#include "programfiles/viscositycodes.h"
#include "rules/stepdensity.h"
#include "rules/temperaturelimit.h"
#include "units/conversionregistry.h"
#include "units/spindles.h"
#include "units/unitconversions.h"
#include "units/viscosityconversion.h"

#include <algorithm>
#include <optional>

namespace {

// Thrown inside the builder and turned into the result at its edge.
struct Stop
{
    ViscosityTextStop kind;
    QString message;
    int step;
};

QString location(int step, const QString &key)
{
    if (step > 0)
        return QStringLiteral("Step %1, key \"%2\"").arg(step).arg(key);
    return QStringLiteral("Key \"%1\"").arg(key);
}

[[noreturn]] void stopAt(int step, const QString &key, const QString &reason)
{
    throw Stop{ViscosityTextStop::Error, errorSavingTestMessage(step, key, reason), step};
}

const QString noItemReason = QStringLiteral("No item of its list is chosen.");

bool isWithin(int position, int count)
{
    return position >= 0 && position < count;
}

void requirePosition(int position, int count, int step, const QString &key)
{
    if (!isWithin(position, count))
        stopAt(step, key, noItemReason);
}

// A list of the page may also be left without a selection (-1), which is written as such.
void requireSelection(int position, int count, const QString &key)
{
    if (position != -1)
        requirePosition(position, count, 0, key);
}

// One "key=value" line of a section.
void appendLine(QString &text, const char *key, const QString &value)
{
    text += QLatin1String(key) + QLatin1Char('=') + value + QLatin1Char('\n');
}

// A free text trimmed of controls and on one line. Besides "CRC=", what keeps the line
// alone from being framed stops the save at its key: a character the file cannot carry,
// or a size beyond a program file's, which the framing of the whole text would report
// without naming the key.
QString framableFreeText(const QString &text, const QString &key)
{
    const QString line = onOneLine(trimmedOfControls(text));
    QString reason = checksumKeyReason(line);
    if (reason.isEmpty())
        reason = frameProgramText(line).error();
    if (!reason.isEmpty())
        stopAt(0, key, reason);
    return line;
}

// A value beyond the range that a reader reads (a hundredfold speed, say) would make a
// file that no one loads: it is refused like a conversion that overflows.
QString numberText(long double value)
{
    if (!isWithinRealRange(value))
        throw ConversionError(
            QStringLiteral("The value written would be beyond the largest real number."));
    return generalNumberText(value, QLatin1Char('.'));
}

// The value as its general number text reads back: the file's scaled values pass
// through that text before they are multiplied.
long double readBack(long double value)
{
    return textToReal(generalNumberText(value, decimalSeparator()));
}

class StepText
{
public:
    StepText(const ViscosityStepRow &row, int step, const ViscosityDisplayUnits &units,
             double shearRatePerRpm, bool loadedUnitsHold)
        : m_row(row), m_step(step), m_units(units), m_shearRatePerRpm(shearRatePerRpm),
          m_loadedUnitsHold(loadedUnitsHold)
    {}

    QString build()
    {
        using namespace ViscosityLists;
        // The heading ends the line before and leaves a blank line above itself.
        QString text = QStringLiteral("\n\n[STEP %1]\n").arg(m_step);
        keyedLine(text, "Speed", [&] { return speedText(); });
        keyedLine(text, "Temperature", [&] { return temperatureText(); });
        requirePosition(m_row.dataCol, dataColCount, m_step, QStringLiteral("DataCol"));
        appendLine(text, "DataCol", QString::number(m_row.dataCol));
        appendLine(text, "IntTime", wholeCell(m_row.intTime, "IntTime"));
        appendLine(text, "CollectPointAtEnd", m_row.collectPointAtEnd);
        appendLine(text, "AvgTime", wholeCell(m_row.avgTime, "AvgTime"));
        keyedLine(text, "Density", [&] {
            if (const auto loaded = loadedValue("Density", m_row.density))
                return *loaded;
            return numberText(Convert(double(number(trimmedOfControls(m_row.density), "Density")),
                                      m_units.density, dnu_gpcm3));
        });
        requirePosition(m_row.endType, endTypeCount, m_step, QStringLiteral("EndType"));
        // Only an end on a measured value takes an operation.
        if (endsOnMeasuredValue(EndCondition(m_row.endType)))
            requirePosition(m_row.endOp, endOpCount, m_step, QStringLiteral("EndOp"));
        appendLine(text, "EndType", QString::number(endTypeCode(m_row.endType, m_row.endOp)));
        keyedLine(text, "EndVal", [&] { return endValueText(); });
        keyedLine(text, "EndTolerance",
                  [&] { return endMarginText(m_row.endTolerance, "EndTolerance"); });
        keyedLine(text, "DropFromMax", [&] { return endMarginText(m_row.maxDrop, "DropFromMax"); });
        appendLine(text, "StablePeriod", wholeCell(m_row.stablePeriod, "StablePeriod"));
        requirePosition(m_row.qcType, qcTypeCount, m_step, QStringLiteral("QCType"));
        appendLine(text, "QCType", QString::number(qcTypeCode(m_row.qcType)));
        if (m_row.qcType != qcNone) {
            keyedLine(text, "QCLow", [&] { return qcLimitText(m_row.qcLow, "QCLow"); });
            requireLimitsInOrder();
            keyedLine(text, "QCHigh", [&] { return qcLimitText(m_row.qcHigh, "QCHigh"); });
        }
        return text;
    }

private:
    // Appends the key's line with the value computed under it.
    template <typename Compute> void keyedLine(QString &text, const char *key, Compute compute)
    {
        appendLine(text, key, keyed(key, compute));
    }

    // Runs the value's computation; a refused conversion stops the save at this key.
    template <typename Compute> QString keyed(const char *key, Compute compute)
    {
        try {
            return compute();
        } catch (const ConversionError &error) {
            stopAt(m_step, QLatin1String(key), error.message());
        }
    }

    // The number in a cell written with the page's decimal separator.
    long double number(const QString &cell, const char *key) const
    {
        try {
            return textToReal(cell, m_units.decimalSeparator);
        } catch (const ConversionError &error) {
            stopAt(m_step, QLatin1String(key), error.message());
        }
    }

    // A cell written as it stands must read back as a whole number from 0 up.
    QString wholeCell(const QString &cell, const char *key) const
    {
        qint32 value = 0;
        try {
            value = textToInteger(cell);
        } catch (const ConversionError &error) {
            stopAt(m_step, QLatin1String(key), error.message());
        }
        if (value < 0)
            stopAt(m_step, QLatin1String(key), QStringLiteral("\"%1\" is below 0.").arg(cell));
        return cell;
    }

    // The file's value of a converted key while its cell, and the density a viscosity
    // goes through, still show what the load showed under the load's units.
    std::optional<QString> loadedValue(const char *key, const QString &cell,
                                       bool throughDensity = false) const
    {
        if (!m_loadedUnitsHold ||
            (throughDensity &&
             !storedWhileShown(m_row.loaded, QStringLiteral("Density"), m_row.density)))
            return std::nullopt;
        return storedWhileShown(m_row.loaded, QLatin1String(key), cell);
    }

    QString speedText() const
    {
        if (const auto loaded = loadedValue("Speed", m_row.speed))
            return *loaded;
        long double rpm = number(trimmedOfControls(m_row.speed), "Speed");
        if (speedUnitAt(m_units.speedUnit) == SpeedUnit::PerSecond) {
            if (m_shearRatePerRpm == 0)
                stopAt(m_step, QStringLiteral("Speed"),
                       QStringLiteral("The spindle has no shear rate to convert 1/S."));
            rpm /= m_shearRatePerRpm;
        }
        return numberText(readBack(rpm) * 100);
    }

    QString temperatureText() const
    {
        if (const auto loaded = loadedValue("Temperature", m_row.temperature))
            return *loaded;
        const QString cell = trimmedOfControls(m_row.temperature);
        long double celsius = noSetPoint;
        if (cell != QLatin1String("---"))
            celsius = Convert(double(number(cell, "Temperature")), m_units.temperature, tu_C);
        return numberText(readBack(celsius) * 100);
    }

    // The row's density in g/cm3, which a kinematic viscosity needs above 0.
    double viscosityDensity() const
    {
        const double density = Convert(double(number(trimmedOfControls(m_row.density), "Density")),
                                       m_units.density, dnu_gpcm3);
        if (isKinematicViscosityUnit(m_units.viscosity) && !(density > 0))
            throw Stop{ViscosityTextStop::Error,
                       densityNeededMessage(m_units.viscosity) + QLatin1Char('\n') +
                           location(m_step, QStringLiteral("Density")) + QLatin1Char('.'),
                       m_step};
        return density;
    }

    double toCentipoise(long double value) const
    {
        return convertviscunit(m_units.viscosity, vu_cP, double(value), viscosityDensity());
    }

    QString endValueText() const
    {
        const long double value = number(m_row.endVal, "EndVal");
        const bool viscosity = m_row.endType == ViscosityLists::endTypeViscosity;
        if (viscosity || m_row.endType == ViscosityLists::endTypeTemperature) {
            if (const auto loaded = loadedValue("EndVal", m_row.endVal, viscosity))
                return *loaded;
        }
        if (viscosity)
            return numberText(toCentipoise(value));
        if (m_row.endType == ViscosityLists::endTypeTemperature)
            return numberText(Convert(double(value), m_units.temperature, tu_C));
        return withDecimalPeriod(m_row.endVal, m_units.decimalSeparator);
    }

    // Tolerance and drop from maximum, in base units; as the cell reads when the base
    // unit is shown.
    QString endMarginText(const QString &cell, const char *key) const
    {
        const long double value = number(cell, key);
        const bool viscosity =
            m_row.endType == ViscosityLists::endTypeViscosity && m_units.viscosity != vu_cP;
        const bool temperature =
            m_row.endType == ViscosityLists::endTypeTemperature && m_units.temperature != tu_C;
        if (!viscosity && !temperature)
            return withDecimalPeriod(cell, m_units.decimalSeparator);
        if (const auto loaded = loadedValue(key, cell, viscosity))
            return *loaded;
        if (viscosity)
            return numberText(toCentipoise(value));
        return numberText(convertTemperatureDifference(double(value), m_units.temperature, tu_C));
    }

    QString qcLimitText(const QString &cell, const char *key) const
    {
        const QString trimmed = trimmedOfControls(cell);
        const long double value = number(trimmed, key);
        const bool viscosity = m_row.qcType == ViscosityLists::qcViscosity;
        if (viscosity || m_row.qcType == ViscosityLists::qcShearStress ||
            m_row.qcType == ViscosityLists::qcTemperature) {
            if (const auto loaded = loadedValue(key, cell, viscosity))
                return *loaded;
        }
        switch (m_row.qcType) {
        case ViscosityLists::qcShearStress:
            return numberText(Convert(double(value), m_units.stress, ssu_Dpcm2));
        case ViscosityLists::qcTemperature:
            return numberText(Convert(double(value), m_units.temperature, tu_C));
        case ViscosityLists::qcViscosity:
            return numberText(toCentipoise(value));
        default:
            return withDecimalPeriod(trimmed, m_units.decimalSeparator);
        }
    }

    void requireLimitsInOrder() const
    {
        const long double high = number(trimmedOfControls(m_row.qcHigh), "QCHigh");
        const long double low = number(trimmedOfControls(m_row.qcLow), "QCLow");
        if (!(high > low))
            throw Stop{
                ViscosityTextStop::QcHighNotAboveLow,
                QStringLiteral("In step %1 high limit is less or equal to low limit.").arg(m_step),
                m_step};
    }

    const ViscosityStepRow &m_row;
    const int m_step;
    const ViscosityDisplayUnits &m_units;
    const double m_shearRatePerRpm;
    const bool m_loadedUnitsHold; // the page shows the units and spindle of the load
};

// Bit k-1 set when step k counts into the test average; an empty cell counts.
qint32 averagingBitfield(const QVector<ViscosityStepRow> &steps)
{
    QString flags;
    for (const ViscosityStepRow &row : steps)
        flags += row.calcAvrg == QLatin1String("0") ? QLatin1Char('0') : QLatin1Char('1');
    std::reverse(flags.begin(), flags.end());
    return BinToInt(flags);
}

QString generalText(const ViscosityProgram &program)
{
    using namespace ViscosityLists;
    requirePosition(program.spindle, num_spdls, 0, QStringLiteral("Spindle"));
    requireSelection(program.resultsScreen, resultsScreenCount, QStringLiteral("ResultsScreen"));
    requireSelection(program.xAxis, axisCount, QStringLiteral("XAxis"));
    requireSelection(program.yAxis, axisCount, QStringLiteral("YAxis"));
    requireSelection(program.mathModel, mathModelCount, QStringLiteral("MathModel"));
    requireSelection(program.testAveraging, testAveragingCount, QStringLiteral("TestAveraging"));
    if (program.steps.size() > maxSteps)
        stopAt(0, QStringLiteral("Steps"),
               QStringLiteral("A program file holds at most %1 steps.").arg(maxSteps));

    const SpindleRec &spindle = SpindleData[program.spindle + 1];
    const QString instructions =
        framableFreeText(program.instructions, QStringLiteral("Instructions"));
    const QString resultsPath =
        framableFreeText(program.resultsPath, QStringLiteral("ResultsPath"));

    QString text = QStringLiteral("[GENERAL]\n");
    appendLine(text, "FileRevision", QStringLiteral(" 1"));
    appendLine(text, "Spindle", QString::number(spindle.srcode));
    appendLine(text, "SpindleName", spindle.srname);
    appendLine(text, "SMC", numberText(spindle.srsmc));
    appendLine(text, "SRC", numberText(spindle.srsrc));
    appendLine(text, "YMC", numberText(spindle.srymc));
    appendLine(text, "Steps", QString::number(program.steps.size()));
    appendLine(text, "Instructions", instructions);
    appendLine(text, "ResultsPath", resultsPath);
    appendLine(text, "UseResultsPath",
               program.useResultsPath ? QStringLiteral("1") : QStringLiteral("0"));
    appendLine(text, "ResultsScreen", QString::number(program.resultsScreen));
    appendLine(text, "XAxis", QString::number(program.xAxis + axisCodeOffset));
    appendLine(text, "YAxis", QString::number(program.yAxis + axisCodeOffset));
    appendLine(text, "MathModel", QString::number(program.mathModel));
    appendLine(text, "TestAveraging", QString::number(program.testAveraging));
    // The general section's last line has no line break of its own.
    text += QStringLiteral("TestAveragingBitfield=") +
            QString::number(averagingBitfield(program.steps));
    return text;
}

} // namespace

ViscosityTextResult ViscosityTextResult::built(QString programText)
{
    ViscosityTextResult result;
    result.m_programText = std::move(programText);
    return result;
}

ViscosityTextResult ViscosityTextResult::stopped(ViscosityTextStop stop, QString message, int step)
{
    ViscosityTextResult result;
    result.m_stop = stop;
    result.m_message = std::move(message);
    result.m_step = step;
    return result;
}

QString errorSavingTestMessage()
{
    return QStringLiteral("Error Saving Test!");
}

QString errorSavingTestMessage(int step, const QString &key, const QString &reason)
{
    QString why = reason.trimmed();
    if (!why.endsWith(QLatin1Char('.')))
        why += QLatin1Char('.'); // some reasons end without one
    return errorSavingTestMessage() + QLatin1Char('\n') + location(step, key) +
           QStringLiteral(": ") + why;
}

ViscosityTextResult viscosityProgramText(const ViscosityProgram &program,
                                         const ViscosityDisplayUnits &units)
{
    try {
        QString text = generalText(program);
        const double shearRatePerRpm = SpindleData[program.spindle + 1].srsrc;
        const bool loadedUnitsHold = program.loadedUnder && program.loadedUnder->units == units &&
                                     program.loadedUnder->spindle == program.spindle;
        for (int i = 0; i < program.steps.size(); ++i)
            text += StepText(program.steps.at(i), i + 1, units, shearRatePerRpm, loadedUnitsHold)
                        .build();
        return ViscosityTextResult::built(std::move(text));
    } catch (const Stop &stop) {
        return ViscosityTextResult::stopped(stop.kind, stop.message, stop.step);
    }
}
