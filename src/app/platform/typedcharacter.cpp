/*
 * Maps a key press to the one character it types, or none. Backspace, Enter and Escape are decided
 * by key code first, then Ctrl letters become control codes, and otherwise the event's own text
 * counts only if it is a single printable character.
 */
#include "app/platform/typedcharacter.h"

#include <QKeyEvent>

std::optional<QChar> typedCharacter(const QKeyEvent &event)
{
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (key == Qt::Key_Backspace)
        return QChar(u'\b');
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QChar(u'\r');
    if (key == Qt::Key_Escape)
        return QChar(u'\x1b');
    // Ctrl together with Alt is AltGr on Windows keyboards: it types the AltGr character.
    const bool control = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    if (control && !alt) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return QChar(char16_t(key - Qt::Key_A + 1));
        return std::nullopt;
    }
    if (alt && !control)
        return std::nullopt; // a menu accelerator
    const QString text = event.text();
    if (text.size() != 1 || !text.at(0).isPrint())
        return std::nullopt;
    return text.at(0);
}
