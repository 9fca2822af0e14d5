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

EnterExitHandlers *handlersOf(QWidget *widget)
{
    return dynamic_cast<EnterExitHandlers *>(widget);
}

bool isWindowLevel(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

class HandlerDepth
{
public:
    HandlerDepth() { ++g_handlerDepth; }
    ~HandlerDepth() { --g_handlerDepth; }
};

void run(QWidget *control, std::function<void()> EnterExitHandlers::*which)
{
    EnterExitHandlers *handlers = handlersOf(control);
    if (!handlers || !(handlers->*which))
        return;
    const std::function<void()> handler = handlers->*which; // it may rebind itself
    HandlerDepth depth;
    runOperatorEvent(handler);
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
    QPointer<QWidget> self(control);
    if (QWidget *previous = g_entered) {
        // The focus moved while the window was inactive: leave the old control first.
        g_entered = nullptr;
        run(previous, &EnterExitHandlers::onExit);
        if (!self || !self->hasFocus() || g_entered)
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
    if (const QWidget *now = QApplication::focusWidget();
        now && now->window()->windowType() == Qt::Popup)
        return;
    g_entered = nullptr;
    run(control, &EnterExitHandlers::onExit);
}

FocusMoveGuard::FocusMoveGuard(QWidget *scope) : m_window(scope ? scope->window() : nullptr)
{
    ++g_guardDepth;
}

FocusMoveGuard::~FocusMoveGuard()
{
    if (m_window)
        moveFocusOffUnusable(m_window);
    if (--g_guardDepth > 0 || !m_window)
        return;
    if (g_entered && g_entered->window() != m_window)
        return;
    QWidget *focus = m_window->focusWidget();
    g_entered = handlersOf(focus) ? focus : nullptr;
}
