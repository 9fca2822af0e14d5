#include "app/grid/columnwidths.h"

#include "app/grid/columngrid.h"
#include "app/grid/fixedcolumnview.h"

#include "numbers/decimalseparator.h"

#include <QHeaderView>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>

#include <algorithm>

ColumnWidths::ColumnWidths(ColumnGrid *grid, FixedColumnView *fixedColumn)
    : QObject(grid), m_grid(grid), m_fixedColumn(fixedColumn)
{
    connect(fixedColumn, &FixedColumnView::widthChanged, this, [this] { noteSized(0); });
    // Column 0 of the grid itself is hidden; its width is the fixed column's.
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int) {
                if (column > 0)
                    noteSized(column);
            });
    // A value written into a column may need more width; one fitting after a run of
    // writes, such as a load, serves them all.
    m_fitSoon.setSingleShot(true);
    m_fitSoon.setInterval(0);
    connect(&m_fitSoon, &QTimer::timeout, this, &ColumnWidths::fit);
    const auto fitSoon = [this] { m_fitSoon.start(); };
    QAbstractItemModel *model = grid->model();
    connect(model, &QAbstractItemModel::dataChanged, this, fitSoon);
    connect(model, &QAbstractItemModel::rowsInserted, this, fitSoon);
    connect(model, &QAbstractItemModel::rowsRemoved, this, fitSoon);
}

void ColumnWidths::reset(int columnCount)
{
    m_sizedByOperator = QVector<bool>(columnCount, false);
}

void ColumnWidths::noteSized(int column)
{
    if (!m_fitting && column >= 0 && column < m_sizedByOperator.size())
        m_sizedByOperator[column] = true;
}

int ColumnWidths::minimumWidth(int column) const
{
    const ColumnGrid &grid = *m_grid;
    const QStyle *style = grid.style();
    const QFontMetrics metrics = grid.fontMetrics();
    // The width of a cell that shows the text whole, margins and all, as the style
    // lays a cell's text out.
    QStyleOptionViewItem cell;
    cell.initFrom(&grid);
    cell.font = grid.font();
    cell.features = QStyleOptionViewItem::HasDisplay;
    cell.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    cell.rect = QRect(0, 0, QWIDGETSIZE_MAX, 2 * metrics.height());
    const auto textWidth = [&](const QString &text) {
        cell.text = text;
        return style->subElementRect(QStyle::SE_ItemViewItemText, &cell, &grid).width();
    };
    const GridColumn definition = grid.column(column);
    int value = 0;
    switch (definition.editor) {
    case CellEditorKind::PickList: {
        // Also the drop-down of the in-place editor shows the item whole.
        int longest = 0;
        for (const QString &item : definition.items)
            longest = std::max(longest, metrics.horizontalAdvance(item));
        QStyleOptionComboBox option;
        option.initFrom(&grid);
        value = style
                    ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                       QSize(longest, metrics.height()), &grid)
                    .width();
        break;
    }
    case CellEditorKind::Decimal:
    case CellEditorKind::PositiveDecimal:
    case CellEditorKind::PositiveWholeNumber:
    case CellEditorKind::Text:
        value = textWidth(QStringLiteral("999999") + decimalSeparator() + QStringLiteral("99"));
        break;
    case CellEditorKind::CheckBox:
        value =
            textWidth(QString()) + style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &grid);
        break;
    case CellEditorKind::None:
        value = textWidth(QStringLiteral("99"));
        break;
    }
    // And every value it holds, such as the longest number a rule lets through.
    for (int row = 1; row < grid.rowCountWithHeader(); ++row) {
        if (grid.cellEditor(column, row) != CellEditorKind::CheckBox)
            value = std::max(value, textWidth(grid.cellText(column, row)));
    }
    // The view draws its grid line inside the column, beside the cell.
    const int gridLine = grid.showGrid() ? 1 : 0;
    const QHeaderView *header =
        column == 0 ? m_fixedColumn->horizontalHeader() : grid.horizontalHeader();
    return std::max(header->sectionSizeHint(column), value + gridLine);
}

void ColumnWidths::fit()
{
    const int count = int(m_sizedByOperator.size());
    // The fixed column's width moves the viewport, whose resize would fit again.
    if (count == 0 || count != m_grid->columnCount() || m_fitting)
        return;
    QVector<int> widths(count);
    int total = 0;
    for (int column = 0; column < count; ++column) {
        const int current = column == 0 ? m_fixedColumn->width0() : m_grid->columnWidth(column);
        widths[column] = m_sizedByOperator.at(column) ? current : minimumWidth(column);
        if (column > 0 && !m_grid->isColumnHidden(column))
            total += widths[column];
    }
    QVector<int> sharing;
    for (int column = 1; column < count; ++column) {
        if (!m_grid->isColumnHidden(column) && !m_sizedByOperator.at(column))
            sharing << column;
    }
    // The viewport lies right of the fixed column, whose width may change first.
    const int spare = m_grid->viewport()->width() + m_fixedColumn->width0() - widths[0] - total;
    if (spare > 0 && !sharing.isEmpty()) {
        const int share = spare / int(sharing.size());
        const int rest = spare % int(sharing.size());
        for (int i = 0; i < sharing.size(); ++i)
            widths[sharing.at(i)] += share + (i < rest ? 1 : 0);
    }
    m_fitting = true;
    m_fixedColumn->setWidth0(widths[0]);
    for (int column = 1; column < count; ++column)
        m_grid->setColumnWidth(column, widths[column]);
    m_fitting = false;
}
