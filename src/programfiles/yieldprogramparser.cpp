#include "programfiles/yieldprogramparser.h"

#include "numbers/conversionerror.h"
#include "numbers/decimalseparator.h"
#include "numbers/durationclocktext.h"
#include "numbers/numbertext.h"
#include "numbers/separatortolerantnumbers.h"
#include "programfiles/inireader.h"
#include "rules/temperaturelimit.h"
#include "rules/yieldfieldrules.h"
#include "units/conversionregistry.h"
#include "units/spindles.h"
#include "units/unitconversions.h"

namespace {

const QString General = QStringLiteral("GENERAL");
const QString Zero = QStringLiteral("0"); // the default of a missing number key

// Items of the report lists and of the immersion mark list.
constexpr int ReportListItems = 21;
constexpr int ImmersionMarkItems = 2;

// The first failure of a key, as the one message of a refused load.
class KeyRefused
{
public:
    KeyRefused(const QString &key, const QString &reason)
        : m_message(QStringLiteral("The file cannot be loaded. Key \"%1\" in section [%2]: %3")
                        .arg(key, General, reason))
    {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// Runs the read, turning its conversion error into the key's refusal.
template <typename Read> auto guarded(const QString &key, Read read)
{
    try {
        return read();
    } catch (const ConversionError &error) {
        throw KeyRefused(key, error.message());
    }
}

class YieldKeys
{
public:
    explicit YieldKeys(const QString &text) : m_ini(text) {}

    // A number stored as text, read with either separator; "0" when missing.
    long double real(const QString &key) const
    {
        return guarded(key, [&] { return StrToReal(m_ini.readString(General, key, Zero)); });
    }

    QString number(const QString &key, int decimals) const
    {
        return loadedNumberText(real(key), decimals);
    }

    QString converted(const QString &key, TConvType from, TConvType to, int decimals)
    {
        return shownIn(key, real(key), from, to, decimals);
    }

    // Kept with the file's value, which a save writes while the text and the unit stay.
    QString shownIn(const QString &key, long double stored, TConvType from, TConvType to,
                    int decimals)
    {
        const double shown = guarded(key, [&] { return Convert(double(stored), from, to); });
        const QString text = loadedNumberText(shown, decimals);
        m_loaded.insert(key, {text, generalNumberText(stored, QLatin1Char('.'))});
        return text;
    }

    const LoadedNumbers &loaded() const { return m_loaded; }

    qint32 whole(const QString &key) const
    {
        return guarded(key, [&] { return StrToWhole(m_ini.readString(General, key, Zero)); });
    }

    // A whole-number key that is no whole number takes its default, 0.
    qint32 position(const QString &key, int items) const
    {
        const qint32 value = m_ini.readInteger(General, key, 0);
        if (value < 0 || value >= items)
            throw KeyRefused(key, QStringLiteral("%1 is not an item of its list (0 to %2).")
                                      .arg(value)
                                      .arg(items - 1));
        return value;
    }

    MinAndSecTexts duration(const QString &key) const
    {
        const qint32 value = m_ini.readInteger(General, key, 0);
        if (value < 0)
            throw KeyRefused(key, QStringLiteral("%1 is not a duration in seconds.").arg(value));
        return SecToMinAndSec(value);
    }

    QString text(const QString &key) const { return m_ini.readString(General, key, QString()); }
    bool has(const QString &key) const { return m_ini.hasKey(General, key); }
    qint32 integer(const QString &key) const { return m_ini.readInteger(General, key, 0); }

private:
    IniReader m_ini;
    LoadedNumbers m_loaded;
};

// The item of the first spindle the yield list offers with the code, or -1 when it offers
// none.
int yieldSpindleItemOf(qint32 code)
{
    for (int entry = 1; entry < num_spdls; ++entry) {
        if (SpindleData[entry].srcode == code && isYieldSpindle(SpindleData[entry]))
            return entry - 1;
    }
    return -1;
}

} // namespace

YieldProgramParse YieldProgramParse::loaded(YieldPage page)
{
    YieldProgramParse result;
    result.m_loaded = true;
    result.m_page = std::move(page);
    return result;
}

YieldProgramParse YieldProgramParse::refused(QString message)
{
    YieldProgramParse result;
    result.m_message = std::move(message);
    return result;
}

YieldProgramParse parseYieldProgram(const QString &verifiedText, const YieldFileContext &context)
{
    YieldKeys keys(verifiedText);
    YieldPage page;
    try {
        // A spindle the list does not offer would be selected hidden and saved as it
        // stands; a file without the key gets the list's first.
        const QString spindleKey = QStringLiteral("Spindle");
        page.spindleItem = firstYieldSpindleItem();
        if (keys.has(spindleKey)) {
            const qint32 code = keys.whole(spindleKey);
            page.spindleItem = yieldSpindleItemOf(code);
            if (page.spindleItem < 0)
                throw KeyRefused(
                    spindleKey, QStringLiteral("%1 is not a spindle of the yield list.").arg(code));
        }

        page.yieldLimitHigh =
            keys.converted(QStringLiteral("YieldLimitHigh"), ssu_Dpcm2, context.stressUnit, 2);
        page.yieldLimitLow =
            keys.converted(QStringLiteral("YieldLimitLow"), ssu_Dpcm2, context.stressUnit, 2);

        const QString temperatureKey = QStringLiteral("Temperature");
        const long double temperature = keys.real(temperatureKey);
        page.useSetPoint = temperature != noSetPoint;
        page.temperature = page.useSetPoint ? keys.shownIn(temperatureKey, temperature, tu_C,
                                                           context.temperatureUnit, 1)
                                            : zeroDecimalText();

        // Stored in RPM, and shown in RPM whatever the viscosity page shows.
        page.runSpeed = keys.number(QStringLiteral("RunSpeed"), 2);
        page.preShearSpeed = keys.number(QStringLiteral("PreShearSpeed"), 2);
        page.zeroSpeed = keys.number(QStringLiteral("ZeroSpeed"), 2);

        page.resultsPath = keys.text(QStringLiteral("ResultsPath"));
        // The operator's choice, where the file keeps it.
        const QString useKey = QStringLiteral("UseResultsPath");
        page.useResultsPath =
            keys.has(useKey) ? keys.integer(useKey) == 1 : !page.resultsPath.isEmpty();

        page.resultsScreen = keys.position(QStringLiteral("ResultsScreen"), ReportListItems);
        page.xAxis = keys.position(QStringLiteral("XAxis"), ReportListItems);
        page.yAxis = keys.position(QStringLiteral("YAxis"), ReportListItems);
        page.instructions = keys.text(QStringLiteral("Instructions"));
        page.torqueReduction = keys.number(QStringLiteral("TorqueReduction"), 2);

        const MinAndSecTexts wait = keys.duration(QStringLiteral("WaitTime"));
        page.waitMinutes = wait.minutes;
        page.waitSeconds = wait.seconds;
        const MinAndSecTexts preShear = keys.duration(QStringLiteral("PreShearTime"));
        page.preShearMinutes = preShear.minutes;
        page.preShearSeconds = preShear.seconds;

        page.immersionMark = keys.position(QStringLiteral("ImmersionMark"), ImmersionMarkItems);
        page.loaded = {keys.loaded(), context.stressUnit, context.temperatureUnit};
    } catch (const KeyRefused &refusal) {
        return YieldProgramParse::refused(refusal.message());
    }
    return YieldProgramParse::loaded(std::move(page));
}
