/*
 * Switches the edit between two input rules. RealNumber translates the separator, takes digits,
 * "-" and the separator, and checks each text against the signed real shape. LettersAndDigits
 * takes ASCII letters and digits, with no text check.
 */
#include "app/platform/realnumberedit.h"

#include "numbers/decimalseparator.h"
#include "numbers/numbershape.h"

namespace {

// Only A to Z in either case; accented letters, which QChar::isLetter accepts, are refused.
bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

} // namespace

RealNumberEdit::RealNumberEdit(QWidget *parent) : Edit(parent)
{
    setKind(Kind::RealNumber);
}

void RealNumberEdit::setKind(Kind kind)
{
    m_kind = kind;
    const bool realNumber = kind == Kind::RealNumber;
    setDecimalSeparatorTranslated(realNumber);
    if (realNumber) {
        setAcceptedCharacters(
            [](QChar c) { return isAsciiDigit(c) || c == u'-' || c == decimalSeparator(); });
        setAcceptedTexts(
            [](const QString &text) { return fitsNumberShape(text, NumberShape::SignedReal); });
    } else {
        setAcceptedCharacters([](QChar c) { return isAsciiDigit(c) || isAsciiLetter(c); });
        setAcceptedTexts(nullptr);
    }
}
