#include "app/grid/columngrid.h"

#include "app/grid/columngriddelegate.h"
#include "app/grid/columnwidths.h"
#include "app/grid/fixedcolumnview.h"
#include "app/grid/gridheader.h"
#include "app/platform/operatorevent.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

constexpr int ReadOnlyRole = Qt::UserRole + 1;
constexpr int EditorRole = Qt::UserRole + 2;
constexpr int ValueRole = Qt::UserRole + 3;

} // namespace

// Marks changes made by code, so that the current cell moving with them raises no
// select-cell event; only the operator's moves do.
class ColumnGrid::ProgramChange
{
public:
    explicit ProgramChange(ColumnGrid &grid) : m_grid(grid) { ++m_grid.m_programChanges; }
    ~ProgramChange() { --m_grid.m_programChanges; }
    ProgramChange(const ProgramChange &) = delete;
    ProgramChange &operator=(const ProgramChange &) = delete;

private:
    ColumnGrid &m_grid;
};

ColumnGrid::ColumnGrid(QWidget *parent)
    : QTableWidget(parent), m_delegate(new ColumnGridDelegate(this))
{
    setHorizontalHeader(new GridHeader(this));
    m_fixedColumnView = new FixedColumnView(this);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    // The row header stays, beneath the fixed column's view, to hold the grid's left
    // margin as wide as that column (see FixedColumnView).
    verticalHeader()->setFixedWidth(0);
    // A header click would move the current cell; the header only sizes columns.
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // By column, so that the first column shown right of the step numbers is always
    // shown from its start: a value cut at its start could read as another number.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    QTableWidget::setRowCount(1);
    // The widths note a width the operator set before the grid makes room for it.
    m_widths = new ColumnWidths(this, m_fixedColumnView);
    setUpFixedColumnView();
    connect(m_delegate, &ColumnGridDelegate::comboItemPicked, this, &ColumnGrid::raiseComboChange);
    // The editor is known from its making on: a key that opens a pick list may also pick
    // an item and close it again before QAbstractItemView::edit returns.
    connect(m_delegate, &ColumnGridDelegate::editorOpened, this,
            [this](QWidget *editor, const QModelIndex &index) {
                m_editor = editor;
                m_editedCell = index;
            });
}

ColumnGrid::~ColumnGrid()
{
    dropHandlersAndOpenEdit();
}

void ColumnGrid::dropHandlersAndOpenEdit()
{
    m_selectCellHandler = nullptr;
    m_comboChangeHandler = nullptr;
    m_editCellDoneHandler = nullptr;
    m_cellTextCheck = nullptr;
    m_cellEditCheck = nullptr;
    if (m_editor)
        closeEditor(m_editor, QAbstractItemDelegate::RevertModelCache);
}

// ---- columns

void ColumnGrid::setColumns(const QVector<GridColumn> &columns)
{
    ProgramChange change(*this);
    m_columns = columns;
    if (!m_columns.isEmpty())
        m_columns[0].fixed = true;
    QTableWidget::setColumnCount(int(m_columns.size()));
    for (int column = 0; column < m_columns.size(); ++column)
        setHorizontalHeaderItem(column, new QTableWidgetItem(m_columns.at(column).header));
    // Column 0 is shown by the fixed column's view, in the margin left of the others.
    if (!m_columns.isEmpty())
        setColumnHidden(0, true);
    m_fixedColumnView->showFirstColumnOnly();
    m_widths->reset(int(m_columns.size()));
    m_widths->fit();
    viewport()->update();
}

GridColumn ColumnGrid::column(int column) const
{
    if (column < 0 || column >= m_columns.size())
        return {};
    GridColumn definition = m_columns.at(column);
    definition.header = cellText(column, 0);
    return definition;
}

int ColumnGrid::columnIndex(const QString &name) const
{
    for (int column = 0; column < m_columns.size(); ++column) {
        if (m_columns.at(column).name == name)
            return column;
    }
    return -1;
}

void ColumnGrid::setColumnFixed(int column, bool fixed)
{
    if (column <= 0 || column >= m_columns.size())
        return;
    m_columns[column].fixed = fixed;
    viewport()->update();
}

bool ColumnGrid::isColumnFixed(int column) const
{
    return column >= 0 && column < m_columns.size() && m_columns.at(column).fixed;
}

// ---- rows

int ColumnGrid::rowCountWithHeader() const
{
    return QTableWidget::rowCount() + 1;
}

void ColumnGrid::setRowCountWithHeader(int count)
{
    ProgramChange change(*this);
    QTableWidget::setRowCount(std::max(count, 1) - 1);
}

void ColumnGrid::appendRow()
{
    setRowCountWithHeader(rowCountWithHeader() + 1);
}

void ColumnGrid::insertStepRow(int row)
{
    if (row < 1 || row > rowCountWithHeader())
        return;
    ProgramChange change(*this);
    QTableWidget::insertRow(row - 1);
}

void ColumnGrid::removeSelectedRows()
{
    const QList<int> rows = selectedStepRows();
    if (rows.isEmpty())
        return;
    ProgramChange change(*this);
    const int column = currentIndex().isValid() ? currentIndex().column() : 1;
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        QTableWidget::removeRow(*row - 1);
    // The selection stays where the first removed row was: on the row that moved up
    // into its place, or on the new last row.
    const int next = std::min(rows.first(), rowCountWithHeader() - 1);
    if (next >= 1)
        selectCell(column, next);
}

void ColumnGrid::clearRows(int firstRow, int count)
{
    const int last = std::min(firstRow + count, rowCountWithHeader()) - 1;
    for (int row = std::max(firstRow, 0); row <= last; ++row) {
        for (int column = 0; column < columnCount(); ++column)
            setCellText(column, row, QString());
    }
}

// ---- cells

bool ColumnGrid::isStepCell(int column, int row) const
{
    return column >= 0 && column < columnCount() && row >= 1 && row < rowCountWithHeader();
}

QModelIndex ColumnGrid::cellIndex(int column, int row) const
{
    return isStepCell(column, row) ? model()->index(row - 1, column) : QModelIndex();
}

QTableWidgetItem *ColumnGrid::stepItem(int column, int row) const
{
    return isStepCell(column, row) ? QTableWidget::item(row - 1, column) : nullptr;
}

QTableWidgetItem *ColumnGrid::ensureStepItem(int column, int row)
{
    if (!isStepCell(column, row))
        return nullptr;
    QTableWidgetItem *item = QTableWidget::item(row - 1, column);
    if (!item) {
        item = new QTableWidgetItem;
        QTableWidget::setItem(row - 1, column, item);
    }
    return item;
}

QString ColumnGrid::cellText(int column, int row) const
{
    if (row == 0) {
        const QTableWidgetItem *header =
            column >= 0 && column < columnCount() ? horizontalHeaderItem(column) : nullptr;
        return header ? header->text() : QString();
    }
    const QTableWidgetItem *item = stepItem(column, row);
    return item ? item->text() : QString();
}

void ColumnGrid::setCellText(int column, int row, const QString &text)
{
    if (row == 0) {
        if (column < 0 || column >= columnCount())
            return;
        if (QTableWidgetItem *header = horizontalHeaderItem(column))
            header->setText(text);
        else
            setHorizontalHeaderItem(column, new QTableWidgetItem(text));
        return;
    }
    if (QTableWidgetItem *item = ensureStepItem(column, row))
        item->setText(text);
}

QVariant ColumnGrid::cellValue(int column, int row) const
{
    const QTableWidgetItem *item = stepItem(column, row);
    return item ? item->data(ValueRole) : QVariant();
}

void ColumnGrid::setCellValue(int column, int row, const QVariant &value)
{
    if (QTableWidgetItem *item = ensureStepItem(column, row))
        item->setData(ValueRole, value);
}

bool ColumnGrid::isCellReadOnly(int column, int row) const
{
    const QTableWidgetItem *item = stepItem(column, row);
    return item && item->data(ReadOnlyRole).toBool();
}

void ColumnGrid::setCellReadOnly(int column, int row, bool readOnly)
{
    if (QTableWidgetItem *item = ensureStepItem(column, row))
        item->setData(ReadOnlyRole, readOnly);
}

QColor ColumnGrid::cellColor(int column, int row) const
{
    const QTableWidgetItem *item = stepItem(column, row);
    if (item && item->data(Qt::BackgroundRole).isValid())
        return item->background().color();
    return palette().color(QPalette::Base);
}

void ColumnGrid::setCellColor(int column, int row, const QColor &color)
{
    if (QTableWidgetItem *item = ensureStepItem(column, row))
        item->setBackground(color);
}

CellEditorKind ColumnGrid::cellEditor(int column, int row) const
{
    if (column < 0 || column >= m_columns.size())
        return CellEditorKind::None;
    const QTableWidgetItem *item = stepItem(column, row);
    if (item && item->data(EditorRole).isValid())
        return static_cast<CellEditorKind>(item->data(EditorRole).toInt());
    return m_columns.at(column).editor;
}

void ColumnGrid::setCellEditor(int column, int row, CellEditorKind editor)
{
    QTableWidgetItem *item = ensureStepItem(column, row);
    if (!item)
        return;
    // A check box shows one of the two check texts; any other text means ticked.
    if (editor == CellEditorKind::CheckBox && item->text() != m_tickedText &&
        item->text() != m_clearText)
        item->setText(m_tickedText);
    item->setData(EditorRole, static_cast<int>(editor));
}

int ColumnGrid::comboIndex(int column, int row) const
{
    if (column < 0 || column >= m_columns.size())
        return -1;
    return int(m_columns.at(column).items.indexOf(cellText(column, row)));
}

void ColumnGrid::setComboIndex(int column, int row, int itemIndex)
{
    const QStringList items =
        column >= 0 && column < m_columns.size() ? m_columns.at(column).items : QStringList();
    if (itemIndex < 0 || itemIndex >= items.size())
        throw std::out_of_range(
            QStringLiteral("List index out of bounds (%1)").arg(itemIndex).toStdString());
    setCellText(column, row, items.at(itemIndex));
}

void ColumnGrid::setCheckTexts(const QString &ticked, const QString &clear)
{
    m_tickedText = ticked;
    m_clearText = clear;
    viewport()->update();
}

// ---- selection

void ColumnGrid::selectRows(int firstRow, int count)
{
    if (count < 1 || !isStepCell(0, firstRow))
        return;
    const int lastRow = std::min(firstRow + count - 1, rowCountWithHeader() - 1);
    selectRange(0, firstRow, columnCount() - 1, lastRow);
    if (columnCount() > 1) {
        // The current cell goes to the first column after the fixed one.
        ProgramChange change(*this);
        selectionModel()->setCurrentIndex(cellIndex(1, firstRow), QItemSelectionModel::NoUpdate);
    }
}

void ColumnGrid::selectCell(int column, int row)
{
    selectRange(column, row, column, row);
}

void ColumnGrid::selectRange(int left, int top, int right, int bottom)
{
    const QModelIndex topLeft = cellIndex(std::min(left, right), std::min(top, bottom));
    const QModelIndex bottomRight = cellIndex(std::max(left, right), std::max(top, bottom));
    if (!topLeft.isValid() || !bottomRight.isValid())
        return;
    ProgramChange change(*this);
    selectionModel()->setCurrentIndex(topLeft, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(topLeft, bottomRight),
                             QItemSelectionModel::ClearAndSelect);
}

QList<int> ColumnGrid::selectedStepRows() const
{
    QList<int> rows;
    for (const QTableWidgetSelectionRange &range : selectedRanges()) {
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            rows.append(row + 1);
    }
    if (rows.isEmpty() && currentIndex().isValid())
        rows.append(currentIndex().row() + 1);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int ColumnGrid::selectionTopRow() const
{
    const QList<int> rows = selectedStepRows();
    return rows.isEmpty() ? 0 : rows.first();
}

int ColumnGrid::currentStepRow() const
{
    return currentIndex().isValid() ? currentIndex().row() + 1 : 0;
}

// ---- events

void ColumnGrid::setSelectCellHandler(SelectCellHandler handler)
{
    m_selectCellHandler = std::move(handler);
}

void ColumnGrid::setComboChangeHandler(ComboChangeHandler handler)
{
    m_comboChangeHandler = std::move(handler);
}

void ColumnGrid::setEditCellDoneHandler(EditCellDoneHandler handler)
{
    m_editCellDoneHandler = std::move(handler);
}

void ColumnGrid::setCellTextCheck(CellTextCheck check)
{
    m_cellTextCheck = std::move(check);
}

void ColumnGrid::setCellEditCheck(CellEditCheck check)
{
    m_cellEditCheck = std::move(check);
}

bool ColumnGrid::cellTakesText(int column, int row, const QString &text) const
{
    return !m_cellTextCheck || m_cellTextCheck(column, row, text);
}

void ColumnGrid::keyboardSearch(const QString &)
{
    // A key that opens no editor leaves the current cell where it is, as in a spreadsheet.
}

bool ColumnGrid::isFixedCell(const QModelIndex &index) const
{
    return index.isValid() && isColumnFixed(index.column());
}

// The first cell from `from` on, stepping by `step` columns, that is in an open column;
// acrossRows goes on into the next (or previous) rows. Invalid when there is none.
QModelIndex ColumnGrid::nearestOpenCell(const QModelIndex &from, int step, bool acrossRows) const
{
    int row = from.row();
    int column = from.column();
    while (true) {
        if (!isColumnFixed(column) && !isColumnHidden(column))
            return model()->index(row, column);
        column += step;
        if (column >= 0 && column < columnCount())
            continue;
        row += step;
        if (!acrossRows || row < 0 || row >= QTableWidget::rowCount())
            return {};
        column = step > 0 ? 0 : columnCount() - 1;
    }
}

QModelIndex ColumnGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex target = QTableWidget::moveCursor(cursorAction, modifiers);
    // Shift+Tab at the first open cell stays there, as it stops at the step numbers
    // before them; Qt would go round to the last cell.
    const QModelIndex current = currentIndex();
    if (cursorAction == MovePrevious && current.isValid() && target.isValid() &&
        (target.row() > current.row() ||
         (target.row() == current.row() && target.column() > current.column())))
        return current;
    if (!isFixedCell(target))
        return target;
    const bool leftwards =
        cursorAction == MoveLeft || cursorAction == MovePrevious || cursorAction == MoveEnd;
    const bool acrossRows = cursorAction == MoveNext || cursorAction == MovePrevious;
    QModelIndex open = nearestOpenCell(target, leftwards ? -1 : 1, acrossRows);
    // Up and down keep the column: from a fixed one (put there by code) either side will do.
    const bool vertical = cursorAction == MoveUp || cursorAction == MoveDown ||
                          cursorAction == MovePageUp || cursorAction == MovePageDown;
    if (!open.isValid() && vertical)
        open = nearestOpenCell(target, -1, false);
    return open.isValid() ? open : currentIndex();
}

void ColumnGrid::mousePressEvent(QMouseEvent *event)
{
    m_pressIgnored = isFixedCell(indexAt(event->position().toPoint()));
    if (m_pressIgnored) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void ColumnGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressIgnored) {
        event->accept();
        return;
    }
    if (!isFixedCell(indexAt(event->position().toPoint()))) {
        QTableWidget::mouseMoveEvent(event);
        return;
    }
    // Dragging over a fixed column stretches the selection; the current cell stays.
    const QPersistentModelIndex current = currentIndex();
    ProgramChange change(*this);
    QTableWidget::mouseMoveEvent(event);
    if (currentIndex() != current)
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

void ColumnGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (std::exchange(m_pressIgnored, false)) {
        event->accept();
        return;
    }
    QTableWidget::mouseReleaseEvent(event);
}

bool ColumnGrid::operatorMayEdit(int column, int row) const
{
    return isStepCell(column, row) && !isColumnFixed(column) && !m_columns.at(column).readOnly &&
           !isCellReadOnly(column, row) && (!m_cellEditCheck || m_cellEditCheck(column, row));
}

bool ColumnGrid::isCheckBoxToggle(const QModelIndex &index, const QEvent *event) const
{
    if (!event)
        return false;
    if (event->type() == QEvent::KeyPress)
        return static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Space;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        return mouse->button() == Qt::LeftButton &&
               ColumnGridDelegate::checkBoxRect(visualRect(index), this)
                   .contains(mouse->position().toPoint());
    }
    return false;
}

bool ColumnGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (!index.isValid())
        return false;
    // Qt hands on a Tab that found no cell to move to as a typed key; it types nothing.
    if (event && event->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            return false;
    }
    const int column = index.column();
    const int row = index.row() + 1;
    const CellEditorKind kind = cellEditor(column, row);
    if (kind == CellEditorKind::CheckBox) {
        if (!operatorMayEdit(column, row) || !isCheckBoxToggle(index, event))
            return false;
        setCellText(column, row,
                    cellText(column, row) == m_tickedText ? m_clearText : m_tickedText);
        // A toggle is a whole in-place edit: it ends where it begins.
        if (m_editCellDoneHandler)
            runOperatorEvent([&] { m_editCellDoneHandler(column, row); });
        return true;
    }
    if (kind == CellEditorKind::None || !operatorMayEdit(column, row))
        return false;
    if (!QTableWidget::edit(index, trigger, event))
        return false;
    // A click makes a cell current without scrolling; an editor opened on a cell partly
    // out of view would be cut.
    scrollTo(index);
    return true;
}

void ColumnGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab ends the edit where it is instead of opening the next cell's editor, so that
    // the end of an edit is always reported before the current cell moves.
    if (hint == QAbstractItemDelegate::EditNextItem ||
        hint == QAbstractItemDelegate::EditPreviousItem)
        hint = QAbstractItemDelegate::NoHint;
    // Qt may be asked to close an editor more than once, or one it already let go.
    const bool editEnds = editor && editor == m_editor;
    const QPersistentModelIndex cell = editEnds ? m_editedCell : QPersistentModelIndex();
    if (editEnds) {
        m_editor = nullptr;
        m_editedCell = QPersistentModelIndex();
    }
    QTableWidget::closeEditor(editor, hint);
    if (!cell.isValid() || !m_editCellDoneHandler)
        return;
    const int column = cell.column();
    const int row = cell.row() + 1;
    runOperatorEvent([&] { m_editCellDoneHandler(column, row); });
}

void ColumnGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableWidget::currentChanged(current, previous);
    viewport()->update(); // the current row's highlight follows
    if (m_programChanges > 0 || !current.isValid() || !m_selectCellHandler)
        return;
    const QPersistentModelIndex cameFrom(previous);
    const int column = current.column();
    const int row = current.row() + 1;
    bool canSelect = true;
    runOperatorEvent([&] { m_selectCellHandler(column, row, canSelect); });
    if (!canSelect && cameFrom.isValid()) {
        ProgramChange change(*this);
        selectionModel()->setCurrentIndex(cameFrom, QItemSelectionModel::ClearAndSelect);
    }
}

void ColumnGrid::focusInEvent(QFocusEvent *event)
{
    // Qt gives a grid without a current cell its first cell on focus; the operator did
    // not choose that cell, so it raises no select-cell event.
    ProgramChange change(*this);
    QTableWidget::focusInEvent(event);
}

void ColumnGrid::raiseComboChange(const QModelIndex &index, int itemIndex, const QString &caption)
{
    if (!index.isValid() || !m_comboChangeHandler)
        return;
    const int column = index.column();
    const int row = index.row() + 1;
    runOperatorEvent([&] { m_comboChangeHandler(column, row, itemIndex, caption); });
}

// ---- the fixed column and the column widths (FixedColumnView, ColumnWidths)

void ColumnGrid::setUpFixedColumnView()
{
    m_fixedColumnView->setItemDelegate(new ColumnGridDelegate(this));
    connect(m_fixedColumnView, &FixedColumnView::widthChanged, this, [this](int width) {
        verticalHeader()->setFixedWidth(width);
        updateGeometries();
    });
}

int ColumnGrid::fixedColumnWidth() const
{
    return m_fixedColumnView->width0();
}

void ColumnGrid::updateGeometries()
{
    QTableWidget::updateGeometries();
    showFirstColumnWhole();
    m_fixedColumnView->place();
}

void ColumnGrid::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    showFirstColumnWhole();
    // What is cut at the right edge ends in an ellipsis there, so moved pixels would
    // carry an ellipsis inside the view: it is all drawn again.
    if (dx != 0) {
        viewport()->update();
        horizontalHeader()->viewport()->update();
    }
}

// At full scroll Qt lays the last column against the right edge, which may cut the first
// column shown at its start; the first column shown always starts at the left edge
// instead, and the last ones still show whole, as the scroll range leaves room for them.
void ColumnGrid::showFirstColumnWhole()
{
    QHeaderView *header = horizontalHeader();
    const int offset = header->offset();
    header->setOffsetToSectionPosition(horizontalScrollBar()->value());
    if (header->offset() == offset)
        return;
    viewport()->update();
    updateEditorGeometries();
}

bool ColumnGrid::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Resize)
        m_widths->fit();
    return QTableWidget::viewportEvent(event);
}
