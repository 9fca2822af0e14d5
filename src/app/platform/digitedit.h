#pragma once

#include "app/platform/edit.h"

// An edit for a small whole number: the operator types and pastes the digits 0 to 9
// only, at most inputMaxLength of them (2 unless set otherwise).
class DigitEdit : public Edit
{
    Q_OBJECT

public:
    explicit DigitEdit(QWidget *parent = nullptr);
};
