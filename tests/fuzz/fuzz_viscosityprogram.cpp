// The viscosity program parser on a verified program text.
// Input: the display units (see takeViscosityDisplayUnits: 6 bytes), then the text (see
// fuzzText). Properties:
// - the parser answers with a program or one message, and raises nothing;
// - the interval, averaging time and stable period of a program it accepts are no longer
//   than their time groups in the step panel show, as the grid's cells take them;
// - a program it accepts, written by the project's builder and framed, passes the
//   checksum test and is accepted again; written once more, it loads back unchanged,
//   and what was written from it is written again to the same text: a load followed by
//   a save keeps every value.
//   (A file of other hands may lack keys or hold values the editor writes otherwise, so
//   the first load may differ from the second. A program the builder stops, for
//   instance for QC limits out of order, is left out: the page's rules hold it back.)

#include "support/displayunits.h"
#include "support/fuzzinput.h"
#include "support/property.h"

#include "numbers/stepdurations.h"
#include "programfiles/checksumtest.h"
#include "programfiles/framing.h"
#include "programfiles/viscosityprogramparser.h"
#include "programfiles/viscosityprogramtext.h"
#include "rules/steplimits.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

// The program as the editor writes it and loads it back: built, framed, verified and
// parsed. Nothing when the builder stops.
std::optional<ViscosityProgram> writtenAndLoaded(const ViscosityProgram &program,
                                                 const ViscosityDisplayUnits &units)
{
    const ViscosityTextResult built = viscosityProgramText(program, units);
    if (!built.isBuilt())
        return std::nullopt;
    const FramingResult framed = frameProgramText(built.programText());
    FUZZ_REQUIRE(framed.isFramed(),
                 shown(framed.error()) + QStringLiteral(" framing ") + shown(built.programText()));
    const ChecksumTestResult verified = testProgramFileChecksum(framed.fileBytes());
    FUZZ_REQUIRE(verified.isAccepted(), shown(verified.refusalMessage()));
    const ViscosityParseResult parsed = parseViscosityProgram(verified.programText(), units);
    FUZZ_REQUIRE(parsed.isAccepted(),
                 QStringLiteral("the written text ") + shown(built.programText()) +
                     QStringLiteral(" is refused: ") + shown(parsed.message()));
    return parsed.value().program;
}

void requireShownDurations(const ViscosityProgram &program, const QString &text)
{
    for (const ViscosityStepRow &row : program.steps) {
        const std::pair<const QString &, qint32> durations[] = {
            {row.intTime, StepLimits::longestHourGroupDuration},
            {row.avgTime, StepLimits::longestAveragingTime},
            {row.stablePeriod, StepLimits::longestStablePeriod}};
        for (const auto &[cell, longest] : durations)
            FUZZ_REQUIRE(durationCellWithin(cell, longest),
                         QStringLiteral("text ") + shown(text) + QStringLiteral(" loads ") +
                             shown(cell) + QStringLiteral(", longer than %1 s").arg(longest));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const ViscosityDisplayUnits units = takeViscosityDisplayUnits(input);
    const QString text = input.restAsText();

    const ViscosityParseResult parsed = parseViscosityProgram(text, units);
    if (!parsed.isAccepted()) {
        FUZZ_REQUIRE(!parsed.message().isEmpty(), shown(text));
        return 0;
    }
    FUZZ_REQUIRE(parsed.message().isEmpty(), shown(parsed.message()));
    requireShownDurations(parsed.value().program, text);

    // A file of other hands may lack keys or hold values the editor writes otherwise;
    // once the editor has written the program, it must load back as it was written.
    const std::optional<ViscosityProgram> once = writtenAndLoaded(parsed.value().program, units);
    if (!once)
        return 0;
    const std::optional<ViscosityProgram> twice = writtenAndLoaded(*once, units);
    FUZZ_REQUIRE(twice && *twice == *once,
                 QStringLiteral("text ") + shown(text) +
                     QStringLiteral(": the program the editor wrote loads back differently"));
    const QString first = viscosityProgramText(*once, units).programText();
    const QString second = viscosityProgramText(*twice, units).programText();
    FUZZ_REQUIRE(first == second, QStringLiteral("text ") + shown(text) +
                                      QStringLiteral(": loaded and saved, ") + shown(first) +
                                      QStringLiteral(" becomes ") + shown(second));
    return 0;
}
