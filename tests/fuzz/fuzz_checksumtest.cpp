// The checksum test of a program file's bytes and the INI reader on the verified text.
// Input: the file's bytes. Properties:
// - only ConversionError may be raised (a checksum that is not a whole number); a
//   refusal says the file is corrupted, has no checksum or is too large;
// - an accepted text framed again loads back unchanged (or the framing names the
//   character it cannot write);
// - the INI reader agrees with an independent reader, whole numbers included;
// - the bytes read as a program text and framed by the project load back as that text,
//   and the INI checks run on it too, so that they see texts with a valid checksum.

#include "support/fuzzinput.h"
#include "support/programtextchecks.h"
#include "support/property.h"

#include "numbers/conversionerror.h"
#include "programfiles/checksumtest.h"
#include "programfiles/codepage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const ChecksumTestResult result = testProgramFileChecksum(bytes);
        if (result.isAccepted()) {
            FUZZ_REQUIRE(result.refusalMessage().isEmpty(), shown(result.refusalMessage()));
            checkFramingRoundTrip(result.programText());
            checkIniReaderAgrees(result.programText());
        } else {
            FUZZ_REQUIRE(result.programText().isEmpty(), shown(result.programText()));
            FUZZ_REQUIRE(
                result.refusalMessage() ==
                        QStringLiteral("The file is corrupted and cannot be loaded.") ||
                    result.refusalMessage() ==
                        QStringLiteral("The file you are trying to load does not contain a "
                                       "checksum.\nThe file cannot be loaded.") ||
                    result.refusalMessage() == tooLargeProgramFileMessage(),
                shown(result.refusalMessage()));
        }
    } catch (const ConversionError &) {
        // A checksum that is not a whole number; anything else raised ends the run.
    }

    const QString asText = decodeProgramFileBytes(bytes);
    checkFramingRoundTrip(asText);
    checkIniReaderAgrees(asText);
    return 0;
}
