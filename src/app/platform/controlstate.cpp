#include "app/platform/controlstate.h"

#include "app/platform/enterexit.h"

#include <QWidget>

void setControlVisible(QWidget *control, bool visible)
{
    FocusMoveGuard guard(control);
    control->setVisible(visible);
}

void setControlEnabled(QWidget *control, bool enabled)
{
    FocusMoveGuard guard(control);
    control->setEnabled(enabled);
}
