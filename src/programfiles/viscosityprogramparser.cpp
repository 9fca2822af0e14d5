#include "programfiles/viscosityprogramparser.h"

#include "numbers/bittext.h"
#include "numbers/conversionerror.h"
#include "numbers/numbertext.h"
#include "numbers/realnarrowing.h"
#include "numbers/separatortolerantnumbers.h"
#include "numbers/stepdurations.h"
#include "numbers/wholenumberrounding.h"
#include "programfiles/inireader.h"
#include "programfiles/viscositycodes.h"
#include "programfiles/viscosityprogramtext.h"
#include "rules/stepdensity.h"
#include "rules/steplimits.h"
#include "rules/temperaturelimit.h"
#include "units/conversionregistry.h"
#include "units/spindles.h"
#include "units/unitconversions.h"
#include "units/viscosityconversion.h"

#include <algorithm>

namespace {

const QString General = QStringLiteral("GENERAL");

// Thrown inside the parser and turned into the refusal at its edge.
struct Refusal
{
    QString message;
};

[[noreturn]] void refuse(const QString &section, const QString &key, const QString &reason)
{
    throw Refusal{reason + QStringLiteral("\nKey \"%1\" in section [%2].").arg(key, section)};
}

class SectionReader
{
public:
    SectionReader(const IniReader &ini, QString section) : m_ini(ini), m_section(std::move(section))
    {}

    const QString &name() const { return m_section; }

    QString text(const char *key, const QString &defaultValue = QString()) const
    {
        return m_ini.readString(m_section, QLatin1String(key), defaultValue);
    }

    // Runs a conversion of the key's value; a refused one names the key.
    template <typename Compute> auto guarded(const char *key, Compute compute) const
    {
        try {
            return compute();
        } catch (const ConversionError &error) {
            fail(key, error.message());
        }
    }

    [[noreturn]] void fail(const char *key, const QString &reason) const
    {
        refuse(m_section, QLatin1String(key), reason);
    }

    // A whole-number key that is no whole number takes its default, so that such a file
    // still loads.
    qint32 whole(const char *key, qint32 defaultValue) const
    {
        return m_ini.readInteger(m_section, QLatin1String(key), defaultValue);
    }

    // A number read from text must be one: the key is named otherwise.
    long double real(const char *key) const
    {
        return guarded(key, [&] { return StrToReal(text(key, QStringLiteral("0"))); });
    }

    // A list position: the stored value less offset, within the list.
    int position(const char *key, qint32 defaultValue, int offset, int count) const
    {
        const qint64 stored = whole(key, defaultValue);
        const qint64 item = stored - offset;
        if (item < 0 || item >= count)
            fail(key, QStringLiteral("The value %1 is outside its list.").arg(stored));
        return int(item);
    }

    // The position in a list of the page, where one below the first item leaves the
    // list without a selection (-1) instead of refusing the file.
    int selection(const char *key, qint32 defaultValue, int offset, int count) const
    {
        const qint64 stored = whole(key, defaultValue);
        const qint64 item = stored - offset;
        if (item >= count)
            fail(key, QStringLiteral("The value %1 is outside its list.").arg(stored));
        return item < 0 ? -1 : int(item);
    }

private:
    const IniReader &m_ini;
    const QString m_section;
};

// The entry of a stored spindle code: one whose name matches the stored name where
// a code stands for several families, else the first; entry 1 when none has the code.
int spindlePosition(qint32 code, const QString &name)
{
    int first = -1;
    for (int k = 1; k <= num_spdls; ++k) {
        if (SpindleData[k].srcode != code)
            continue;
        if (SpindleData[k].srname.compare(name, Qt::CaseInsensitive) == 0)
            return k - 1;
        if (first < 0)
            first = k - 1;
    }
    return std::max(first, 0);
}

// Character i is the flag of step i + 1.
QString averagingFlags(qint32 bitfield, int steps)
{
    const qint32 lowBits = steps >= 31 ? bitfield & 0x7FFFFFFF : bitfield & ((1 << steps) - 1);
    QString flags = IntToBin(lowBits, steps);
    std::reverse(flags.begin(), flags.end());
    return flags;
}

// A value as the page shows it, and how many of the file's units one shown unit is:
// the scale by which a save takes it back into the file.
struct ShownValue
{
    long double value;
    long double keptScale = 1;
};

class StepReader
{
public:
    StepReader(const SectionReader &section, const ViscosityDisplayUnits &units,
               SpeedUnit speedUnit, double shearRatePerRpm, bool oldFile)
        : m_section(section), m_units(units), m_speedUnit(speedUnit),
          m_shearRatePerRpm(shearRatePerRpm), m_oldFile(oldFile)
    {}

    ViscosityStepRow read(QChar averagingFlag)
    {
        using namespace ViscosityLists;
        ViscosityStepRow row;
        row.speed = shown("Speed", 2, [&]() -> ShownValue {
            const long double rpm = m_section.real("Speed") / 100;
            if (m_speedUnit == SpeedUnit::PerSecond)
                return {rpm * m_shearRatePerRpm, 100 / m_shearRatePerRpm};
            return {rpm, 100};
        });
        row.temperature = temperatureText();
        row.dataCol =
            m_section.position("DataCol", listPosition(DataCollection::NoData), 0, dataColCount);
        qint64 intTime = m_section.guarded(
            "IntTime", [&] { return RoundToInt(double(m_section.real("IntTime"))); });
        row.collectPointAtEnd = m_section.whole("CollectPointAtEnd", 0) == 0 ? QStringLiteral("0")
                                                                             : QStringLiteral("1");
        qint64 avgTime = m_section.whole("AvgTime", 0);
        const char *avgTimeKey = "AvgTime";
        // Old files kept the averaging time of this mode in the interval time.
        if (m_oldFile && DataCollection(row.dataCol) == DataCollection::SinglePointAveraging) {
            avgTime = intTime;
            avgTimeKey = "IntTime";
            intTime = 0;
        }
        row.intTime = durationText("IntTime", intTime, StepLimits::longestHourGroupDuration);
        row.avgTime = durationText(avgTimeKey, avgTime, StepLimits::longestAveragingTime);
        m_density = m_section.real("Density");
        row.density = shown("Density", 2, [&]() -> ShownValue {
            return {Convert(double(m_density), dnu_gpcm3, m_units.density),
                    Convert(1.0, m_units.density, dnu_gpcm3)};
        });

        const EndTypeItems end = endTypeItems(m_section.whole("EndType", 0));
        row.endType = end.endType;
        row.endOp = end.endOp;
        row.endVal = endValueText("EndVal", end.endType, false);
        row.endTolerance = endValueText("EndTolerance", end.endType, true);
        row.maxDrop = endValueText("DropFromMax", end.endType, true);
        row.stablePeriod = durationText("StablePeriod", m_section.whole("StablePeriod", 0),
                                        StepLimits::longestStablePeriod);

        const qint32 qcCode = m_section.whole("QCType", 0);
        row.qcType = qcTypeItem(qcCode);
        if (!isChoice<QcType>(row.qcType))
            m_section.fail("QCType",
                           QStringLiteral("The value %1 is outside its list.").arg(qcCode));
        row.qcLow = qcLimitText("QCLow", row.qcType);
        row.qcHigh = qcLimitText("QCHigh", row.qcType);
        row.calcAvrg = QString(averagingFlag);
        row.loaded = std::move(m_loaded);
        return row;
    }

private:
    // A duration longer than its time group in the step panel can show is refused, as the
    // grid refuses typing it: the panel would show another duration than the row keeps.
    void requireShownDuration(const char *key, long double seconds, qint32 longest) const
    {
        if (!durationWithin(seconds, longest))
            m_section.fail(key, QStringLiteral("The value %1 is above %2, the longest duration "
                                               "in seconds its field shows.")
                                    .arg(m_section.text(key).trimmed().left(40))
                                    .arg(longest));
    }

    QString durationText(const char *key, qint64 seconds, qint32 longest) const
    {
        requireShownDuration(key, seconds, longest);
        return QString::number(seconds);
    }

    // Ends after a number of points or revolutions.
    static bool isCounted(EndCondition endCondition)
    {
        return endCondition == EndCondition::Points || endCondition == EndCondition::Revolutions;
    }

    // The value as loaded number text with at least `decimals` decimals, rounded so that
    // a save can keep it again; one that has no finite value names the key.
    // The text is kept with the file's value, which a save writes while the text stays.
    template <typename Compute> QString shown(const char *key, int decimals, Compute compute)
    {
        return m_section.guarded(key, [&] {
            const ShownValue shown = compute();
            requireFinite(shown.value);
            const QString text =
                loadedNumberText(shown.value, decimals, m_units.decimalSeparator, shown.keptScale);
            m_loaded.insert(QLatin1String(key),
                            {text, generalNumberText(m_section.real(key), QLatin1Char('.'))});
            return text;
        });
    }

    // Seconds and counts are whole: a fraction is rounded half away from zero.
    QString wholeText(const char *key) const
    {
        return m_section.guarded(
            key, [&] { return QString::number(RoundToInt(double(m_section.real(key)))); });
    }

    // A duration of an hours, minutes and seconds group (a Time end value, a QC time
    // limit), in whole seconds.
    QString hourGroupDurationText(const char *key) const
    {
        requireShownDuration(key, m_section.real(key), StepLimits::longestHourGroupDuration);
        return wholeText(key);
    }

    QString temperatureText()
    {
        const long double celsius = m_section.real("Temperature") / 100;
        if (celsius <= noSetPoint)
            return QStringLiteral("---");
        return shown("Temperature", 1, [&]() -> ShownValue {
            const ShownValue shown = fromCelsius(celsius);
            return {shown.value, shown.keptScale * 100};
        });
    }

    double celsiusPerShownDegree() const
    {
        return convertTemperatureDifference(1.0, m_units.temperature, tu_C);
    }

    ShownValue fromCelsius(long double value) const
    {
        return {Convert(double(value), tu_C, m_units.temperature), celsiusPerShownDegree()};
    }

    ShownValue fromCentipoise(const char *key, long double value) const
    {
        if (isKinematicViscosityUnit(m_units.viscosity) && !(m_density > 0))
            m_section.fail("Density", densityNeededMessage(m_units.viscosity));
        return m_section.guarded(key, [&]() -> ShownValue {
            const double density = double(m_density);
            return {convertviscunit(vu_cP, m_units.viscosity, double(value), density),
                    convertviscunit(m_units.viscosity, vu_cP, 1.0, density)};
        });
    }

    // The tolerance and the drop from maximum are stored in base units too, a
    // temperature as a difference, which its scale alone converts.
    QString endValueText(const char *key, int endType, bool difference)
    {
        if (!difference && EndCondition(endType) == EndCondition::Time)
            return hourGroupDurationText(key);
        if (!difference && isCounted(EndCondition(endType)))
            return wholeText(key);
        const long double value = m_section.real(key);
        return shown(key, 2, [&]() -> ShownValue {
            if (endType == ViscosityLists::endTypeViscosity)
                return fromCentipoise(key, value);
            if (endType != ViscosityLists::endTypeTemperature)
                return {value};
            if (!difference)
                return fromCelsius(value);
            return {convertTemperatureDifference(double(value), tu_C, m_units.temperature),
                    celsiusPerShownDegree()};
        });
    }

    QString qcLimitText(const char *key, int qcType)
    {
        if (QcType(qcType) == QcType::Time)
            return hourGroupDurationText(key);
        const long double value = m_section.real(key);
        return shown(key, 2, [&]() -> ShownValue {
            switch (qcType) {
            case ViscosityLists::qcShearStress:
                return {Convert(double(value), ssu_Dpcm2, m_units.stress),
                        Convert(1.0, m_units.stress, ssu_Dpcm2)};
            case ViscosityLists::qcTemperature:
                return fromCelsius(value);
            case ViscosityLists::qcViscosity:
                return fromCentipoise(key, value);
            default:
                return {value};
            }
        });
    }

    const SectionReader &m_section;
    const ViscosityDisplayUnits &m_units;
    const SpeedUnit m_speedUnit;
    const double m_shearRatePerRpm;
    const bool m_oldFile;
    long double m_density = 0; // g/cm3, as stored
    LoadedNumbers m_loaded;
};

ViscosityParseResult::Accepted parse(const QString &verifiedText,
                                     const ViscosityDisplayUnits &units)
{
    using namespace ViscosityLists;
    const IniReader ini(verifiedText);
    const SectionReader general(ini, General);
    ViscosityParseResult::Accepted result;
    ViscosityProgram &program = result.program;

    result.fileRevision = general.whole("FileRevision", 0);
    const qint32 spindleCode = general.guarded(
        "Spindle", [&] { return StrToWhole(general.text("Spindle", QStringLiteral("0"))); });
    program.spindle = spindlePosition(spindleCode, general.text("SpindleName"));
    const double shearRatePerRpm = SpindleData[program.spindle + 1].srsrc;
    int speedUnit = units.speedUnit;
    if (speedUnitAt(speedUnit) == SpeedUnit::PerSecond && shearRatePerRpm == 0) {
        speedUnit = listPosition(SpeedUnit::Rpm);
        result.speedUnitSwitchedToRpm = true;
    }

    program.loadedUnder = ViscosityProgram::LoadContext{units, program.spindle};
    program.loadedUnder->units.speedUnit = speedUnit;

    const qint32 steps = general.whole("Steps", 1);
    if (steps < 0 || steps > maxSteps)
        general.fail("Steps",
                     QStringLiteral("The value %1 is outside 0 to %2.").arg(steps).arg(maxSteps));
    program.resultsScreen = general.selection("ResultsScreen", listPosition(ReportScreen::Graph), 0,
                                              resultsScreenCount);
    program.useResultsPath = general.whole("UseResultsPath", 0) == 1;
    program.resultsPath = general.text("ResultsPath");
    const int firstAxisCode = listPosition(GraphAxis::ShearRate) + axisCodeOffset;
    program.xAxis = general.selection("XAxis", firstAxisCode, axisCodeOffset, axisCount);
    program.yAxis = general.selection("YAxis", firstAxisCode, axisCodeOffset, axisCount);
    program.mathModel =
        general.selection("MathModel", listPosition(MathModel::NoMathModel), 0, mathModelCount);
    program.testAveraging = general.selection(
        "TestAveraging", listPosition(TestAveraging::StepAverage), 0, testAveragingCount);
    program.instructions = general.text("Instructions");
    const QString flags = averagingFlags(general.whole("TestAveragingBitfield", 0), steps);

    for (int i = 1; i <= steps; ++i) {
        const SectionReader section(ini, QStringLiteral("STEP %1").arg(i));
        StepReader reader(section, units, speedUnitAt(speedUnit), shearRatePerRpm,
                          result.fileRevision == 0);
        program.steps.append(reader.read(flags.at(i - 1)));
    }
    return result;
}

} // namespace

ViscosityParseResult ViscosityParseResult::accepted(Accepted accepted)
{
    ViscosityParseResult result;
    result.m_accepted = true;
    result.m_value = std::move(accepted);
    return result;
}

ViscosityParseResult ViscosityParseResult::refused(QString message)
{
    ViscosityParseResult result;
    result.m_message = std::move(message);
    return result;
}

ViscosityParseResult parseViscosityProgram(const QString &verifiedText,
                                           const ViscosityDisplayUnits &units)
{
    try {
        return ViscosityParseResult::accepted(parse(verifiedText, units));
    } catch (const Refusal &refusal) {
        return ViscosityParseResult::refused(refusal.message);
    }
}

QString speedUnitSwitchedMessage()
{
    return QStringLiteral("Current speed units(1/S) could not be used with loaded data.") +
           QLatin1Char('\r') + QStringLiteral("Switching speed units to RPM");
}
