#pragma once

#include "app/platform/enterexit.h"

#include <QCheckBox>

#include <functional>

// A check box whose onClick runs whenever its state changes: when the operator toggles
// it (mouse or Space; through runOperatorEvent) and when program code changes it with
// setChecked() below, which runs onClick directly before it returns. Setting the state
// it already has runs nothing. onEnter / onExit: see enterexit.h.
//
// Code changes the state only through setChecked() below, called on a CheckBox: the
// base class's setChecked (through a QAbstractButton pointer), toggle() and
// setCheckState() run no onClick, and click() / animateClick() run it as the operator's.
class CheckBox : public QCheckBox, public EnterExitHandlers
{
    Q_OBJECT

public:
    explicit CheckBox(QWidget *parent = nullptr);

    std::function<void()> onClick;

    void setChecked(bool checked);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
