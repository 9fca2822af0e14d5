#include "app/platform/enterexit.h"

#include "app/platform/operatorevent.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

// The control that the handlers take as holding the focus, as the original's form kept
// its active control: it does not change when the window is deactivated.
QPointer<QWidget> g_entered;
int g_guardDepth = 0;
int g_handlerDepth = 0;
int g_leavingDepth = 0; // an onExit handler is running; nothing is entered yet

EnterExitHandlers *handlersOf(QWidget *widget)
{
    return dynamic_cast<EnterExitHandlers *>(widget);
}

bool isWindowLevel(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

class Depth
{
public:
    explicit Depth(int &depth) : m_depth(depth) { ++m_depth; }
    ~Depth() { --m_depth; }
    Depth(const Depth &) = delete;
    Depth &operator=(const Depth &) = delete;

private:
    int &m_depth;
};

bool isPopup(const QWidget *widget)
{
    return widget->window()->windowType() == Qt::Popup;
}

void run(QWidget *control, std::function<void()> EnterExitHandlers::*which)
{
    EnterExitHandlers *handlers = handlersOf(control);
    if (!handlers || !(handlers->*which))
        return;
    const std::function<void()> handler = handlers->*which; // it may rebind itself
    Depth depth(g_handlerDepth);
    runOperatorEvent(handler);
}

// Runs the exit handler of the control being left. When the handler hid or disabled the
// control that the focus was going to, Qt moved the focus on inside a guard and sends
// no more focus-in to anyone, so the control that now holds the focus is entered here.
// `pending` is the control whose focus-in Qt still sends (none: enter whoever holds it).
void leave(QWidget *control, QWidget *pending)
{
    g_entered = nullptr;
    {
        Depth leaving(g_leavingDepth);
        run(control, &EnterExitHandlers::onExit);
    }
    if (g_entered)
        return; // the handler moved the focus into a control itself
    QWidget *now = QApplication::focusWidget();
    if (!now || now == pending || !handlersOf(now) || isPopup(now))
        return;
    g_entered = now;
    run(now, &EnterExitHandlers::onEnter);
}

bool canTakeFocus(const QWidget *widget, const QWidget *window)
{
    return widget->window() == window && (widget->focusPolicy() & Qt::TabFocus) &&
           widget->isVisibleTo(window) && widget->isEnabled() && !widget->focusProxy();
}

// Qt moves the focus off a hidden or disabled control only in the active window; in an
// inactive one it would do so on the next activation, where the move would look like
// code's. Make that move now, while it is known to be ours.
void moveFocusOffUnusable(QWidget *window)
{
    QWidget *focus = window->focusWidget();
    if (!focus || (focus->isVisibleTo(window) && focus->isEnabled()))
        return;
    for (QWidget *next = focus->nextInFocusChain(); next && next != focus;
         next = next->nextInFocusChain()) {
        if (canTakeFocus(next, window)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    focus->clearFocus();
}

} // namespace

void trackFocusIn(QWidget *control, Qt::FocusReason reason)
{
    if (g_guardDepth > 0 || control == g_entered)
        return;
    // A message box shown by an enter or exit handler hands the focus back by window
    // activation; the handler itself decides where the focus goes.
    if (isWindowLevel(reason) && g_handlerDepth > 0)
        return;
    if (QWidget *previous = g_entered) {
        // The focus moved while the window was inactive: leave the old control first.
        leave(previous, nullptr);
        return;
    }
    g_entered = control;
    run(control, &EnterExitHandlers::onEnter);
}

void trackFocusOut(QWidget *control, Qt::FocusReason reason)
{
    if (g_guardDepth > 0 || isWindowLevel(reason) || control != g_entered)
        return;
    // Qt hands the focus to an open drop-down's list with an ordinary reason.
    QWidget *target = QApplication::focusWidget();
    if (target && isPopup(target))
        return;
    leave(control, target);
}

FocusMoveGuard::FocusMoveGuard(QWidget *scope)
    : m_window(scope ? scope->window() : nullptr),
      m_focusBefore(m_window ? m_window->focusWidget() : nullptr)
{
    ++g_guardDepth;
}

FocusMoveGuard::~FocusMoveGuard()
{
    if (m_window)
        moveFocusOffUnusable(m_window);
    if (--g_guardDepth > 0 || !m_window)
        return;
    // Between an exit and the next enter the leave decides what is entered (see leave()).
    if (g_leavingDepth > 0 && !g_entered)
        return;
    if (g_entered && g_entered->window() != m_window)
        return;
    // Only a move made inside the guard is taken over: in the middle of a focus change
    // Qt already names the new control as the focus widget before it has been entered.
    QWidget *focus = m_window->focusWidget();
    if (focus == m_focusBefore)
        return;
    g_entered = handlersOf(focus) ? focus : nullptr;
}
