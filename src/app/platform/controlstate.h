#pragma once

class QWidget;

// Hide, show, disable and enable controls of the window through these: Qt moves the
// focus off a control that is hidden or disabled, and that move is neither the operator
// leaving it nor entering the next one (see enterexit.h).
void setControlVisible(QWidget *control, bool visible);
void setControlEnabled(QWidget *control, bool enabled);

// A control held disabled stays disabled whatever setControlEnabled asks meanwhile; it
// takes the state last asked for when the hold ends. So the rules that open and close a
// field go on deciding while something else keeps the whole field shut.
void holdControlDisabled(QWidget *control, bool held);
