#pragma once

#include "app/platform/enterexit.h"

#include <QCheckBox>

#include <functional>

// A check box whose onClick runs whenever its state changes: when the operator toggles
// it (mouse or Space; through runOperatorEvent) and when program code changes it with
// setCheckedAndRunOnClick() below, which runs onClick directly before it returns.
// Setting the state it already has runs nothing. onEnter / onExit: see enterexit.h.
//
// Code changes the state only through setCheckedAndRunOnClick(): QCheckBox's
// setChecked, toggle() and setCheckState() run no onClick, and click() / animateClick()
// run it as the operator's. As for every control here, a function that does more than
// Qt's is named after it and what it adds, so that the compiler keeps the two apart.
class CheckBox : public QCheckBox, public EnterExitHandlers
{
    Q_OBJECT

public:
    explicit CheckBox(QWidget *parent = nullptr);

    std::function<void()> onClick;

    void setCheckedAndRunOnClick(bool checked);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
