/*
 * Sets up an Edit that admits only ASCII digits, two at most.
 */
#include "app/platform/digitedit.h"

#include "numbers/numbershape.h"

DigitEdit::DigitEdit(QWidget *parent) : Edit(parent)
{
    setAcceptedCharacters(isAsciiDigit);
    setInputMaxLength(2);
}
