/*
 * Runs onClick when the button becomes checked. The toggled connection sends the operator's
 * changes through runOperatorEvent. setCheckedAndRunOnClick sets a flag that silences that
 * connection and then calls onClick itself, so exceptions reach its caller.
 */
#include "app/platform/radiobutton.h"

#include "app/platform/operatorevent.h"

#include <QScopedValueRollback>

RadioButton::RadioButton(QWidget *parent) : QRadioButton(parent)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (!checked || m_settingByCode || !onClick)
            return;
        // A copy, so a handler that reassigns onClick still runs to its end.
        const std::function<void()> handler = onClick;
        runOperatorEvent(handler);
    });
}

void RadioButton::setCheckedAndRunOnClick(bool checked)
{
    if (isChecked() == checked)
        return;
    {
        QScopedValueRollback<bool> byCode(m_settingByCode, true);
        // Qt's exclusive radio button refuses to be cleared; this function clears it.
        const bool exclusive = autoExclusive();
        if (!checked)
            setAutoExclusive(false);
        QRadioButton::setChecked(checked);
        setAutoExclusive(exclusive);
    }
    if (!checked || !onClick)
        return;
    const std::function<void()> handler = onClick;
    handler();
}
