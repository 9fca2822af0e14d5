#include "app/platform/realnumberedit.h"

#include "units/decimalseparator.h"

RealNumberEdit::RealNumberEdit(QWidget *parent) : Edit(parent)
{
    setAcceptedCharacters(
        [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'-' || c == decimalSeparator(); });
}
