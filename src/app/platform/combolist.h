#pragma once

#include "app/platform/enterexit.h"

#include <QComboBox>

#include <functional>

// A drop-down list with the event rules below, which the window's handlers rely on.
// Promote QComboBox to it in the .ui file.
//
// - onItemSelected(index) runs when the operator picks an item (from the drop-down, with
//   the keyboard, by type-ahead or with the wheel), also when it is the item already
//   selected. onItemChanged(index) runs after it when the pick changed the selected item.
//   Both run through runOperatorEvent. Only the focused list takes the wheel.
// - Program code selects an item with QComboBox::setCurrentIndex, which runs neither;
//   code that needs a handler's effect calls the handler itself.
// - setItemHidden hides an item from the operator: it leaves the drop-down and cannot be
//   reached by keyboard, type-ahead or wheel. It stays in the list with its index, and
//   code can still select it.
// - onEnter / onExit: see enterexit.h; opening and closing the drop-down is neither.
class ComboList : public QComboBox, public EnterExitHandlers
{
    Q_OBJECT

public:
    explicit ComboList(QWidget *parent = nullptr);

    std::function<void(int index)> onItemSelected;
    std::function<void(int index)> onItemChanged;

    void setItemHidden(int index, bool hidden);
    bool isItemHidden(int index) const;

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void whenPicked(int index);

    int m_indexBeforePick = -1;
};
