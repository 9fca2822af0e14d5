/*
 * Checks two properties of a program text against expectations built apart from the code under
 * test: the INI reader reads every key as IndependentIni does, and framing either refuses the text
 * with the predicted message or gives bytes that the checksum test loads back as the same text.
 * checkIniReaderAgrees walks the keys IndependentIni lists and passes each to checkKey, which
 * compares both the string read and the whole-number read. checkFramingRoundTrip predicts a
 * refusal with firstUnwritable, and that index also picks the message expectedRefusal builds. Each
 * failure goes through FUZZ_REQUIRE, which aborts the process.
 */
#include "programtextchecks.h"

#include "fuzzinput.h"
#include "independent.h"
#include "property.h"

#include "programfiles/checksumtest.h"
#include "programfiles/codepage.h"
#include "programfiles/framing.h"
#include "programfiles/inireader.h"

namespace {

// Serves both as readInteger's default and as the expected value when IndependentIni has no key or
// no whole number, so both sides report absence the same way.
const qint32 missing = -1234567; // a default no file is likely to hold

// The first character that the framing cannot write, or -1.
qsizetype firstUnwritable(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A CR is refused on its own test, whatever the code page says of it; any other UTF-16
        // unit fails when survivesProgramFileCodePage rejects it. Each half of a surrogate pair is
        // tested alone, so for a pair the index found is that of its high half.
        if (text.at(i) == QLatin1Char('\r') || !survivesProgramFileCodePage(text.at(i).unicode()))
            return i;
    }
    return -1;
}

QString expectedRefusal(const QString &text, qsizetype i)
{
    if (text.at(i) == QLatin1Char('\r'))
        return QStringLiteral("The character CR (carriage return, U+000D) cannot be written to a "
                              "program file: a program file's lines end at LF alone.");
    QString character = text.mid(i, 1);
    char32_t codePoint = text.at(i).unicode();
    // A valid pair is shown as one character with its full code point, e.g. U+1F600. A lone
    // surrogate, or one at the very end of the text, is shown as its single unit.
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        character = text.mid(i, 2);
        codePoint = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
    }
    // The code point is written in upper-case hexadecimal padded to at least four digits, so 0xB0
    // reads U+00B0 and 0x1F600 stays U+1F600.
    return QStringLiteral("The character \"%1\" (U+%2) cannot be written to a program file.")
        .arg(character,
             QString::number(uint(codePoint), 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

// Both reads use a default the text is unlikely to hold. For the reads to agree, a key that is
// absent must give that default on both sides, and a present key must give exactly its value.
void checkKey(const IniReader &reader, const IndependentIni &independent, const QString &section,
              const QString &key)
{
    const std::optional<QString> value = independent.value(section, key);
    // Built only for a failure's message: texts of many keys are checked key by key.
    const auto where = [&] { return QStringLiteral("[%1] %2").arg(shown(section), shown(key)); };
    const QString read = reader.readString(section, key, QStringLiteral("<missing>"));
    FUZZ_REQUIRE(read == value.value_or(QStringLiteral("<missing>")),
                 where() + QStringLiteral(": read ") + shown(read) + QStringLiteral(", expected ") +
                     shown(value.value_or(QStringLiteral("<missing>"))));
    const qint32 whole = reader.readInteger(section, key, missing);
    // A value that is present but not a whole number also expects the default. For example,
    // "0XFFFFFFFF" expects -1, while "2147483648" and "0x100000000" expect missing.
    const qint32 expected = value ? independentIniWhole(*value).value_or(missing) : missing;
    FUZZ_REQUIRE(
        whole == expected,
        where() + QStringLiteral(": whole number %1, expected %2 from ").arg(whole).arg(expected) +
            shown(value.value_or(QString())));
}

} // namespace

void checkIniReaderAgrees(const QString &programText)
{
    const IniReader reader(programText);
    const IndependentIni independent(programText);
    QList<std::pair<QString, QString>> keys = independent.keys();
    // A text of thousands of keys costs squared time; the first ones show any fault.
    if (keys.size() > 48)
        keys.resize(48);
    // Every fourth key, at indexes 0, 4 and 8 onwards, is also looked up with the section in upper
    // case and the key in lower case. It is looked up once more with an "x" appended.
    // IndependentIni may or may not hold that key; either way both readers must agree.
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const auto &[section, key] = keys.at(i);
        checkKey(reader, independent, section, key);
        // The same key in another letter case, and a key that is missing.
        if (i % 4 == 0) {
            checkKey(reader, independent, section.toUpper(), key.toLower());
            checkKey(reader, independent, section, key + QLatin1Char('x'));
        }
    }
    // These fixed keys are checked whether or not the text holds them, so texts without these
    // sections still test lookups that find nothing.
    for (const char *key : {"Steps", "FileRevision", "Speed"})
        checkKey(reader, independent, QStringLiteral("GENERAL"), QLatin1String(key));
    checkKey(reader, independent, QStringLiteral("STEP 1"), QStringLiteral("Speed"));
}

void checkFramingRoundTrip(const QString &programText)
{
    const FramingResult framing = frameProgramText(programText);
    const qsizetype unwritable = firstUnwritable(programText);
    // On a refusal no bytes may come out at all, not even a partial file.
    if (unwritable >= 0) {
        FUZZ_REQUIRE(!framing.isFramed() && framing.fileBytes().isEmpty(),
                     QStringLiteral("framed although character %1 has no byte: ").arg(unwritable) +
                         shown(programText));
        const QString expected = expectedRefusal(programText, unwritable);
        FUZZ_REQUIRE(framing.error() == expected,
                     QStringLiteral("refusal ") + shown(framing.error()) +
                         QStringLiteral(", expected ") + shown(expected));
        return;
    }
    FUZZ_REQUIRE(framing.isFramed() && framing.error().isEmpty(),
                 QStringLiteral("refused: ") + shown(framing.error()) + QStringLiteral(" for ") +
                     shown(programText));
    const QString tail = QStringLiteral("CRC=%1\r\n");
    const QByteArray &bytes = framing.fileBytes();
    // One byte per character plus the checksum line. The upper bound allows the five digits of
    // 65535: "CRC=65535\r\n" has 11 characters, so a 5-character text may give at most 16 bytes.
    FUZZ_REQUIRE(
        bytes.size() > programText.size() &&
            bytes.size() <= programText.size() + tail.arg(65535).size(),
        QStringLiteral("%1 bytes for %2 characters").arg(bytes.size()).arg(programText.size()));
    // Loading the framed bytes back must both accept them and return exactly the text that was
    // framed.
    const ChecksumTestResult loaded = testProgramFileChecksum(bytes);
    FUZZ_REQUIRE(loaded.isAccepted(), QStringLiteral("framed ") + shown(programText) +
                                          QStringLiteral(" refused when loaded: ") +
                                          shown(loaded.refusalMessage()));
    FUZZ_REQUIRE(loaded.programText() == programText,
                 QStringLiteral("framed ") + shown(programText) + QStringLiteral(" loaded as ") +
                     shown(loaded.programText()));
}
