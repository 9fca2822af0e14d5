#pragma once

#include <QRadioButton>

#include <functional>

// A radio button whose onClick runs when it becomes selected: by the operator (through
// runOperatorEvent) or by program code through setChecked(true) below (directly, before
// it returns). It never runs when the button is deselected, also not when another
// button of its group is selected, nor when code selects the button already selected.
//
// Code selects only through setChecked() below, called on a RadioButton: the base
// class's setChecked (through a QAbstractButton pointer) and toggle() run onClick as
// the operator's, and click() / animateClick() are the operator's too.
class RadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit RadioButton(QWidget *parent = nullptr);

    std::function<void()> onClick;

    // setChecked(false) clears the button even when it is the selected one of its group.
    void setChecked(bool checked);

private:
    bool m_settingByCode = false;
};
