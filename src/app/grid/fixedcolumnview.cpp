#include "app/grid/fixedcolumnview.h"

#include "app/grid/gridheader.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

FixedColumnView::FixedColumnView(QTableView *grid)
    : QTableView(grid), m_grid(grid), m_gridHeaderViewport(grid->horizontalHeader()->viewport())
{
    setObjectName(QStringLiteral("fixedColumnView"));
    // "Step#" narrowed by hand ends in an ellipsis as the grid's captions do.
    setHorizontalHeader(new GridHeader(this));
    setModel(grid->model());
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(grid->verticalScrollMode());
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(grid->verticalHeader()->defaultSectionSize());
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    viewport()->installEventFilter(this);
    m_gridHeaderViewport->installEventFilter(this);
    // The corner button would select the whole grid from beneath the view.
    grid->setCornerButtonEnabled(false);

    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) {
                if (column == 0)
                    emit widthChanged(width);
            });
    connect(grid->verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int height) { setRowHeight(row, height); });
    // The grid leads: this view lays out its rows later than the grid, so a value set
    // before its range has grown is set again once it has. Nothing scrolls this view on
    // its own, as it takes no wheel turn.
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &FixedColumnView::followVerticalScroll);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &FixedColumnView::followVerticalScroll);
}

void FixedColumnView::showFirstColumnOnly()
{
    for (int column = 0; column < model()->columnCount(); ++column)
        setColumnHidden(column, column != 0);
}

int FixedColumnView::width0() const
{
    return columnWidth(0);
}

void FixedColumnView::setWidth0(int width)
{
    setColumnWidth(0, width);
}

void FixedColumnView::followVerticalScroll()
{
    verticalScrollBar()->setValue(m_grid->verticalScrollBar()->value());
}

void FixedColumnView::place()
{
    const QHeaderView *rowHeader = m_grid->verticalHeader();
    const QHeaderView *header = m_grid->horizontalHeader();
    const QWidget *gridViewport = m_grid->viewport();
    const int top = header->isVisible() ? header->y() : gridViewport->y();
    horizontalHeader()->setFixedHeight(header->isVisible() ? header->height() : 0);
    verticalHeader()->setDefaultSectionSize(rowHeader->defaultSectionSize());
    setGeometry(rowHeader->x(), top, rowHeader->width(),
                gridViewport->y() + gridViewport->height() - top);
    raise();
    followVerticalScroll();
}

// A press on the grid's header within the grip of its left end would size the column
// scrolled out of sight there: the edge seen at that place is this view's.
bool FixedColumnView::isHiddenHandle(const QHeaderView *header, int x) const
{
    const int grip = header->style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, header);
    const int column = header->logicalIndexAt(x);
    if (column < 0)
        return false;
    const int left = header->sectionViewportPosition(column);
    return left < grip && x < left + grip;
}

bool FixedColumnView::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == viewport()) {
        switch (type) {
        case QEvent::Wheel:
            QCoreApplication::sendEvent(m_grid->viewport(), event);
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return true;
        default:
            return QTableView::eventFilter(watched, event);
        }
    }
    // Only a mouse event touches the grid: the filter also sees the header's last events
    // while the grid is being destroyed, when the grid is no table view any more.
    const bool pressOrHover =
        type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
        (type == QEvent::MouseMove && static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton);
    if (pressOrHover && watched == m_gridHeaderViewport) {
        QHeaderView *header = m_grid->horizontalHeader();
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (isHiddenHandle(header, int(mouse->position().x()))) {
            header->unsetCursor();
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}
