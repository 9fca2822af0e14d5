#pragma once

#include "app/grid/celleditorkind.h"
#include "app/grid/gridcolumn.h"

#include <QColor>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableWidget>
#include <QVector>

#include <functional>

class ColumnGridDelegate;
class ColumnWidths;
class FixedColumnView;

// The step grid: named columns of text cells with in-place editors, per-cell read-only
// flags, colours and editors, and the events the editor's handlers are bound to.
//
// Numbering is the program's, not Qt's: row 0 is the header row (its cells are the
// column headers), rows 1..n are the steps and rowCountWithHeader() is n + 1; column 0 is
// the fixed column. QTableWidget's rowCount, setRowCount, insertRow and currentRow count
// without the header row; call rowCountWithHeader, setRowCountWithHeader, insertStepRow
// and currentStepRow below, whose names keep the two numberings apart. Columns are
// numbered alike, so QTableWidget's columnCount() and currentColumn() serve as they are.
//
// Fixed columns are drawn and behave like the header: the operator's moves never take
// the current cell there (keys go on to the next open column in their direction, a
// click on a fixed cell does nothing); only code may put it there.
//
// Column 0 stays in view whatever the sideways scroll: a view of that column alone stands
// in the grid's left margin, and the other columns scroll right of it, never beneath it
// (FixedColumnView). They scroll by whole columns, so none is shown cut at its start; a
// value or caption cut at the right edge ends in an ellipsis. The columns are as wide as their
// headers, the widest values they show in ordinary use and every value they hold, and share out any
// spare width of the grid; the grid scrolls sideways for the rest. A column the operator sized
// keeps its width.
//
// Events are raised only for what the operator does, each through runOperatorEvent so
// that a handler's error is shown and never crosses Qt's event dispatch. Writing cells,
// changing rows and selecting from code raise nothing.
class ColumnGrid : public QTableWidget
{
    Q_OBJECT

public:
    using SelectCellHandler = std::function<void(int column, int row, bool &canSelect)>;
    using ComboChangeHandler =
        std::function<void(int column, int row, int itemIndex, const QString &caption)>;
    using EditCellDoneHandler = std::function<void(int column, int row)>;
    // Whether a cell takes a text its editor kind allows; typing and pasting are refused
    // otherwise.
    using CellTextCheck = std::function<bool(int column, int row, const QString &text)>;
    // Whether the operator may edit a cell now, beyond its read-only flags.
    using CellEditCheck = std::function<bool(int column, int row)>;

    // Created with the header row and one step row, and no columns until setColumns().
    explicit ColumnGrid(QWidget *parent = nullptr);
    ~ColumnGrid() override;

    // Columns. Column 0 is always fixed.
    void setColumns(const QVector<GridColumn> &columns);
    GridColumn column(int column) const;
    int columnIndex(const QString &name) const; // -1 when no column has the name
    void setColumnFixed(int column, bool fixed);
    bool isColumnFixed(int column) const;

    // Rows.
    int rowCountWithHeader() const;
    void setRowCountWithHeader(int count); // at least the header row stays
    void appendRow();
    // An empty row at row (1..rowCountWithHeader()); rows from there move down.
    void insertStepRow(int row);
    void removeSelectedRows();
    void clearRows(int firstRow, int count); // empties the texts of the rows

    // Cells. Writes outside the grid are ignored; reads outside give the defaults.
    QString cellText(int column, int row) const;
    void setCellText(int column, int row, const QString &text);
    // A value kept with a step cell, out of sight: it moves and goes with its row.
    QVariant cellValue(int column, int row) const;
    void setCellValue(int column, int row, const QVariant &value);
    bool isCellReadOnly(int column, int row) const;
    void setCellReadOnly(int column, int row, bool readOnly);
    QColor cellColor(int column, int row) const; // the window colour unless set
    void setCellColor(int column, int row, const QColor &color);
    CellEditorKind cellEditor(int column, int row) const; // the cell's own, else its column's
    void setCellEditor(int column, int row, CellEditorKind editor);

    // A pick-list cell holds the caption of its item. Setting an index outside the
    // column's list throws std::out_of_range; the index of a text not in it is -1.
    int comboIndex(int column, int row) const;
    void setComboIndex(int column, int row, int itemIndex);

    // The texts of a ticked and a clear check box, for all check-box cells.
    void setCheckTexts(const QString &ticked, const QString &clear);
    QString tickedText() const { return m_tickedText; }
    QString clearText() const { return m_clearText; }

    // Selection by code; it raises no select-cell event.
    void selectRows(int firstRow, int count);
    void selectCell(int column, int row);
    void selectRange(int left, int top, int right, int bottom);
    int selectionTopRow() const; // 0 when nothing is selected
    int currentStepRow() const;  // row of the current cell; 0 when there is none

    void setSelectCellHandler(SelectCellHandler handler);
    void setComboChangeHandler(ComboChangeHandler handler);
    void setEditCellDoneHandler(EditCellDoneHandler handler);
    void setCellTextCheck(CellTextCheck check);
    void setCellEditCheck(CellEditCheck check);
    // For an owner that is going: an open editor closes unreported, not committed by the
    // focus leaving it while windows are torn down, and no handler or check runs again.
    void dropHandlersAndOpenEdit();
    bool cellTakesText(int column, int row, const QString &text) const;

    void keyboardSearch(const QString &search) override;

    // The width of column 0, which the grid itself hides.
    int fixedColumnWidth() const;

protected:
    bool viewportEvent(QEvent *event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    class ProgramChange;

    bool isStepCell(int column, int row) const;
    bool isFixedCell(const QModelIndex &index) const;
    QModelIndex nearestOpenCell(const QModelIndex &from, int step, bool acrossRows) const;
    QModelIndex cellIndex(int column, int row) const;
    QTableWidgetItem *stepItem(int column, int row) const;
    QTableWidgetItem *ensureStepItem(int column, int row);
    bool operatorMayEdit(int column, int row) const;
    bool isCheckBoxToggle(const QModelIndex &index, const QEvent *event) const;
    QList<int> selectedStepRows() const;
    void raiseComboChange(const QModelIndex &index, int itemIndex, const QString &caption);
    void setUpFixedColumnView();
    void showFirstColumnWhole();

    ColumnGridDelegate *m_delegate;
    FixedColumnView *m_fixedColumnView;
    QVector<GridColumn> m_columns;
    QString m_tickedText = QStringLiteral("1");
    QString m_clearText = QStringLiteral("0");
    int m_programChanges = 0;
    ColumnWidths *m_widths;
    QPointer<QWidget> m_editor; // the open in-place editor
    QPersistentModelIndex m_editedCell;
    bool m_pressIgnored = false; // the mouse went down on a fixed cell
    SelectCellHandler m_selectCellHandler;
    ComboChangeHandler m_comboChangeHandler;
    EditCellDoneHandler m_editCellDoneHandler;
    CellTextCheck m_cellTextCheck;
    CellEditCheck m_cellEditCheck;
};
