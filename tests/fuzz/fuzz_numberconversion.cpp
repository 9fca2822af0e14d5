// The number conversions of typed and stored texts under "." and ",": textToReal,
// textToInteger, the number tests StrIsReal and IsStrANumber, StrToReal and StrToWhole.
// Input: a text (see fuzzText). Properties, under either separator:
// - acceptance and value agree with independentReal / independentWhole (strtold and
//   strtoll on the same shape); only ConversionError is raised;
// - the number tests answer as the conversions do;
// - StrToReal and StrToWhole agree with the same check after dropping the blanks (and,
//   for StrToReal, taking the first "." or else the first "," as the separator);
// - StrToReal gives the same answer under either separator.
// - fitsNumberShape, the test of a number being typed, agrees with a pattern for each
//   shape, and a signed-real text it lets through that holds a digit (and is short
//   enough not to overflow) is a real to textToReal: a field that takes only such texts
//   never ends in a conversion error.

#include "support/fuzzinput.h"
#include "support/independent.h"
#include "support/property.h"

#include "numbers/conversionerror.h"
#include "numbers/decimalseparator.h"
#include "numbers/numberconversion.h"
#include "numbers/numbershape.h"
#include "numbers/separatortolerantnumbers.h"
#include "numbers/strictnumbertests.h"

#include <QRegularExpression>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

template <typename Value, typename Convert> std::optional<Value> accepted(Convert convert)
{
    try {
        return convert();
    } catch (const ConversionError &error) {
        FUZZ_REQUIRE(!error.message().isEmpty(), QStringLiteral("empty refusal"));
        return std::nullopt;
    }
}

QString answer(const std::optional<long double> &value)
{
    return value ? QString::number(double(*value), 'g', 17) +
                       (std::signbit(*value) ? QStringLiteral(" (negative)") : QString())
                 : QStringLiteral("refused");
}

QString answer(const std::optional<qint32> &value)
{
    return value ? QString::number(*value) : QStringLiteral("refused");
}

bool same(const std::optional<long double> &a, const std::optional<long double> &b)
{
    if (!a || !b)
        return !a && !b;
    return *a == *b && std::signbit(*a) == std::signbit(*b);
}

// The text as StrToReal hands it on: plain blanks gone, the first "." (or, without one,
// the first ",") in the locale's separator.
QString asStrToRealReads(QString text, QChar separator)
{
    text.remove(QLatin1Char(' '));
    qsizetype at = text.indexOf(QLatin1Char('.'));
    if (at < 0)
        at = text.indexOf(QLatin1Char(','));
    if (at >= 0)
        text[at] = separator;
    return text;
}

// The shapes as patterns: [-] digits [separator digits], digits ASCII only.
bool matchesShapePattern(const QString &text, NumberShape shape, QChar separator)
{
    const QString digits = QStringLiteral("[0-9]*");
    const QString fraction =
        QStringLiteral("(") + QRegularExpression::escape(QString(separator)) + digits + u')';
    QString pattern;
    switch (shape) {
    case NumberShape::SignedReal:
        pattern = QStringLiteral("-?") + digits + fraction + u'?';
        break;
    case NumberShape::UnsignedReal:
        pattern = digits + fraction + u'?';
        break;
    case NumberShape::UnsignedWhole:
        pattern = digits;
        break;
    }
    return QRegularExpression(QStringLiteral("\\A") + pattern + QStringLiteral("\\z"))
        .match(text)
        .hasMatch();
}

void checkNumberShapes(const QString &text, QChar separator, const QString &where, bool isReal)
{
    for (const NumberShape shape :
         {NumberShape::SignedReal, NumberShape::UnsignedReal, NumberShape::UnsignedWhole})
        FUZZ_REQUIRE(fitsNumberShape(text, shape) == matchesShapePattern(text, shape, separator),
                     QStringLiteral("fitsNumberShape %1 ").arg(int(shape)) + where);
    // Under 300 digits no value comes near the largest real.
    const bool hasDigit = text.contains(QRegularExpression(QStringLiteral("[0-9]")));
    if (fitsNumberShape(text, NumberShape::SignedReal) && hasDigit && text.size() < 300)
        FUZZ_REQUIRE(isReal, QStringLiteral("a number being typed is no real: ") + where);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = FuzzInput(data, size).restAsText();
    std::optional<long double> strToReal[2];
    for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        setDecimalSeparator(separator);
        const QString where = shown(text) + QStringLiteral(" under ") + QString(separator);

        const auto real = accepted<long double>([&] { return textToReal(text); });
        const auto expectedReal = independentReal(text, separator);
        FUZZ_REQUIRE(same(real, expectedReal), QStringLiteral("textToReal ") + where + ": " +
                                                   answer(real) + ", expected " +
                                                   answer(expectedReal));
        FUZZ_REQUIRE(StrIsReal(text) == real.has_value(), QStringLiteral("StrIsReal ") + where);
        checkNumberShapes(text, separator, where, real.has_value());

        const auto whole = accepted<qint32>([&] { return textToInteger(text); });
        const auto expectedWhole = independentWhole(text);
        FUZZ_REQUIRE(whole == expectedWhole, QStringLiteral("textToInteger ") + where + ": " +
                                                 answer(whole) + ", expected " +
                                                 answer(expectedWhole));
        FUZZ_REQUIRE(IsStrANumber(text) == whole.has_value(),
                     QStringLiteral("IsStrANumber ") + where);

        const auto loose = accepted<long double>([&] { return StrToReal(text); });
        const auto expectedLoose = independentReal(asStrToRealReads(text, separator), separator);
        FUZZ_REQUIRE(same(loose, expectedLoose), QStringLiteral("StrToReal ") + where + ": " +
                                                     answer(loose) + ", expected " +
                                                     answer(expectedLoose));
        strToReal[separator == QLatin1Char(',') ? 1 : 0] = loose;

        QString withoutBlanks = text;
        withoutBlanks.remove(QLatin1Char(' '));
        const auto looseWhole = accepted<qint32>([&] { return StrToWhole(text); });
        const auto expectedLooseWhole = independentWhole(withoutBlanks);
        FUZZ_REQUIRE(looseWhole == expectedLooseWhole,
                     QStringLiteral("StrToWhole ") + where + ": " + answer(looseWhole) +
                         ", expected " + answer(expectedLooseWhole));
    }
    FUZZ_REQUIRE(same(strToReal[0], strToReal[1]),
                 QStringLiteral("StrToReal ") + shown(text) + QStringLiteral(": ") +
                     answer(strToReal[0]) + QStringLiteral(" under \".\", ") +
                     answer(strToReal[1]) + QStringLiteral(" under \",\""));
    return 0;
}
