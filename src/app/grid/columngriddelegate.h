#pragma once

#include <QStyledItemDelegate>

class ColumnGrid;

// Draws the cells of a ColumnGrid (fixed columns like the header, check boxes, the
// current row's highlight) and makes their in-place editors.
class ColumnGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ColumnGridDelegate(ColumnGrid *grid);

    // Where a check-box cell's box is drawn and answers the mouse.
    static QRect checkBoxRect(const QRect &cellRect, const QWidget *widget);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

signals:
    // An in-place editor was made for the cell; the view shows it next.
    void editorOpened(QWidget *editor, const QModelIndex &index);
    // The operator picked an item in a pick-list editor; the cell already holds it.
    void comboItemPicked(const QModelIndex &index, int itemIndex, const QString &caption);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QWidget *makeEditor(QWidget *parent, const QModelIndex &index) const;

    ColumnGrid *m_grid;
};
