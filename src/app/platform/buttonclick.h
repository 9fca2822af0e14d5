#pragma once

#include <functional>

class QAbstractButton;

// Binds a push button's OnClick: the handler runs through runOperatorEvent each time the
// operator clicks the button (mouse, Space, Enter or its shortcut). Enter, Return or the
// keypad's, clicks a focused button once per press as Space does: a key held down clicks
// no more, also where the window system passes its repeats on as releases and presses
// (see keyrepeats.h), and a disabled button takes no click.
void bindClick(QAbstractButton *button, std::function<void()> handler);
