/*
 * Builds the 18 step columns in grid order. Going by the column-grid tests, each entry holds the
 * column name, header text, editor kind, pick-list items, maximum text length, read-only flag and
 * fixed flag: Temperature and IntTime allow 6 characters, End Operation is read-only and STEP is
 * fixed.
 */
#include "stepgridcolumns.h"

QVector<GridColumn> stepGridColumns()
{
    using K = CellEditorKind;
    // The order of each list is the item index the grid takes and reports: Single Point is item 0.
    const QStringList dataCol = {"Single Point", "Single Point Averaging", "Multi Point",
                                 "Multi Point Averaging", "No Data"};
    // Temperature is item 5 here, as the combo-index test expects.
    const QStringList endType = {"Time",   "# of Points", "# of Revolutions",
                                 "Torque", "Viscosity",   "Temperature"};
    const QStringList endOp = {"=", ">", "<", QStringLiteral("Δ"), QStringLiteral("↑")};
    // Time is item 2 and None item 5, the last of six.
    const QStringList qcType = {"Shear Stress", "Temperature", "Time",
                                "Torque",       "Viscosity",   "None"};
    return {
        {"STEP", "Step#", K::None, {}, 0, false, true},
        {"SPEED", "Speed", K::PositiveDecimal, {}, 0, false, false},
        {"Temperature", "Temperature", K::Decimal, {}, 6, false, false},
        {"DataCol", "Data Collection", K::PickList, dataCol, 0, false, false},
        {"IntTime", "Interval Time (sec)", K::PositiveWholeNumber, {}, 6, false, false},
        {"CollectPointAtEnd", "Point @ end", K::CheckBox, {}, 0, false, false},
        {"AvgTime", "Avrg. Time", K::PositiveWholeNumber, {}, 0, false, false},
        {"Density", "Density", K::PositiveDecimal, {}, 0, false, false},
        {"EndType", "End Condition", K::PickList, endType, 0, false, false},
        {"EndOp", "End Operation", K::PickList, endOp, 0, true, false},
        {"EndVal", "End Cond. Value", K::Decimal, {}, 0, false, false},
        {"EndTolerance", "Tolerance", K::Decimal, {}, 0, false, false},
        {"MaxDrop", "Drop from Max", K::Decimal, {}, 0, false, false},
        {"StablePeriod", "Stable Period", K::PositiveWholeNumber, {}, 0, false, false},
        {"QCType", "QC Limits", K::PickList, qcType, 0, false, false},
        {"QCLow", "QC Low Limit", K::Decimal, {}, 0, false, false},
        {"QCHigh", "QC High Limit", K::Decimal, {}, 0, false, false},
        {"CalcAvrg", "Include into Avrg. Calc.", K::CheckBox, {}, 0, false, false},
    };
}
