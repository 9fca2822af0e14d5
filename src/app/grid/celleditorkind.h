#pragma once

// What the operator can type or pick when a grid cell is edited in place.
enum class CellEditorKind
{
    None,                // no in-place editing
    Decimal,             // digits, a leading minus sign and the locale's decimal separator
    PositiveDecimal,     // digits and the locale's decimal separator
    PositiveWholeNumber, // digits only
    Text,                // any text
    PickList,            // one item of the column's list
    CheckBox,            // a check box bound to the cell's text
};
