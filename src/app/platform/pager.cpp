#include "app/platform/pager.h"

#include "app/platform/enterexit.h"
#include "app/platform/operatorevent.h"

#include <QScopedValueRollback>
#include <QTabBar>

#include <optional>

namespace {

// The operator switches pages here. The focus leaving the old page is not his doing,
// so the switch runs in a guard, which the pager ends before it runs its handler.
class PagerTabBar : public QTabBar
{
public:
    using QTabBar::QTabBar;

    void endGuard() { m_guard.reset(); }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        m_guard.emplace(this);
        QTabBar::mousePressEvent(event);
        m_guard.reset();
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        m_guard.emplace(this);
        QTabBar::keyPressEvent(event);
        m_guard.reset();
    }
    void wheelEvent(QWheelEvent *event) override
    {
        m_guard.emplace(this);
        QTabBar::wheelEvent(event);
        m_guard.reset();
    }

private:
    std::optional<FocusMoveGuard> m_guard;
};

} // namespace

Pager::Pager(QWidget *parent) : QTabWidget(parent)
{
    auto *bar = new PagerTabBar(this);
    setTabBar(bar);
    connect(this, &QTabWidget::currentChanged, this, [this, bar] {
        bar->endGuard();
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
        FocusMoveGuard guard(this);
        change();
    }
    if (currentIndex() == before || !onChange)
        return;
    const std::function<void()> handler = onChange;
    handler();
}

void Pager::setCurrentIndex(int index)
{
    changeByCode([&] { QTabWidget::setCurrentIndex(index); });
}

void Pager::setPageVisible(int index, bool visible)
{
    changeByCode([&] { setTabVisible(index, visible); });
}
