#pragma once

#include <QRadioButton>

#include <functional>

// A radio button whose onClick runs when it becomes selected: by the operator (through
// runOperatorEvent) or by program code through setCheckedAndRunOnClick(true) below
// (directly, before it returns). It never runs when the button is deselected, also not
// when another button of its group is selected, nor when code selects the button
// already selected.
//
// Code selects only through setCheckedAndRunOnClick(): QRadioButton's setChecked and
// toggle() run onClick as the operator's, and click() / animateClick() are the
// operator's too. As for every control here, a function that does more than Qt's is
// named after it and what it adds, so that the compiler keeps the two apart.
class RadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit RadioButton(QWidget *parent = nullptr);

    std::function<void()> onClick;

    // setCheckedAndRunOnClick(false) clears the button even when it is the selected one
    // of its group.
    void setCheckedAndRunOnClick(bool checked);

private:
    bool m_settingByCode = false;
};
