#pragma once

#include "app/grid/celleditorkind.h"

#include <QString>
#include <QStringList>

// How one column of a ColumnGrid is defined by code.
struct GridColumn
{
    QString name;   // how the program finds the column
    QString header; // the text of the header row
    CellEditorKind editor = CellEditorKind::Text;
    QStringList items; // the list of a pick-list column; an item's position is its index
    int maxLength = 0; // longest text the operator may enter; 0 for no limit
    bool readOnly = false;
    bool fixed = false; // drawn like the header column and not editable
};
