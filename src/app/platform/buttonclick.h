#pragma once

#include <functional>

class QAbstractButton;

// Binds a push button's OnClick: the handler runs through runOperatorEvent each time the
// operator clicks the button (mouse, Space, or its shortcut).
void bindClick(QAbstractButton *button, std::function<void()> handler);
