#pragma once

#include <QChar>

#include <optional>

class QKeyEvent;

// The character that a key press types, as OnKeyPress is handed it:
// printable characters, Backspace as "\b", Enter as "\r", Escape, and Ctrl with a letter
// as its control character (Ctrl+V is U+0016). Keys that type nothing (arrows, Delete,
// function keys, Tab, Alt with a key) give none.
std::optional<QChar> typedCharacter(const QKeyEvent &event);
