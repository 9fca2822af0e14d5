#include "app/platform/enterexit.h"

#include "app/platform/operatorevent.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QWidget>

#include <utility>

namespace {

// The control that the handlers take as holding the focus. It does not change when the
// window is deactivated, so a message box or another window is no leaving of it.
QPointer<QWidget> g_entered;
int g_guardDepth = 0;
int g_handlerDepth = 0;
int g_leavingDepth = 0;       // an onExit handler is running; nothing is entered yet
QPointer<QWidget> g_handedTo; // a control's focus fallback took the focus in a guard

// Kept as a child of its control, so that it goes with it.
class FocusFallback : public QObject
{
public:
    FocusFallback(QWidget *control, std::function<QWidget *()> target)
        : QObject(control), m_target(std::move(target))
    {}
    QWidget *target() const { return m_target ? m_target() : nullptr; }

    static FocusFallback *of(const QWidget *control)
    {
        for (QObject *child : control->children()) {
            if (auto *fallback = dynamic_cast<FocusFallback *>(child))
                return fallback;
        }
        return nullptr;
    }

private:
    std::function<QWidget *()> m_target;
};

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

bool isUsable(const QWidget *widget, const QWidget *window)
{
    return widget->isVisibleTo(window) && widget->isEnabled();
}

bool canTakeFocus(const QWidget *widget, const QWidget *window)
{
    return widget->window() == window && (widget->focusPolicy() & Qt::TabFocus) &&
           isUsable(widget, window) && !widget->focusProxy();
}

// A push or tool button acts on the next space or Enter: a focus that merely falls there
// could delete or replace what the operator made.
bool isActionButton(const QWidget *widget)
{
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    return button && !button->isCheckable();
}

// The control a fallback names for a control that can no longer hold the focus, when it
// can take it.
QWidget *fallbackTarget(const QWidget *lost, const QWidget *window)
{
    const FocusFallback *fallback = FocusFallback::of(lost);
    QWidget *target = fallback ? fallback->target() : nullptr;
    return target && canTakeFocus(target, window) ? target : nullptr;
}

// The next control in the tab order that can take the focus and is no action button.
QWidget *nextHarmlessControl(QWidget *lost, const QWidget *window)
{
    for (QWidget *next = lost->nextInFocusChain(); next && next != lost;
         next = next->nextInFocusChain()) {
        if (canTakeFocus(next, window) && !isActionButton(next))
            return next;
    }
    return nullptr;
}

// Qt moves the focus off a hidden or disabled control by itself only in the active window,
// and then to whatever control comes next; in an inactive one it would do so on the next
// activation, where the move would look like code's. Make that move now, while it is
// known to be ours: to the control's fallback, or else to the next harmless control.
// `before` held the focus when the guard began.
void moveFocusOffUnusable(QWidget *window, QWidget *before)
{
    QWidget *focus = window->focusWidget();
    const bool movedByQt =
        before && before != focus && before->window() == window && !isUsable(before, window);
    QWidget *lost = movedByQt ? before : focus;
    if (!lost || isUsable(lost, window))
        return;
    QWidget *target = fallbackTarget(lost, window);
    if (target)
        g_handedTo = target; // entered once the guard ends, as a move from code
    else if (movedByQt && focus && isUsable(focus, window) && !isActionButton(focus))
        return; // Qt's own choice is harmless
    else
        target = nextHarmlessControl(lost, window);
    if (!target) {
        if (focus)
            focus->clearFocus();
        return;
    }
    if (target != focus)
        target->setFocus(Qt::TabFocusReason);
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

void setFocusFallback(QWidget *control, std::function<QWidget *()> target)
{
    delete FocusFallback::of(control);
    new FocusFallback(control, std::move(target));
}

void leaveFocusedControl(QWidget *scope)
{
    QWidget *control = g_entered;
    if (!scope || !control || g_guardDepth > 0 || control->window() != scope->window() ||
        control != QApplication::focusWidget() || scope->isAncestorOf(control))
        return;
    control->clearFocus(); // its focus-out leaves it, as any focus change does
}

void keepFocusOffButtonsOfShownPage(QStackedWidget *pages, std::function<QWidget *(int page)> field)
{
    // The page was hidden until now, so a button of it holding the focus was handed the
    // focus by the switch, never clicked.
    QObject::connect(pages, &QStackedWidget::currentChanged, pages,
                     [pages, field = std::move(field)](int page) {
                         QWidget *shown = pages->widget(page);
                         QWidget *focus = pages->window()->focusWidget();
                         const bool onButton =
                             focus && isActionButton(focus) && shown && shown->isAncestorOf(focus);
                         if (!shown || (focus && !onButton))
                             return;
                         QWidget *target = field(page);
                         if (!target || !canTakeFocus(target, pages->window()))
                             return;
                         target->setFocus(Qt::OtherFocusReason);
                         // A window still inactive behind a closing box hands the focus in
                         // only on its activation, whose reason selects nothing: select now,
                         // so typing replaces the text as on entering by code.
                         if (auto *edit = qobject_cast<QLineEdit *>(target))
                             edit->selectAll();
                     });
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
        moveFocusOffUnusable(m_window, m_focusBefore);
    if (--g_guardDepth > 0 || !m_window)
        return;
    const QPointer<QWidget> handedTo = std::exchange(g_handedTo, nullptr);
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
    if (g_entered && g_entered == handedTo)
        run(focus, &EnterExitHandlers::onEnter);
}
