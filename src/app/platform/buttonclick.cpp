#include "app/platform/buttonclick.h"

#include "app/platform/operatorevent.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

// Qt clicks a push button on Enter only inside a dialog; operators press Enter on any
// focused button. Kept as a child of its button, so that it goes with it.
class EnterClicks : public QObject
{
public:
    explicit EnterClicks(QAbstractButton *button) : QObject(button), m_button(button)
    {
        button->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_button || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // A disabled button gets key events only through its filters.
        if (!m_button->isEnabled())
            return false;
        if (!key->isAutoRepeat())
            m_button->click();
        return true;
    }

private:
    QAbstractButton *m_button;
};

} // namespace

void bindClick(QAbstractButton *button, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [handler = std::move(handler)] { runOperatorEvent(handler); });
    new EnterClicks(button);
}
