/*
 * Wraps Qt's visibility and enabled changes in a FocusMoveGuard, and keeps a disabling hold in two
 * dynamic properties on the control. While a control is held, setControlEnabled only records the
 * state asked for, and ending the hold applies it.
 */
#include "app/platform/controlstate.h"

#include "app/platform/enterexit.h"

#include <QVariant>
#include <QWidget>

namespace {

const char *const heldProperty = "torvanelHeldDisabled";
// While a control is held: the state setControlEnabled asked for last.
const char *const askedProperty = "torvanelEnabledAsked";

bool isHeld(const QWidget *control)
{
    return control->property(heldProperty).toBool();
}

} // namespace

void setControlVisible(QWidget *control, bool visible)
{
    FocusMoveGuard guard(control);
    control->setVisible(visible);
}

void setControlEnabled(QWidget *control, bool enabled)
{
    if (isHeld(control)) {
        control->setProperty(askedProperty, enabled);
        return;
    }
    FocusMoveGuard guard(control);
    control->setEnabled(enabled);
}

void holdControlDisabled(QWidget *control, bool held)
{
    if (isHeld(control) == held)
        return;
    // Qt sets WA_ForceDisabled only when the control itself was disabled, so its absence records
    // that enabled was the state last asked for.
    if (held)
        control->setProperty(askedProperty, !control->testAttribute(Qt::WA_ForceDisabled));
    const bool enabled = !held && control->property(askedProperty).toBool();
    control->setProperty(heldProperty, held);
    FocusMoveGuard guard(control);
    control->setEnabled(enabled);
}
