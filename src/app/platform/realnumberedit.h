#pragma once

#include "app/platform/edit.h"

// An edit for real numbers: the operator types and pastes digits, "-" and the locale's
// decimal separator (decimalSeparator(), read at each keystroke) and nothing else; a
// period or comma typed or pasted becomes that separator. What he types or pastes must
// leave a text that can still become a number (one "-", in front, and one separator:
// fitsNumberShape), as in the grid's number cells. Texts set by code, such as "---", are
// shown as they are and never reformatted.
//
// Some fields hold a count or no value at times: their kind can be switched to letters
// and digits at run time.
class RealNumberEdit : public Edit
{
    Q_OBJECT

public:
    enum class Kind
    {
        RealNumber,
        LettersAndDigits,
    };

    explicit RealNumberEdit(QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);

private:
    Kind m_kind = Kind::RealNumber;
};
