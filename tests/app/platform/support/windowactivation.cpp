/*
 * Shows and activates a widget, then waits until Qt reports it as the active window.
 */
#include "support/windowactivation.h"

#include <QTest>
#include <QWidget>

bool showAndActivate(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}
