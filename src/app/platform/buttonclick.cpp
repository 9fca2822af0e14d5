#include "app/platform/buttonclick.h"

#include "app/platform/keyrepeats.h"
#include "app/platform/operatorevent.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace {

// How long a Space release waits for the press that would make it a held key's repeat.
// The X server sends both at once; a key pressed again comes with a timestamp of its own.
constexpr int repeatWaitMs = 50;

bool isEnter(const QKeyEvent &key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// Qt clicks a push button on Enter only inside a dialog; operators press Enter on any
// focused button. A held key clicks once: Enter on its first press, Space on its last
// release. A press that lost its release is drawn released. Kept as a child of its
// button, so that it goes with it.
class OperatorPresses : public QObject
{
public:
    explicit OperatorPresses(QAbstractButton *button) : QObject(button), m_button(button)
    {
        m_spaceRelease.setSingleShot(true);
        m_spaceRelease.setInterval(repeatWaitMs);
        connect(&m_spaceRelease, &QTimer::timeout, this, &OperatorPresses::releaseSpace);
        button->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_button || event == m_passing)
            return false;
        if (event->type() == QEvent::MouseButtonPress)
            raiseIfReleased(static_cast<const QMouseEvent *>(event)->button());
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto &key = *static_cast<const QKeyEvent *>(event);
        if (isEnter(key))
            return enter(key);
        if (key.key() == Qt::Key_Space)
            return space(key);
        return false;
    }

private:
    bool enter(const QKeyEvent &key)
    {
        const bool repeat = m_repeats.isRepeat(key);
        // A disabled button gets key events only through its filters.
        if (key.type() != QEvent::KeyPress || !m_button->isEnabled())
            return false;
        if (!repeat)
            m_button->click();
        return true;
    }

    // Qt clicks on Space's release: a release waits a moment for a press that would show
    // the key still held, and clicks only without one.
    bool space(const QKeyEvent &key)
    {
        const bool repeat = m_repeats.isRepeat(key);
        if (key.type() == QEvent::KeyPress) {
            if (repeat) {
                m_spaceRelease.stop(); // still held
                return true;
            }
            if (m_spaceRelease.isActive()) // released and pressed again
                releaseSpace();
            return false;
        }
        if (repeat || !m_button->isDown() || !KeyRepeats::mayBeRepeated(key))
            return false;
        m_spaceModifiers = key.modifiers();
        m_spaceRelease.start();
        return true;
    }

    // A press whose focus change showed a message box (a field's rule) reaches the button
    // after the box took its release: the button would stay drawn pressed.
    void raiseIfReleased(Qt::MouseButton pressed)
    {
        QTimer::singleShot(0, m_button, [button = m_button, pressed] {
            if (button->isDown() && !(QGuiApplication::mouseButtons() & pressed))
                button->setDown(false);
        });
    }

    void releaseSpace()
    {
        m_spaceRelease.stop();
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, m_spaceModifiers, QStringLiteral(" "));
        m_passing = &release;
        const QPointer<OperatorPresses> self(this); // the click may take the button away
        QCoreApplication::sendEvent(m_button, &release);
        if (self)
            m_passing = nullptr;
    }

    QAbstractButton *m_button;
    KeyRepeats m_repeats;
    QTimer m_spaceRelease;
    Qt::KeyboardModifiers m_spaceModifiers;
    const QEvent *m_passing = nullptr;
};

} // namespace

void bindClick(QAbstractButton *button, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [handler = std::move(handler)] { runOperatorEvent(handler); });
    new OperatorPresses(button);
}
