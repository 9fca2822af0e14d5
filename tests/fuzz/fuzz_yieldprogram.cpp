// The yield program parser on a verified program text.
// Input: the file context (see takeYieldFileContext: 4 bytes), then the text (see
// fuzzText). Properties:
// - the parser answers with a page or one message, and raises nothing;
// - a page it loads has a spindle the yield list offers;
// - a page it loads, written by the project's writer and framed, passes the checksum
//   test and loads again; written once more, it loads back unchanged, and what was
//   written from it is written again to the same text. (A file of other
//   hands may hold values the editor writes otherwise, so the first load may differ
//   from the second. A page the writer stops or refuses is left out: the page's rules
//   hold such values back.)

#include "support/displayunits.h"
#include "support/fuzzinput.h"
#include "support/property.h"

#include "numbers/conversionerror.h"
#include "programfiles/checksumtest.h"
#include "programfiles/framing.h"
#include "programfiles/yieldprogramparser.h"
#include "programfiles/yieldprogramtext.h"
#include "units/spindles.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

QStringList described(const YieldPage &page)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    return {QString::number(page.spindleItem),
            QString::number(page.immersionMark),
            QString::number(page.resultsScreen),
            QString::number(page.xAxis),
            QString::number(page.yAxis),
            page.runSpeed,
            page.preShearSpeed,
            page.zeroSpeed,
            flag(page.useSetPoint),
            page.temperature,
            page.preShearMinutes,
            page.preShearSeconds,
            page.waitMinutes,
            page.waitSeconds,
            page.torqueReduction,
            page.yieldLimitLow,
            page.yieldLimitHigh,
            page.instructions,
            page.resultsPath,
            flag(page.useResultsPath)};
}

// The page as the editor writes it and loads it back: written, framed, verified and
// parsed. Nothing when the writer stops or raises.
std::optional<YieldPage> writtenAndLoaded(const YieldPage &page, const YieldFileContext &context)
{
    YieldProgramText written = YieldProgramText::stopped(QString());
    try {
        written = yieldProgramText(page, context);
    } catch (const ConversionError &) {
        return std::nullopt; // a value the page's rules refuse before a save
    }
    if (!written.isBuilt())
        return std::nullopt;
    const FramingResult framed = frameProgramText(written.text());
    FUZZ_REQUIRE(framed.isFramed(),
                 shown(framed.error()) + QStringLiteral(" framing ") + shown(written.text()));
    const ChecksumTestResult verified = testProgramFileChecksum(framed.fileBytes());
    FUZZ_REQUIRE(verified.isAccepted(), shown(verified.refusalMessage()));
    const YieldProgramParse parsed = parseYieldProgram(verified.programText(), context);
    FUZZ_REQUIRE(parsed.isLoaded(), QStringLiteral("the written text ") + shown(written.text()) +
                                        QStringLiteral(" is refused: ") + shown(parsed.message()));
    return parsed.page();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const YieldFileContext context = takeYieldFileContext(input);
    const QString text = input.restAsText();

    const YieldProgramParse parsed = parseYieldProgram(text, context);
    if (!parsed.isLoaded()) {
        FUZZ_REQUIRE(!parsed.message().isEmpty(), shown(text));
        return 0;
    }
    FUZZ_REQUIRE(parsed.message().isEmpty(), shown(parsed.message()));
    const int spindle = parsed.page().spindleItem;
    FUZZ_REQUIRE(spindle >= 0 && spindle < num_spdls && isYieldSpindle(SpindleData[spindle + 1]),
                 QStringLiteral("text ") + shown(text) +
                     QStringLiteral(" loads spindle item %1, which the yield list does not offer")
                         .arg(spindle));

    // A file of other hands may hold values the editor writes otherwise; once the editor
    // has written the page, it must load back as it was written.
    const std::optional<YieldPage> once = writtenAndLoaded(parsed.page(), context);
    if (!once)
        return 0;
    const std::optional<YieldPage> twice = writtenAndLoaded(*once, context);
    FUZZ_REQUIRE(twice && described(*twice) == described(*once),
                 QStringLiteral("text ") + shown(text) + QStringLiteral(": written as ") +
                     shown(described(*once).join(QLatin1Char('|'))) +
                     QStringLiteral(", then loaded back as ") +
                     shown(twice ? described(*twice).join(QLatin1Char('|')) : QString()));
    const QString first = yieldProgramText(*once, context).text();
    const QString second = yieldProgramText(*twice, context).text();
    FUZZ_REQUIRE(first == second, QStringLiteral("text ") + shown(text) +
                                      QStringLiteral(": loaded and saved, ") + shown(first) +
                                      QStringLiteral(" becomes ") + shown(second));
    return 0;
}
