#include "app/platform/digitedit.h"

DigitEdit::DigitEdit(QWidget *parent) : Edit(parent)
{
    setAcceptedCharacters([](QChar c) { return c >= u'0' && c <= u'9'; });
    setInputMaxLength(2);
}
