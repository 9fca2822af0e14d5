#pragma once

#include "app/platform/enterexit.h"

#include <QTabWidget>

#include <functional>
#include <optional>

// A tabbed pager whose onChange runs after the shown page has changed: when the
// operator picks another tab (through runOperatorEvent) and when program code changes
// the page with setCurrentIndexAndRunOnChange(), setCurrentWidgetAndRunOnChange() or
// setPageVisible() below (directly, before they return). Setting the page already shown
// runs nothing. QTabWidget's own functions that change the page, setCurrentIndex and
// setCurrentWidget among them, run onChange through runOperatorEvent, as the operator's.
// As for every control here, a function that does more than Qt's is named after it and
// what it adds, so that the compiler keeps the two apart. Focus moves caused by the old
// page disappearing count neither as leaving nor as entering a control, however the page
// changes (see enterexit.h). A tab click or the wheel over the tabs first leaves a control
// outside the pager that holds the focus, which onChange may hide, so that its rule runs
// while the tab still names the page in view (see leaveFocusedControl). Promote QTabWidget
// to it in the .ui file.
class Pager : public QTabWidget
{
    Q_OBJECT

public:
    explicit Pager(QWidget *parent = nullptr);

    std::function<void()> onChange;

    void setCurrentIndexAndRunOnChange(int index);
    void setCurrentWidgetAndRunOnChange(QWidget *page);

    // Shows or hides a page's tab; hiding the shown page's tab shows another page.
    void setPageVisible(int index, bool visible);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template <typename Change> void changeByCode(Change change);

    bool m_changingByCode = false;
    std::optional<FocusMoveGuard> m_switchGuard; // from the tab bar's change to ours
};
