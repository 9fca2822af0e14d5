#pragma once

class QWidget;

// Shows the window and makes it the active one, as the operator switching to it would;
// false when it has not become active in time. Focus tracking only counts focus moves in
// the active window.
bool showAndActivate(QWidget &window);
