#include "app/platform/combolist.h"

#include "app/platform/operatorevent.h"

#include <QFocusEvent>
#include <QListView>
#include <QStandardItemModel>
#include <QWheelEvent>

ComboList::ComboList(QWidget *parent) : QComboBox(parent)
{
    // activated comes from the operator only; it follows the change of the current item.
    connect(this, &QComboBox::activated, this, &ComboList::whenPicked);
}

void ComboList::setItemHidden(int index, bool hidden)
{
    // Qt's keyboard, wheel and type-ahead skip disabled items; the drop-down skips
    // hidden rows.
    auto *items = qobject_cast<QStandardItemModel *>(model());
    QStandardItem *item = items ? items->item(index, modelColumn()) : nullptr;
    if (!item)
        return;
    const Qt::ItemFlags reachable = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    item->setFlags(hidden ? item->flags() & ~reachable : item->flags() | reachable);
    if (auto *list = qobject_cast<QListView *>(view()))
        list->setRowHidden(index, hidden);
}

bool ComboList::isItemHidden(int index) const
{
    const auto *list = qobject_cast<const QListView *>(view());
    return list && list->isRowHidden(index);
}

void ComboList::showPopup()
{
    m_indexBeforePick = currentIndex();
    QComboBox::showPopup();
}

void ComboList::keyPressEvent(QKeyEvent *event)
{
    m_indexBeforePick = currentIndex();
    QComboBox::keyPressEvent(event);
}

void ComboList::wheelEvent(QWheelEvent *event)
{
    // Only the focused list turns: the wheel gives a list of the active window the focus
    // first, so that the control left runs its exit rule, but over a window that is not
    // active (the floating unit panel) the focus stays where it is, and a turn there would
    // change what a field or cell still being typed into depends on.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    m_indexBeforePick = currentIndex();
    QComboBox::wheelEvent(event);
}

void ComboList::whenPicked(int index)
{
    const bool changed = index != m_indexBeforePick;
    m_indexBeforePick = index;
    if (onItemSelected) {
        const std::function<void(int)> handler = onItemSelected;
        runOperatorEvent([&] { handler(index); });
    }
    if (changed && onItemChanged) {
        const std::function<void(int)> handler = onItemChanged;
        runOperatorEvent([&] { handler(index); });
    }
}

void ComboList::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    trackFocusIn(this, event->reason());
}

void ComboList::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    trackFocusOut(this, event->reason());
}
