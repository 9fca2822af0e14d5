/*
 * Links the check box to onClick: operator clicks run it through runOperatorEvent, code changes
 * made by setCheckedAndRunOnClick run it directly, and focus moves reach the enter/exit tracking
 * after Qt's own handling.
 */
#include "app/platform/checkbox.h"

#include "app/platform/operatorevent.h"

#include <QFocusEvent>

CheckBox::CheckBox(QWidget *parent) : QCheckBox(parent)
{
    // clicked comes from the operator only, and a click always toggles a check box.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!onClick)
            return;
        // A copy is run, so a handler that reassigns onClick does not destroy the function still
        // running.
        const std::function<void()> handler = onClick;
        runOperatorEvent(handler);
    });
}

void CheckBox::setCheckedAndRunOnClick(bool checked)
{
    if (isChecked() == checked)
        return;
    QCheckBox::setChecked(checked);
    if (!onClick)
        return;
    const std::function<void()> handler = onClick;
    handler();
}

void CheckBox::focusInEvent(QFocusEvent *event)
{
    QCheckBox::focusInEvent(event);
    trackFocusIn(this, event->reason());
}

void CheckBox::focusOutEvent(QFocusEvent *event)
{
    QCheckBox::focusOutEvent(event);
    trackFocusOut(this, event->reason());
}
