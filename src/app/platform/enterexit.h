#pragma once

#include <QPointer>
#include <QWidget>

class QStackedWidget;

#include <functional>

// OnEnter and OnExit of a control: the operator (or program code through setFocus)
// moving the input focus into or out of it. Our controls inherit these two handlers
// and report their focus events to the tracker below, which decides what counts:
//
// - A focus change between the window's controls counts: mouse, Tab, a shortcut and
//   setFocus() from code. Leaving runs the old control's onExit, then entering runs
//   the new one's onEnter, both through runOperatorEvent.
// - The window losing and regaining activation (another window, a message box) and
//   popups (a list's drop-down) do not count: the same control is still the one entered.
// - When code moved the focus while the window was inactive (for example right after a
//   message box), the move counts once the window is active again.
// - Focus moves that Qt makes by itself while a control is hidden or disabled count
//   neither as leaving nor as entering; hide and disable controls through
//   setControlVisible / setControlEnabled (controlstate.h) or inside a FocusMoveGuard.
//   The control that the focus lands on is then taken as entered without its onEnter,
//   so leaving it later runs its onExit.
// - The first activation of a window enters the control that receives the focus.
class EnterExitHandlers
{
public:
    virtual ~EnterExitHandlers() = default;

    std::function<void()> onEnter;
    std::function<void()> onExit;
};

// Called by our controls from focusInEvent / focusOutEvent (after the base class).
void trackFocusIn(QWidget *control, Qt::FocusReason reason);
void trackFocusOut(QWidget *control, Qt::FocusReason reason);

// Where the focus goes when the control holding it is hidden or disabled: the control
// that `target` names, when it can take the focus; that move counts as entering it, as a
// move from code does. Without a fallback, or when it cannot take it, the focus goes on
// to the next control in the tab order that is no push or tool button (such a button
// would act on the next space or Enter), which counts as entered without its onEnter.
void setFocusFallback(QWidget *control, std::function<QWidget *()> target);

// Leaves the control that holds the focus in scope's window, unless it lies inside scope,
// running its onExit as a click elsewhere would. For an operator's action that takes the
// focus away only in its midst (a page switch whose handler hides the control): its rule,
// and any message it shows, then come first, while the window still shows what the rule
// is about.
void leaveFocusedControl(QWidget *scope);

// A page of `pages` shown again gives the focus back to the control that last held it
// there. When that is a push or tool button, which would act on the next space or Enter,
// or when no control holds the focus (it was left before the switch), the focus goes on
// to the control that `field` names for the page (entered, as a move from code does),
// when it can take it.
void keepFocusOffButtonsOfShownPage(QStackedWidget *pages,
                                    std::function<QWidget *(int page)> field);

// While one lives, focus moves count neither as entering nor as leaving a control.
// Use it around code that hides, disables or switches away the focused control;
// scope is any widget of the window concerned. When the focus moved while it lived,
// the control that then holds the window's focus is taken as entered, without running
// its onEnter. Inside an onExit handler the operator's focus change is still under
// way: the control the focus ends on is entered as usual, with its onEnter.
class FocusMoveGuard
{
public:
    explicit FocusMoveGuard(QWidget *scope);
    ~FocusMoveGuard();
    FocusMoveGuard(const FocusMoveGuard &) = delete;
    FocusMoveGuard &operator=(const FocusMoveGuard &) = delete;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focusBefore;
};
