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

// The whole character at position i, joining a surrogate pair, for the message.
QString characterAt(const QString &text, qsizetype i)
{
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return text.mid(i, 2);
    return text.mid(i, 1);
}

QString unwritableCharacterAt(const QString &text, qsizetype i)
{
    const QString character = characterAt(text, i);
    // A lone surrogate is named by its own code unit.
    const char32_t codePoint = character.size() == 2
                                   ? QChar::surrogateToUcs4(character.at(0), character.at(1))
                                   : char32_t(character.at(0).unicode());
    const QString hex =
        QString::number(uint(codePoint), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QStringLiteral("The character \"%1\" (U+%2) cannot be written to a program file.")
        .arg(character, hex);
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

QString unwritableCharacterError(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!survivesProgramFileCodePage(text.at(i).unicode()))
            return unwritableCharacterAt(text, i);
    }
    return QString();
}
