// The step grid: its columns, the cell states that follow a row's combo cells, the
// defaults of emptied cells and the step numbers.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "numbers/decimalseparator.h"
#include "stepgridcolumns.h"

#include "editor/editorstate.h"
#include "numbers/stepdurations.h"
#include "rules/stepchoices.h"

#include <QApplication>

#include <iterator>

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
    ui->STEP_AdvColumnGrid->setCellTextCheck([this](int column, int row, const QString &text) {
        const std::optional<qint32> longest = longestDurationOfCell(column, row);
        return !longest || durationCellWithin(text, *longest);
    });
    ui->STEP_AdvColumnGrid->setCellEditCheck(
        [this](int column, int row) { return operatorMayEditCell(column, row); });
}

bool Tmain_form::isStepRow(int row) const
{
    return row >= 1 && row < ui->STEP_AdvColumnGrid->rowCountWithHeader();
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
    static const bool open[choiceCount<DataCollection>][3] = {
        {false, false, false}, // Single Point
        {false, false, true},  // Single Point Averaging
        {true, true, false},   // Multi Point
        {true, true, true},    // Multi Point Averaging
        {false, false, false}, // No Data
    };
    if (!isChoice<DataCollection>(itemIndex))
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
    switch (EndOperation(itemIndex)) {
    case EndOperation::Equal: {
        const auto endType =
            EndCondition(ui->STEP_AdvColumnGrid->comboIndex(StepCol::EndType, row));
        openStepCell(StepCol::EndVal, row);
        lockStepCell(StepCol::MaxDrop, row);
        lockStepCell(StepCol::StablePeriod, row);
        // Time, points and revolutions end exactly; the others within a tolerance.
        if (endType < EndCondition::Torque)
            lockStepCell(StepCol::EndTolerance, row);
        else
            openStepCell(StepCol::EndTolerance, row);
        break;
    }
    case EndOperation::Above:
    case EndOperation::Below:
        openStepCell(StepCol::EndVal, row);
        lockStepCell(StepCol::EndTolerance, row);
        lockStepCell(StepCol::MaxDrop, row);
        lockStepCell(StepCol::StablePeriod, row);
        break;
    case EndOperation::Delta:
        lockStepCell(StepCol::EndVal, row);
        openStepCell(StepCol::EndTolerance, row);
        lockStepCell(StepCol::MaxDrop, row);
        openStepCell(StepCol::StablePeriod, row);
        break;
    case EndOperation::Rise:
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
    if (QcType(itemIndex) == QcType::None) {
        lockStepCell(StepCol::QCLow, row);
        lockStepCell(StepCol::QCHigh, row);
    } else {
        openStepCell(StepCol::QCLow, row);
        openStepCell(StepCol::QCHigh, row);
    }
}

// A pick in a combo cell is made in the panel instead, on the row it was made in: the
// panel shows that row and its combo handler, writing back, does to the row all that the
// same pick in the panel does, so that panel and row cannot part.
void Tmain_form::pickInPanel(int column, int row, int itemIndex)
{
    // The bound row's panel still shows the row as it was before the pick.
    if (row != selected_Step)
        bindRow(row);
    Control_Grid_change = true;
    switch (column) {
    case StepCol::DataCol:
        DataColItemSelected(ui->DataCol, itemIndex);
        break;
    case StepCol::EndType:
        EndTypeItemSelected(ui->EndType, itemIndex);
        break;
    case StepCol::QCType:
        QCTypeItemSelected(ui->QCType, itemIndex);
        break;
    default:
        break;
    }
}

// Called for an operator's pick in the grid, with the picked caption, and directly by
// the panel's combo handlers and the reader, with an empty one. The reader calls it with
// the write-back flag off, and the panel then follows each loaded row's modes.
void Tmain_form::STEP_AdvColumnGridComboChange(QObject *Sender, int ACol, int ARow, int AItemIndex,
                                               const QString &ASelection)
{
    Q_UNUSED(Sender)
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    if (!isStepRow(ARow))
        return;
    if (!ASelection.isEmpty() && ACol != StepCol::EndOp) {
        pickInPanel(ACol, ARow, AItemIndex);
        return;
    }
    const bool panelFollows = !Control_Grid_change;
    switch (ACol) {
    case StepCol::DataCol:
        if (panelFollows)
            DataColItemSelected(ui->DataCol, AItemIndex);
        setDataCollectionCells(ARow, AItemIndex);
        break;
    case StepCol::EndType: {
        if (panelFollows)
            EndTypeItemSelected(ui->EndType, AItemIndex);
        const auto endType = EndCondition(AItemIndex);
        if (endType == EndCondition::Points || endType == EndCondition::Revolutions) {
            // Only the row bound to the panel is ever written through the panel.
            if (ARow == selected_Step)
                ui->EndVal->setTextAndRunOnChange(QStringLiteral("1"));
            grid->setCellEditor(StepCol::EndVal, ARow, CellEditorKind::PositiveWholeNumber);
        } else if (endType >= EndCondition::Time && endType <= EndCondition::Temperature) {
            grid->setCellEditor(StepCol::EndVal, ARow, CellEditorKind::Decimal);
        }
        break;
    }
    case StepCol::EndOp:
        setEndOperationCells(ARow, AItemIndex);
        break;
    case StepCol::QCType:
        if (panelFollows)
            QCTypeItemSelected(ui->QCType, AItemIndex);
        setQcLimitCells(ARow, AItemIndex);
        break;
    default:
        break;
    }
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

    const auto endType = EndCondition(grid->comboIndex(StepCol::EndType, ARow));
    const bool counted = endType == EndCondition::Points || endType == EndCondition::Revolutions;
    fillIfBlank(StepCol::EndVal, counted ? QStringLiteral("1") : zero);
    fillIfBlank(StepCol::EndTolerance, zero);
    fillIfBlank(StepCol::MaxDrop, zero);
    fillIfBlank(StepCol::StablePeriod, zero);
    fillIfBlank(StepCol::QCLow, zero);
    fillIfBlank(StepCol::QCHigh, zero);
    // A pick in a list cell was made in the panel already (pickInPanel).
    if (ARow == selected_Step && grid->cellEditor(ACol, ARow) != CellEditorKind::PickList)
        showEditedCellInPanel(ACol, ARow);
}

Tmain_form::PanelField Tmain_form::panelFieldOfCell(int column) const
{
    const auto endType = EndCondition(ui->EndType->currentIndex());
    const auto operation = EndOperation(ui->cbx_Operation->currentIndex());
    const bool endValueOperation = operation == EndOperation::Equal ||
                                   operation == EndOperation::Above ||
                                   operation == EndOperation::Below;
    const bool qcByNumber = QcType(ui->QCType->currentIndex()) != QcType::Time;
    switch (column) {
    case StepCol::SPEED:
        return {ui->Speed, &Tmain_form::SpeedChange, &Tmain_form::SpeedExit};
    case StepCol::Temperature:
        return {ui->Temperature, &Tmain_form::TemperatureChange, &Tmain_form::TemperatureExit};
    case StepCol::Density:
        return {ui->Density, &Tmain_form::DensityChange, &Tmain_form::DensityExit};
    case StepCol::EndVal:
        if (endType != EndCondition::Time && endValueOperation)
            return {ui->EndVal, &Tmain_form::EndValChange, &Tmain_form::EndValExit};
        break;
    case StepCol::EndTolerance:
        if (operation == EndOperation::Equal && endType >= EndCondition::Torque)
            return {ui->EndTolerance, &Tmain_form::EndToleranceChange,
                    &Tmain_form::EndToleranceExit};
        if (operation == EndOperation::Delta) // the end value edit holds the tolerance
            return {ui->EndVal, &Tmain_form::EndValChange, &Tmain_form::EndValExit};
        break;
    case StepCol::MaxDrop:
        if (operation == EndOperation::Rise) // the end value edit holds the drop
            return {ui->EndVal, &Tmain_form::EndValChange, &Tmain_form::EndValExit};
        break;
    case StepCol::QCLow:
        if (qcByNumber)
            return {ui->QCLow, &Tmain_form::QCLowChange, &Tmain_form::QCLowExit};
        break;
    case StepCol::QCHigh:
        if (qcByNumber)
            return {ui->QCHigh, &Tmain_form::QCHighChange, &Tmain_form::QCHighExit};
        break;
    default:
        break;
    }
    return {};
}

// A cell of the row the panel shows is read-only while the field that shows it is
// disabled: its rule cannot judge a value then (a QC limit in a kinematic unit without a
// density), and nothing may reach the row around it. The temperature is the exception:
// its cell decides the set point, so a value typed there opens the field and is judged.
bool Tmain_form::operatorMayEditCell(int column, int row) const
{
    if (row != selected_Step || column == StepCol::Temperature)
        return true;
    const Edit *field = panelFieldOfCell(column).edit;
    return !field || field->isEnabled();
}

// A value typed into a cell of the row the panel shows is in the panel when the cell is
// left, and goes through the change handler and the rule of the field that shows it, as
// if typed there and left: a refused value is told at once and its reset, like the QC
// high limit a higher low limit raises, reaches the row.
void Tmain_form::showEditedCellInPanel(int column, int row)
{
    bindRow(row);
    Control_Grid_change = true;
    const PanelField field = panelFieldOfCell(column);
    // A rule runs only for a field the operator could have left; the page itself may
    // be hidden already, when the cell was left for the yield page.
    if (!field.edit || !field.edit->isEnabled() || !field.edit->isVisibleTo(ui->AdvOfficePage1))
        return;
    (this->*field.change)(field.edit);
    (this->*field.rule)(field.edit);
}

void Tmain_form::recountGridSteps()
{
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    for (int row = 1; row < grid->rowCountWithHeader(); ++row)
        grid->setCellText(StepCol::STEP, row, QString::number(row));
}
