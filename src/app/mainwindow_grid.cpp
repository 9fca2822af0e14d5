// The step grid: its columns, the cell states that follow a row's combo cells, the
// defaults of emptied cells and the step numbers.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "numbers/decimalseparator.h"
#include "stepgridcolumns.h"

#include "editor/editorstate.h"
#include "numbers/numberconversion.h"

#include <QApplication>

namespace {

QStringList itemsOf(const QComboBox *list)
{
    QStringList items;
    for (int index = 0; index < list->count(); ++index)
        items << list->itemText(index);
    return items;
}

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

} // namespace

// The combo columns take their lists from the step panel's combos, so that one item
// index means the same in panel and grid.
void Tmain_form::setUpStepGridColumns()
{
    using Kind = CellEditorKind;
    const auto column = [](const char *name, const char *header, Kind editor,
                           QStringList items = {}, int maxLength = 0) {
        GridColumn c;
        c.name = QString::fromLatin1(name);
        c.header = QString::fromUtf8(header);
        c.editor = editor;
        c.items = items;
        c.maxLength = maxLength;
        return c;
    };
    QVector<GridColumn> columns{
        column("STEP", "Step#", Kind::None),
        column("SPEED", "Speed", Kind::PositiveDecimal),
        column("Temperature", "Temperature", Kind::Decimal, {}, 6),
        column("DataCol", "Data Collection", Kind::PickList, itemsOf(ui->DataCol)),
        column("IntTime", "Interval Time (sec)", Kind::PositiveWholeNumber, {}, 6),
        column("CollectPointAtEnd", "Point @ end", Kind::CheckBox),
        column("AvgTime", "Avrg. Time", Kind::PositiveWholeNumber),
        column("Density", "Density", Kind::PositiveDecimal),
        column("EndType", "End Condition", Kind::PickList, itemsOf(ui->EndType)),
        column("EndOp", "End Operation", Kind::PickList, itemsOf(ui->cbx_Operation)),
        column("EndVal", "End Cond. Value", Kind::Decimal),
        column("EndTolerance", "Tolerance", Kind::Decimal),
        // Numbers only, so that no letter reaches a program file.
        column("MaxDrop", "Drop from Max", Kind::Decimal),
        column("StablePeriod", "Stable Period", Kind::PositiveWholeNumber),
        column("QCType", "QC Limits", Kind::PickList, itemsOf(ui->QCType)),
        column("QCLow", "QC Low Limit", Kind::Decimal),
        column("QCHigh", "QC High Limit", Kind::Decimal),
        column("CalcAvrg", "Include into Avrg. Calc.", Kind::CheckBox),
    };
    columns[StepCol::STEP].fixed = true;
    columns[StepCol::EndOp].readOnly = true;
    ui->STEP_AdvColumnGrid->setColumns(columns);
}

bool Tmain_form::isStepRow(int row) const
{
    return row >= 1 && row < ui->STEP_AdvColumnGrid->rowCount();
}

void Tmain_form::lockStepCell(int column, int row)
{
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    grid->setCellText(column, row, QStringLiteral("0"));
    grid->setCellReadOnly(column, row, true);
    grid->setCellColor(column, row, QApplication::palette().color(QPalette::Button));
}

void Tmain_form::openStepCell(int column, int row)
{
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    grid->setCellReadOnly(column, row, false);
    grid->setCellColor(column, row, Qt::white);
}

void Tmain_form::setDataCollectionCells(int row, int itemIndex)
{
    // Interval, point at end and averaging: open (true) or locked, by data collection.
    static const bool open[5][3] = {
        {false, false, false}, // Single Point
        {false, false, true},  // Single Point Averaging
        {true, true, false},   // Multi Point
        {true, true, true},    // Multi Point Averaging
        {false, false, false}, // No Data
    };
    if (itemIndex < 0 || itemIndex > 4)
        return;
    const int columns[3] = {StepCol::IntTime, StepCol::CollectPointAtEnd, StepCol::AvgTime};
    for (int k = 0; k < 3; ++k) {
        if (open[itemIndex][k])
            openStepCell(columns[k], row);
        else
            lockStepCell(columns[k], row);
    }
}

void Tmain_form::setEndOperationCells(int row, int itemIndex)
{
    switch (itemIndex) {
    case 0: { // "="
        const int endType = ui->STEP_AdvColumnGrid->comboIndex(StepCol::EndType, row);
        openStepCell(StepCol::EndVal, row);
        lockStepCell(StepCol::MaxDrop, row);
        lockStepCell(StepCol::StablePeriod, row);
        // Time, points and revolutions end exactly; the others within a tolerance.
        if (endType < 3)
            lockStepCell(StepCol::EndTolerance, row);
        else
            openStepCell(StepCol::EndTolerance, row);
        break;
    }
    case 1: // ">"
    case 2: // "<"
        openStepCell(StepCol::EndVal, row);
        lockStepCell(StepCol::EndTolerance, row);
        lockStepCell(StepCol::MaxDrop, row);
        lockStepCell(StepCol::StablePeriod, row);
        break;
    case 3: // "Δ"
        lockStepCell(StepCol::EndVal, row);
        openStepCell(StepCol::EndTolerance, row);
        lockStepCell(StepCol::MaxDrop, row);
        openStepCell(StepCol::StablePeriod, row);
        break;
    case 4: // "↑"
        lockStepCell(StepCol::EndVal, row);
        lockStepCell(StepCol::EndTolerance, row);
        openStepCell(StepCol::MaxDrop, row);
        lockStepCell(StepCol::StablePeriod, row);
        break;
    default:
        break;
    }
}

void Tmain_form::setQcLimitCells(int row, int itemIndex)
{
    if (itemIndex == 5) { // None
        lockStepCell(StepCol::QCLow, row);
        lockStepCell(StepCol::QCHigh, row);
    } else {
        openStepCell(StepCol::QCLow, row);
        openStepCell(StepCol::QCHigh, row);
    }
}

// Called for an operator's pick in the grid, with the picked caption, and directly by
// the panel's combo handlers and the reader, with an empty one. A pick in the row bound
// to the panel while the write-back flag is off is followed by the panel's mode handlers;
// any other pick rebinds the panel to the row as the pick left it, so that the panel
// never writes by a mode its row no longer has.
void Tmain_form::STEP_AdvColumnGridComboChange(QObject *Sender, int ACol, int ARow, int AItemIndex,
                                               const QString &ASelection)
{
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    if (!isStepRow(ARow))
        return;
    const bool pickedInGrid = !ASelection.isEmpty();
    const bool rebindPanel = pickedInGrid && (Control_Grid_change || ARow != selected_Step);
    const bool madeInGrid = !Control_Grid_change && !rebindPanel;
    switch (ACol) {
    case StepCol::DataCol:
        if (madeInGrid)
            DataColItemSelected(ui->DataCol, AItemIndex);
        setDataCollectionCells(ARow, AItemIndex);
        break;
    case StepCol::EndType:
        if (madeInGrid)
            EndTypeItemSelected(ui->EndType, AItemIndex);
        if (AItemIndex == 1 || AItemIndex == 2) {
            // Only the row bound to the panel is ever written through the panel.
            if (ARow == selected_Step)
                ui->EndVal->setText(QStringLiteral("1"));
            grid->setCellEditor(StepCol::EndVal, ARow, CellEditorKind::PositiveWholeNumber);
        } else if (AItemIndex == 0 || (AItemIndex >= 3 && AItemIndex <= 5)) {
            grid->setCellEditor(StepCol::EndVal, ARow, CellEditorKind::Decimal);
        }
        // A new end condition starts with "=", as on the panel; an operation the new
        // condition does not offer would be saved with the wrong end-type code.
        if (pickedInGrid && AItemIndex >= 0 && AItemIndex <= 5) {
            grid->setComboIndex(StepCol::EndOp, ARow, 0);
            STEP_AdvColumnGridComboChange(Sender, StepCol::EndOp, ARow, 0, QString());
        }
        break;
    case StepCol::EndOp:
        setEndOperationCells(ARow, AItemIndex);
        break;
    case StepCol::QCType:
        if (madeInGrid)
            QCTypeItemSelected(ui->QCType, AItemIndex);
        setQcLimitCells(ARow, AItemIndex);
        break;
    default:
        break;
    }
    if (rebindPanel)
        bindRow(ARow);
}

void Tmain_form::STEP_AdvColumnGridEditCellDone(QObject *Sender, int ACol, int ARow)
{
    Q_UNUSED(Sender)
    Q_UNUSED(ACol)
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    if (!isStepRow(ARow))
        return;
    const QString zero = zeroDecimalText();
    const auto fillIfBlank = [&](int column, const QString &text) {
        if (isBlank(grid->cellText(column, ARow)))
            grid->setCellText(column, ARow, text);
    };

    fillIfBlank(StepCol::SPEED, zero);
    fillIfBlank(StepCol::Temperature, QStringLiteral("---"));
    fillIfBlank(StepCol::IntTime, zero);
    fillIfBlank(StepCol::AvgTime, zero);
    fillIfBlank(StepCol::Density, zero);

    const int endType = grid->comboIndex(StepCol::EndType, ARow);
    const bool panelRow = ARow == selected_Step;
    if (isBlank(grid->cellText(StepCol::EndVal, ARow))) {
        if (endType == 1 || endType == 2) {
            grid->setCellText(StepCol::EndVal, ARow, QStringLiteral("1"));
            if (panelRow)
                ui->EndVal->setText(QStringLiteral("1"));
        } else {
            grid->setCellText(StepCol::EndVal, ARow, zero);
        }
    }
    // A negative time or viscosity: the panel's end value starts again from zero. The
    // cell keeps its text; the field rules and the save checks deal with it.
    if (textToReal(grid->cellText(StepCol::EndVal, ARow)) < 0 && (endType == 0 || endType == 4) &&
        panelRow)
        ui->EndVal->setText(zero);

    fillIfBlank(StepCol::EndTolerance, zero);
    fillIfBlank(StepCol::MaxDrop, zero);
    fillIfBlank(StepCol::StablePeriod, zero);
    fillIfBlank(StepCol::QCLow, zero);
    fillIfBlank(StepCol::QCHigh, zero);
}

void Tmain_form::recountGridSteps()
{
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    for (int row = 1; row < grid->rowCount(); ++row)
        grid->setCellText(StepCol::STEP, row, QString::number(row));
}
