// The framing of any UTF-16 text. Input: a text (see fuzzText: Latin-1 bytes, or UTF-16
// after a first byte 0xFF). Property: a refusal names the first character that cannot be
// written, or the bytes are accepted by the checksum test with exactly the framed text.

#include "support/fuzzinput.h"
#include "support/programtextchecks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkFramingRoundTrip(FuzzInput(data, size).restAsText());
    return 0;
}
