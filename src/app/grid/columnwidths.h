#pragma once

#include <QObject>
#include <QTimer>
#include <QVector>

class ColumnGrid;
class FixedColumnView;

// The widths of a ColumnGrid's columns. Each column is as wide as its header, its widest
// value in ordinary use (the longest item of a list; six digits and two decimals for a
// number) and every value it holds, measured as the style lays a cell's text out; the
// spare width of the grid is shared out among the columns after the fixed one, so that
// none is left on the right. A column the operator sized keeps its width and takes no
// share.
class ColumnWidths : public QObject
{
    Q_OBJECT

public:
    ColumnWidths(ColumnGrid *grid, FixedColumnView *fixedColumn);

    // For a new set of columns: none is sized by the operator.
    void reset(int columnCount);
    void fit();

private:
    int minimumWidth(int column) const;
    void noteSized(int column);

    ColumnGrid *m_grid;
    FixedColumnView *m_fixedColumn;
    QVector<bool> m_sizedByOperator;
    bool m_fitting = false;
    QTimer m_fitSoon;
};
