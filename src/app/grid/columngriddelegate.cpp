/*
 * Paints and edits the cells of a ColumnGrid, asking the grid about each cell by column and by a
 * row one past the model's, since the grid counts its header as row 0. initStyleOption picks each
 * cell's colours: fixed columns look like buttons, and selected open cells and the current step
 * row get highlight blends. No cell leaves it marked selected, so the style never draws its own
 * selection over them. paint draws check-box cells as a box ticked when the cell's text equals the
 * grid's ticked text. Pick-list cells read and write by item text, and every other editor goes
 * through the base class.
 */
#include "app/grid/columngriddelegate.h"

#include "app/grid/celltextvalidator.h"
#include "app/grid/columngrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {

// Mixes each channel in a straight line, from base at share 0 to tint at share 1. With base red
// 1.0, tint red 0.0 and share 0.45, red is 0.55. The result is opaque whatever the inputs' alpha.
QColor blended(const QColor &base, const QColor &tint, qreal tintShare)
{
    return QColor::fromRgbF(base.redF() + (tint.redF() - base.redF()) * tintShare,
                            base.greenF() + (tint.greenF() - base.greenF()) * tintShare,
                            base.blueF() + (tint.blueF() - base.blueF()) * tintShare);
}

// The colour the cell would show unblended: its own brush if one is set, otherwise the palette's
// Base.
QColor cellBackground(const QStyleOptionViewItem &option)
{
    return option.backgroundBrush.style() == Qt::NoBrush ? option.palette.color(QPalette::Base)
                                                         : option.backgroundBrush.color();
}

int gridRow(const QModelIndex &index)
{
    return index.row() + 1; // row 0 is the header
}

} // namespace

ColumnGridDelegate::ColumnGridDelegate(ColumnGrid *grid) : QStyledItemDelegate(grid), m_grid(grid)
{}

// Sizes the box by the style's indicator metrics and centres it, so painting and mouse hits share
// one rect. A 13×13 box in a 100×30 cell at the origin lands at (43, 8).
QRect ColumnGridDelegate::checkBoxRect(const QRect &cellRect, const QWidget *widget)
{
    const QStyle *style = widget ? widget->style() : QApplication::style();
    const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget),
                     style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, widget));
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, cellRect);
}

void ColumnGridDelegate::initStyleOption(QStyleOptionViewItem *option,
                                         const QModelIndex &index) const
{
    // The base call fills in text, palette and state first; the branches below only override them.
    QStyledItemDelegate::initStyleOption(option, index);
    const int column = index.column();
    const int row = gridRow(index);
    // The branches are exclusive and ordered: fixed beats read-only, which beats selection, which
    // beats the step-row tint.
    if (m_grid->isColumnFixed(column)) {
        option->backgroundBrush = option->palette.button();
        option->palette.setColor(QPalette::Text, option->palette.color(QPalette::ButtonText));
        option->state &= ~QStyle::State_Selected;
    } else if (m_grid->isCellReadOnly(column, row)) {
        // A locked cell keeps its own colour on the selected row too, so that it is told
        // from the open cells there at a glance.
        option->state &= ~QStyle::State_Selected;
    } else if (option->state & QStyle::State_Selected) {
        // A 45% blend toward the highlight keeps the cell's own background showing through the
        // selection.
        option->backgroundBrush =
            blended(cellBackground(*option), option->palette.color(QPalette::Highlight), 0.45);
        // Cleared so the style does not paint its solid highlight over the blend.
        option->state &= ~QStyle::State_Selected;
    } else if (row == m_grid->currentStepRow()) {
        option->backgroundBrush =
            blended(cellBackground(*option), option->palette.color(QPalette::Highlight), 0.2);
    }
    // Drops the "1"/"0" text so only the box drawn in paint shows.
    if (m_grid->cellEditor(column, row) == CellEditorKind::CheckBox)
        option->text.clear();
}

void ColumnGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    const int column = index.column();
    const int row = gridRow(index);
    if (m_grid->cellEditor(column, row) != CellEditorKind::CheckBox) {
        // A cell reaching past the view's right edge shows its text cut there with an
        // ellipsis, rather than clipped into another number.
        QStyleOptionViewItem shown = option;
        // Without a view as the widget, or when the cell ends inside the viewport, the rect stays
        // as it was.
        if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
            shown.rect.setRight(std::min(shown.rect.right(), view->viewport()->rect().right()));
        QStyledItemDelegate::paint(painter, shown, index);
        return;
    }
    // This draws the cell's background with its text already cleared; the box goes on top of it.
    QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem box = option;
    box.rect = checkBoxRect(option.rect, option.widget);
    // Only enabled plus on or off, so hover and focus from the cell's state never reach the box.
    box.state = QStyle::State_Enabled |
                (m_grid->cellText(column, row) == m_grid->tickedText() ? QStyle::State_On
                                                                       : QStyle::State_Off);
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, option.widget);
}

QWidget *ColumnGridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                          const QModelIndex &index) const
{
    // createEditor is const by Qt's signature; the signals belong to the delegate.
    auto *self = const_cast<ColumnGridDelegate *>(this);
    // No signal fires for cells that get no editor.
    QWidget *editor = makeEditor(parent, index);
    if (editor)
        emit self->editorOpened(editor, index);
    return editor;
}

// Returns null for None and CheckBox cells; Qt then opens no editor for them.
QWidget *ColumnGridDelegate::makeEditor(QWidget *parent, const QModelIndex &index) const
{
    const int column = index.column();
    const int row = gridRow(index);
    const GridColumn definition = m_grid->column(column);
    const CellEditorKind kind = m_grid->cellEditor(column, row);
    switch (kind) {
    case CellEditorKind::PickList: {
        auto *combo = new QComboBox(parent);
        combo->addItems(definition.items);
        // A pick ends the edit at once, as the operator expects of a drop-down cell.
        auto *self = const_cast<ColumnGridDelegate *>(this);
        // Persistent, so the signal names the right cell even if rows move while the list is open.
        const QPersistentModelIndex cell(index);
        connect(combo, &QComboBox::activated, self,
                [self, combo = QPointer<QComboBox>(combo), cell](int itemIndex) {
                    // Committing before comboItemPicked means its handlers already see the picked
                    // item in the cell.
                    emit self->commitData(combo);
                    emit self->comboItemPicked(cell, itemIndex, combo->itemText(itemIndex));
                    // A message box shown by the handler takes the focus, which already
                    // closed the editor (the view hides it), and may even have deleted it.
                    if (combo && !combo->isHidden())
                        emit self->closeEditor(combo, QAbstractItemDelegate::SubmitModelCache);
                });
        return combo;
    }
    case CellEditorKind::Decimal:
    case CellEditorKind::PositiveDecimal:
    case CellEditorKind::PositiveWholeNumber:
    case CellEditorKind::Text: {
        auto *edit = new QLineEdit(parent);
        edit->setFrame(false);
        // Guarded because the validator lives with the edit; once the grid is gone, any text
        // passes the cell check.
        const QPointer<ColumnGrid> grid(m_grid);
        const auto cellCheck = [grid, column, row](const QString &text) {
            return !grid || grid->cellTakesText(column, row, text);
        };
        // The edit parents the validator, which gets the kind, the column's length limit and the
        // cell's current text.
        edit->setValidator(new CellTextValidator(kind, definition.maxLength,
                                                 m_grid->cellText(column, row), edit, cellCheck));
        return edit;
    }
    case CellEditorKind::None:
    case CellEditorKind::CheckBox:
        break;
    }
    return nullptr;
}

void ColumnGridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // A text outside the list shows no item rather than the first one.
        combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString()));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void ColumnGridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                      const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // With no item chosen nothing is written, so a cell holding a text outside the list keeps
        // it.
        if (combo->currentIndex() >= 0)
            model->setData(index, combo->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}
