#include "app/platform/pager.h"

#include "app/platform/operatorevent.h"

#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTabBar>

Pager::Pager(QWidget *parent) : QTabWidget(parent)
{
    // Every page switch, by the operator (tab click, keys, wheel, Ctrl+Tab) or by code
    // through any of QTabWidget's own functions, starts with the tab bar's change and
    // ends with ours; the focus leaving the old page in between is nobody's doing. Our
    // connection must come before the one setTabBar makes, which shows the new page.
    auto *bar = new QTabBar(this);
    connect(bar, &QTabBar::currentChanged, this, [this] { m_switchGuard.emplace(this); });
    setTabBar(bar);
    bar->installEventFilter(this);
    connect(this, &QTabWidget::currentChanged, this, [this] {
        m_switchGuard.reset();
        if (m_changingByCode || !onChange)
            return;
        const std::function<void()> handler = onChange;
        runOperatorEvent(handler);
    });
}

template <typename Change> void Pager::changeByCode(Change change)
{
    const int before = currentIndex();
    {
        QScopedValueRollback<bool> byCode(m_changingByCode, true);
        change();
    }
    if (currentIndex() == before || !onChange)
        return;
    const std::function<void()> handler = onChange;
    handler();
}

void Pager::setCurrentIndexAndRunOnChange(int index)
{
    changeByCode([&] { QTabWidget::setCurrentIndex(index); });
}

void Pager::setCurrentWidgetAndRunOnChange(QWidget *page)
{
    changeByCode([&] { QTabWidget::setCurrentWidget(page); });
}

void Pager::setPageVisible(int index, bool visible)
{
    changeByCode([&] { setTabVisible(index, visible); });
}

bool Pager::eventFilter(QObject *watched, QEvent *event)
{
    // Before the tab bar acts on a press or the wheel that may switch the page.
    QTabBar *bar = tabBar();
    if (watched == bar && bar->isEnabled()) {
        const bool switchingPress =
            event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && [&] {
                const int tab = bar->tabAt(static_cast<QMouseEvent *>(event)->position().toPoint());
                return tab >= 0 && tab != bar->currentIndex();
            }();
        if (switchingPress || event->type() == QEvent::Wheel)
            leaveFocusedControl(this);
    }
    return QTabWidget::eventFilter(watched, event);
}
