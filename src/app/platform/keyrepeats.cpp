/*
 * Remembers the key and timestamp of the last release, so a following press of that key with the
 * same nonzero timestamp counts as a repeat.
 */
#include "app/platform/keyrepeats.h"

#include <QKeyEvent>

bool KeyRepeats::isRepeat(const QKeyEvent &event)
{
    if (event.type() == QEvent::KeyRelease) {
        m_releasedKey = event.key();
        m_releasedAt = event.timestamp();
        return event.isAutoRepeat();
    }
    return event.isAutoRepeat() || (event.timestamp() != 0 && event.key() == m_releasedKey &&
                                    event.timestamp() == m_releasedAt);
}

bool KeyRepeats::mayBeRepeated(const QKeyEvent &release)
{
    return !release.isAutoRepeat() && release.timestamp() != 0;
}
