#pragma once

#include <QHeaderView>
#include <QString>

class QPainter;
class QRect;
class QStyleOptionHeader;

// A horizontal header whose caption, in a section too narrow for it or reaching past the
// view's right edge, ends in an ellipsis where it is cut, rather than clipped into a word
// it is not. The step grid and its step-number column both use it.
class GridHeader : public QHeaderView
{
public:
    explicit GridHeader(QWidget *parent);

    // The caption as the section shows it: whole, or cut with an ellipsis.
    QString shownCaption(int logicalIndex) const;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override;
};
