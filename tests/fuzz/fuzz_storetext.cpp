// The settings store's check that a written store holds all its keys.
// Input: a key count (1 byte, 0 to 63), then the store's bytes.
// Properties:
// - the store is whole exactly when it is empty or ends its last line, and exactly
//   keyCount of its lines hold "=" (counted here byte by byte);
// - a whole store cut short so that it loses a key line is never taken as whole.

#include "support/fuzzinput.h"
#include "support/property.h"

#include "settings/storefile.h"

#include <cstddef>
#include <cstdint>

namespace {

bool independentlyWhole(const QByteArray &text, int keyCount)
{
    if (!text.isEmpty() && text.back() != '\n')
        return false;
    int keyLines = 0;
    bool lineHasEquals = false;
    for (const char c : text) {
        if (c == '=')
            lineHasEquals = true;
        if (c == '\n') {
            keyLines += lineHasEquals ? 1 : 0;
            lineHasEquals = false;
        }
    }
    return keyLines == keyCount;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const int keyCount = input.takeByte() % 64;
    const QByteArray text = input.rest();

    const bool whole = storeTextHoldsKeys(text, keyCount);
    FUZZ_REQUIRE(whole == independentlyWhole(text, keyCount),
                 shown(text) + QStringLiteral(" with %1 keys judged %2").arg(keyCount).arg(whole));
    if (!whole)
        return 0;

    // Cutting at each line's end keeps the store's shape; losing a key line must show.
    int keysKept = 0;
    qsizetype lineStart = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text.at(at) != '\n')
            continue;
        keysKept += text.mid(lineStart, at - lineStart).contains('=') ? 1 : 0;
        lineStart = at + 1;
        if (keysKept < keyCount)
            FUZZ_REQUIRE(!storeTextHoldsKeys(text.left(at + 1), keyCount),
                         shown(text.left(at + 1)) + QStringLiteral(" taken as a whole store"));
    }
    return 0;
}
