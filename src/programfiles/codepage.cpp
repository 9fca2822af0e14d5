#include "programfiles/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace {

const char *const CodePageName = "windows-1252";

// Worked out once through the converter: a few C1 controls have no byte of their own
// and come back as the substitute character.
std::array<bool, 256> latin1RoundTrips()
{
    std::array<bool, 256> survives{};
    for (int unit = 0; unit < 256; ++unit) {
        const QString original{QChar(char16_t(unit))};
        QStringEncoder encoder(CodePageName);
        const QByteArray bytes = encoder.encode(original);
        QStringDecoder decoder(CodePageName);
        const QString back = decoder.decode(bytes);
        survives[std::size_t(unit)] = encoder.isValid() && !encoder.hasError() &&
                                      decoder.isValid() && !decoder.hasError() &&
                                      bytes.size() == 1 && back == original;
    }
    return survives;
}

} // namespace

bool survivesProgramFileCodePage(char16_t codeUnit)
{
    static const std::array<bool, 256> survives = latin1RoundTrips();
    return codeUnit <= 0xFF && survives[codeUnit];
}

QByteArray encodeProgramFileText(const QString &text)
{
    QStringEncoder encoder(CodePageName);
    return encoder.encode(text);
}

QString decodeProgramFileBytes(const QByteArray &bytes)
{
    QStringDecoder decoder(CodePageName);
    return decoder.decode(bytes);
}
