#pragma once

#include <QtGlobal>

class QKeyEvent;

// Tells the events of a key held down from those of a key pressed. Qt marks a held key's
// repeats with isAutoRepeat(), but on X11 it hands some of them on unmarked, as a release
// and a fresh press; the X server gives such a press the timestamp of the release just
// before it, which a key pressed again never has. Events without a timestamp (made by
// code) count as they are marked.
class KeyRepeats
{
public:
    // Give it every press and release of the keys watched, in order: true for one that
    // belongs to a key held down.
    bool isRepeat(const QKeyEvent &event);

    // Whether a press of the same key may still follow `release` as a held key's repeat.
    static bool mayBeRepeated(const QKeyEvent &release);

private:
    int m_releasedKey = 0;
    quint64 m_releasedAt = 0;
};
