#pragma once

#include <QTableView>

class QHeaderView;

// Column 0 of a grid, kept in view whatever the sideways scroll: a view of that column
// alone, laid in the grid's left margin where a row header would stand, so that no
// scrolled column ever lies beneath it. The grid hides its own column 0 and keeps its
// row header, covered by this view, only to hold the margin open.
//
// The view shares the grid's model, shows the grid's rows and scrolls as the grid does.
// Its header's edge sizes the column; a press on its cells does nothing, and a wheel turn
// over them scrolls the grid.
class FixedColumnView : public QTableView
{
    Q_OBJECT

public:
    explicit FixedColumnView(QTableView *grid);

    // Shows column 0 only, once the grid has its columns.
    void showFirstColumnOnly();
    // The column's width; the grid's margin follows it.
    int width0() const;
    void setWidth0(int width);
    // Lays the view over the grid's row header and the corner above it.
    void place();

signals:
    // Emitted whenever the column's width changes, by code or by the operator.
    void widthChanged(int width);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followVerticalScroll();
    bool isHiddenHandle(const QHeaderView *header, int x) const;

    QTableView *m_grid;
    QObject *m_gridHeaderViewport;
};
