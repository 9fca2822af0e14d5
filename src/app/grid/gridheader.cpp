/*
 * Cuts header captions with an ellipsis, both at a narrow section's edge and at the viewport's
 * right edge. initStyleOptionForIndex measures the visible part of the section and elides the
 * caption to the style's label room within it. paintSection clips to the viewport, and
 * shownCaption reads the same option, so it returns exactly the drawn text.
 */
#include "app/grid/gridheader.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>

GridHeader::GridHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}

QString GridHeader::shownCaption(int logicalIndex) const
{
    QStyleOptionHeader option;
    initStyleOptionForIndex(&option, logicalIndex);
    return option.text;
}

void GridHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect.intersected(viewport()->rect()), logicalIndex);
}

void GridHeader::initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    const int left = sectionViewportPosition(logicalIndex);
    // A section at 700 that is 150 wide, in an 800-wide viewport, ends at 800 and gives only 100
    // pixels of room.
    const int right = std::min(left + sectionSize(logicalIndex), viewport()->width());
    QStyleOptionHeader shown = *option;
    shown.rect = QRect(left, 0, std::max(right - left, 0), height());
    const QRect textRoom = style()->subElementRect(QStyle::SE_HeaderLabel, &shown, this);
    const QString caption = model()->headerData(logicalIndex, orientation()).toString();
    option->text = option->fontMetrics.elidedText(caption, Qt::ElideRight, textRoom.width(),
                                                  Qt::TextShowMnemonic);
}
