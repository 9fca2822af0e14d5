#pragma once

#include "app/platform/edit.h"

// An edit for real numbers: the operator types and pastes digits, "-" and the locale's
// decimal separator (decimalSeparator(), read at each keystroke) and nothing else.
// Texts set by code, such as "---", are shown as they are and never reformatted.
class RealNumberEdit : public Edit
{
    Q_OBJECT

public:
    explicit RealNumberEdit(QWidget *parent = nullptr);
};
