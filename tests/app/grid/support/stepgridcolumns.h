#pragma once

#include "app/grid/gridcolumn.h"

#include <QVector>

// The editor's 18 step columns, configured as the main window configures them.
QVector<GridColumn> stepGridColumns();
