/*
 * Tests ColumnGrid as set up with the editor's step columns. Row 0 is the header, which mirrors
 * the column headers; step rows start at 1 and map to Qt's table rows from 0. init builds a fresh
 * grid for each test and data row and hooks the select, combo-change and edit-done handlers to a
 * log; cleanup requires the log to stay empty, so every operation done here by code must call no
 * handler.
 */
#include "app/grid/columngrid.h"
#include "app/stepgridcolumns.h"
#include "support/stepgridcolumns.h"

#include <QtTest>

#include <memory>
#include <stdexcept>

// What the program does to the grid by code: rows, cells, combo and check cells,
// columns and selection. None of it may raise an event.
class TestColumnGrid : public QObject
{
    Q_OBJECT

private:
    // Replaced in init and destroyed in cleanup, so no cell state carries from one test or data
    // row to the next.
    std::unique_ptr<ColumnGrid> m_grid;
    // One line per handler call, naming the event and its cell.
    QStringList m_events;

    // Steps whose SPEED cell names them, so moved rows can be recognised.
    void fillSteps(int steps)
    {
        // The count includes the header row: 3 steps need 4.
        m_grid->setRowCountWithHeader(steps + 1);
        for (int row = 1; row <= steps; ++row) {
            m_grid->setCellText(StepCol::STEP, row, QString::number(row));
            m_grid->setCellText(StepCol::SPEED, row, QStringLiteral("s%1").arg(row));
        }
    }

    QStringList speedColumn() const
    {
        QStringList texts;
        // Starts at 1 to skip the header, so a header-only grid gives an empty list.
        for (int row = 1; row < m_grid->rowCountWithHeader(); ++row)
            texts << m_grid->cellText(StepCol::SPEED, row);
        return texts;
    }

private slots:
    void init()
    {
        // No parent: the unique_ptr alone owns the widget.
        m_grid = std::make_unique<ColumnGrid>(nullptr);
        m_grid->setColumns(stepGridColumns());
        // Sets the texts a check cell holds when ticked and when clear, which the check box test
        // relies on.
        m_grid->setCheckTexts(QStringLiteral("1"), QStringLiteral("0"));
        m_events.clear();
        m_grid->setSelectCellHandler([this](int column, int row, bool &) {
            m_events << QStringLiteral("select %1,%2").arg(column).arg(row);
        });
        m_grid->setComboChangeHandler([this](int column, int row, int, const QString &) {
            m_events << QStringLiteral("combo %1,%2").arg(column).arg(row);
        });
        m_grid->setEditCellDoneHandler([this](int column, int row) {
            m_events << QStringLiteral("done %1,%2").arg(column).arg(row);
        });
    }

    void cleanup()
    {
        // Whatever a test did by code, the operator's events stayed silent.
        QCOMPARE(m_events, QStringList());
        m_grid.reset();
    }

    void headerRowAndStepRows()
    {
        // A new grid has the header and one empty step row.
        QCOMPARE(m_grid->rowCountWithHeader(), 2);
        QCOMPARE(m_grid->columnCount(), 18);
        QCOMPARE(m_grid->cellText(StepCol::STEP, 0), QStringLiteral("Step#"));
        QCOMPARE(m_grid->cellText(StepCol::CalcAvrg, 0),
                 QStringLiteral("Include into Avrg. Calc."));
        QCOMPARE(m_grid->cellText(StepCol::SPEED, 1), QString());

        m_grid->setCellText(StepCol::STEP, 1, QStringLiteral("1"));
        m_grid->setCellText(StepCol::SPEED, 1, QStringLiteral("100"));
        QCOMPARE(m_grid->cellText(StepCol::STEP, 1), QStringLiteral("1"));
        QCOMPARE(m_grid->cellText(StepCol::SPEED, 1), QStringLiteral("100"));
        // The first step is Qt's first table row, under the header.
        QCOMPARE(m_grid->QTableWidget::item(0, StepCol::SPEED)->text(), QStringLiteral("100"));

        // Writing row 0 renames both the Qt header and the column's stored header, and adds no
        // row.
        m_grid->setCellText(StepCol::SPEED, 0, QStringLiteral("Speed (1/S)"));
        QCOMPARE(m_grid->horizontalHeaderItem(StepCol::SPEED)->text(),
                 QStringLiteral("Speed (1/S)"));
        QCOMPARE(m_grid->column(StepCol::SPEED).header, QStringLiteral("Speed (1/S)"));
        QCOMPARE(m_grid->rowCountWithHeader(), 2);
    }

    void writesOutsideTheGridAreIgnored_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::newRow("row after the last") << int(StepCol::SPEED) << 3;
        QTest::newRow("far row") << int(StepCol::SPEED) << 100;
        QTest::newRow("negative row") << int(StepCol::SPEED) << -1;
        QTest::newRow("column after the last") << 18 << 1;
        QTest::newRow("negative column") << -1 << 1;
    }

    // Each setter leaves an out-of-range cell alone and each getter reports empty text and not
    // read-only, while the grid keeps its 3 rows and 18 columns and the steps keep their texts.
    void writesOutsideTheGridAreIgnored()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        fillSteps(2);
        m_grid->setCellText(column, row, QStringLiteral("x"));
        m_grid->setCellReadOnly(column, row, true);
        m_grid->setCellColor(column, row, Qt::red);
        m_grid->setCellEditor(column, row, CellEditorKind::CheckBox);
        // This call targets QCType in the tested row, so it is out of range only in the row cases;
        // in the column cases it sets a valid combo cell that speedColumn never reads.
        m_grid->setComboIndex(StepCol::QCType, row, 1);
        QCOMPARE(m_grid->cellText(column, row), QString());
        QVERIFY(!m_grid->isCellReadOnly(column, row));
        QCOMPARE(m_grid->rowCountWithHeader(), 3);
        QCOMPARE(m_grid->columnCount(), 18);
        QCOMPARE(speedColumn(), QStringList({"s1", "s2"}));
    }

    // Shrinking drops rows from the end, growing adds empty ones, and a count of 0 keeps the
    // header as if 1 were given.
    void setRowCountWithHeader_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("speeds");
        QTest::newRow("header only") << 1 << QStringList();
        QTest::newRow("one step") << 2 << QStringList({"s1"});
        QTest::newRow("unchanged") << 4 << QStringList({"s1", "s2", "s3"});
        QTest::newRow("grown") << 6 << QStringList({"s1", "s2", "s3", "", ""});
        QTest::newRow("below the header") << 0 << QStringList();
    }

    void setRowCountWithHeader()
    {
        QFETCH(int, count);
        QFETCH(QStringList, speeds);
        fillSteps(3);
        m_grid->setRowCountWithHeader(count);
        QCOMPARE(speedColumn(), speeds);
        // The header survives every count, so the row count is always the steps plus one.
        QCOMPARE(m_grid->rowCountWithHeader(), speeds.size() + 1);
        QCOMPARE(m_grid->cellText(StepCol::SPEED, 0), QStringLiteral("Speed"));
    }

    // Rows removed and then added by appendRow come back with the defaults: editable, the
    // palette's Base colour and the column's Decimal editor, not the settings of the row that
    // stood there before.
    void shrinkingAndGrowingGivesFreshRows()
    {
        fillSteps(2);
        m_grid->setCellReadOnly(StepCol::QCLow, 2, true);
        m_grid->setCellColor(StepCol::QCLow, 2, Qt::gray);
        m_grid->setCellEditor(StepCol::EndVal, 2, CellEditorKind::PositiveWholeNumber);
        m_grid->setRowCountWithHeader(1);
        m_grid->appendRow();
        m_grid->appendRow();
        QCOMPARE(m_grid->rowCountWithHeader(), 3);
        QCOMPARE(speedColumn(), QStringList({"", ""}));
        QVERIFY(!m_grid->isCellReadOnly(StepCol::QCLow, 2));
        QCOMPARE(m_grid->cellColor(StepCol::QCLow, 2), m_grid->palette().color(QPalette::Base));
        QCOMPARE(m_grid->cellEditor(StepCol::EndVal, 2), CellEditorKind::Decimal);
    }

    // An empty row is inserted before the given step row; the row after the last appends; the
    // header row and anything further leave the grid as it was. With three steps, 3 gives s1, s2,
    // empty, s3.
    void insertStepRowMovesTheRowsBelowDown_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("speeds");
        QTest::newRow("first") << 1 << QStringList({"", "s1", "s2", "s3"});
        QTest::newRow("middle") << 3 << QStringList({"s1", "s2", "", "s3"});
        QTest::newRow("after the last") << 4 << QStringList({"s1", "s2", "s3", ""});
        QTest::newRow("header row") << 0 << QStringList({"s1", "s2", "s3"});
        QTest::newRow("beyond") << 5 << QStringList({"s1", "s2", "s3"});
    }

    void insertStepRowMovesTheRowsBelowDown()
    {
        QFETCH(int, row);
        QFETCH(QStringList, speeds);
        fillSteps(3);
        m_grid->setCellReadOnly(StepCol::QCLow, 3, true);
        m_grid->insertStepRow(row);
        QCOMPARE(speedColumn(), speeds);
        // A cell's state travels with its row; the new row is open.
        const int lockedRow = int(speeds.indexOf(QStringLiteral("s3"))) + 1;
        for (int r = 1; r < m_grid->rowCountWithHeader(); ++r)
            QCOMPARE(m_grid->isCellReadOnly(StepCol::QCLow, r), r == lockedRow);
    }

    // After removal the selection and current row sit on the row that took the first removed row's
    // place, on the new last row when the removal reached the end, or on 0 when no step is left:
    // removing rows 3 and 4 of four leaves 2.
    void removeSelectedRows_data()
    {
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("speeds");
        QTest::addColumn<int>("selectedAfter");
        QTest::newRow("middle") << 2 << 1 << QStringList({"s1", "s3", "s4"}) << 2;
        QTest::newRow("last") << 4 << 1 << QStringList({"s1", "s2", "s3"}) << 3;
        QTest::newRow("first") << 1 << 1 << QStringList({"s2", "s3", "s4"}) << 1;
        QTest::newRow("range") << 2 << 2 << QStringList({"s1", "s4"}) << 2;
        QTest::newRow("range to the end") << 3 << 2 << QStringList({"s1", "s2"}) << 2;
        QTest::newRow("all") << 1 << 4 << QStringList() << 0;
    }

    void removeSelectedRows()
    {
        QFETCH(int, firstRow);
        QFETCH(int, count);
        QFETCH(QStringList, speeds);
        QFETCH(int, selectedAfter);
        fillSteps(4);
        m_grid->selectRows(firstRow, count);
        m_grid->removeSelectedRows();
        QCOMPARE(speedColumn(), speeds);
        QCOMPARE(m_grid->selectionTopRow(), selectedAfter);
        QCOMPARE(m_grid->currentStepRow(), selectedAfter);
    }

    // A grid without selection reports top row 0 and removes nothing.
    void removeWithoutSelectionRemovesNothing()
    {
        fillSteps(2);
        m_grid->removeSelectedRows();
        QCOMPARE(speedColumn(), QStringList({"s1", "s2"}));
    }

    // Clears texts in every column of the range, read-only cells included, keeps the rows, clips a
    // count past the end and leaves the header alone: rows 2 and 3 lose STEP and SPEED, row 4
    // keeps both.
    void clearRowsEmptiesTheTextsOfTheRange()
    {
        fillSteps(4);
        m_grid->setCellReadOnly(StepCol::SPEED, 2, true);
        m_grid->clearRows(2, 2);
        QCOMPARE(speedColumn(), QStringList({"s1", "", "", "s4"}));
        QCOMPARE(m_grid->cellText(StepCol::STEP, 3), QString());
        QCOMPARE(m_grid->cellText(StepCol::STEP, 4), QStringLiteral("4"));
        m_grid->clearRows(1, 10);
        QCOMPARE(speedColumn(), QStringList({"", "", "", ""}));
        QCOMPARE(m_grid->cellText(StepCol::SPEED, 0), QStringLiteral("Speed"));
    }

    // setComboIndex writes the item's caption and comboIndex maps the text back to its position in
    // the column's own list.
    void comboCellsByItemIndex_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("itemIndex");
        QTest::addColumn<QString>("caption");
        QTest::newRow("QC time") << int(StepCol::QCType) << 2 << "Time";
        QTest::newRow("QC none, last item") << int(StepCol::QCType) << 5 << "None";
        QTest::newRow("data collection first") << int(StepCol::DataCol) << 0 << "Single Point";
        QTest::newRow("end operation delta") << int(StepCol::EndOp) << 3 << QStringLiteral("Δ");
    }

    void comboCellsByItemIndex()
    {
        QFETCH(int, column);
        QFETCH(int, itemIndex);
        QFETCH(QString, caption);
        m_grid->setComboIndex(column, 1, itemIndex);
        QCOMPARE(m_grid->cellText(column, 1), caption);
        QCOMPARE(m_grid->comboIndex(column, 1), itemIndex);
    }

    void comboIndexOfATextOutsideTheListIsMinusOne()
    {
        QCOMPARE(m_grid->comboIndex(StepCol::QCType, 1), -1); // empty cell
        // The text must match exactly: time differs from Time.
        m_grid->setCellText(StepCol::QCType, 1, QStringLiteral("time"));
        QCOMPARE(m_grid->comboIndex(StepCol::QCType, 1), -1);
        // The lookup uses the cell's own column: "Temperature" is item 5 of End Condition.
        m_grid->setCellText(StepCol::EndType, 1, QStringLiteral("Temperature"));
        QCOMPARE(m_grid->comboIndex(StepCol::EndType, 1), 5);
        QCOMPARE(m_grid->comboIndex(StepCol::SPEED, 1), -1); // no list at all
    }

    // An index past the six items, -1, or any index on a column without a list throws
    // std::out_of_range naming the index, and the cell keeps its text.
    void comboIndexOutsideTheListThrows_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("itemIndex");
        QTest::newRow("past the end") << int(StepCol::QCType) << 6;
        QTest::newRow("minus one") << int(StepCol::EndType) << -1;
        QTest::newRow("column without list") << int(StepCol::SPEED) << 0;
    }

    void comboIndexOutsideTheListThrows()
    {
        QFETCH(int, column);
        QFETCH(int, itemIndex);
        m_grid->setCellText(column, 1, QStringLiteral("kept"));
        try {
            m_grid->setComboIndex(column, 1, itemIndex);
            QFAIL("no exception");
        } catch (const std::out_of_range &error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("List index out of bounds (%1)").arg(itemIndex));
        }
        QCOMPARE(m_grid->cellText(column, 1), QStringLiteral("kept"));
    }

    // Making a cell a check box turns any text other than the clear text 0 into the ticked text 1,
    // empty text included.
    void aCellMadeACheckBoxHoldsACheckText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty") << ""
                               << "1";
        QTest::newRow("other text") << "yes"
                                    << "1";
        QTest::newRow("ticked") << "1"
                                << "1";
        QTest::newRow("clear") << "0"
                               << "0";
    }

    void aCellMadeACheckBoxHoldsACheckText()
    {
        QFETCH(QString, text);
        QFETCH(QString, after);
        m_grid->setCellText(StepCol::SPEED, 1, text);
        m_grid->setCellEditor(StepCol::SPEED, 1, CellEditorKind::CheckBox);
        QCOMPARE(m_grid->cellText(StepCol::SPEED, 1), after);
        QCOMPARE(m_grid->cellEditor(StepCol::SPEED, 1), CellEditorKind::CheckBox);
    }

    // Read-only, colour and editor kind are held per cell; an untouched cell reports editable, the
    // palette's Base colour and its column's editor kind.
    void cellPropertiesBelongToTheirCell()
    {
        fillSteps(2);
        const QColor buttonFace = m_grid->palette().color(QPalette::Button);
        m_grid->setCellReadOnly(StepCol::IntTime, 1, true);
        m_grid->setCellColor(StepCol::IntTime, 1, buttonFace);
        m_grid->setCellEditor(StepCol::EndVal, 1, CellEditorKind::PositiveWholeNumber);
        QVERIFY(m_grid->isCellReadOnly(StepCol::IntTime, 1));
        QCOMPARE(m_grid->cellColor(StepCol::IntTime, 1), buttonFace);
        QCOMPARE(m_grid->cellEditor(StepCol::EndVal, 1), CellEditorKind::PositiveWholeNumber);
        // Neighbours keep the column's settings.
        QVERIFY(!m_grid->isCellReadOnly(StepCol::IntTime, 2));
        QCOMPARE(m_grid->cellColor(StepCol::IntTime, 2), m_grid->palette().color(QPalette::Base));
        QCOMPARE(m_grid->cellEditor(StepCol::EndVal, 2), CellEditorKind::Decimal);
        // Code still writes a locked cell; opening it keeps the text.
        m_grid->setCellText(StepCol::IntTime, 1, QStringLiteral("0"));
        m_grid->setCellReadOnly(StepCol::IntTime, 1, false);
        m_grid->setCellColor(StepCol::IntTime, 1, Qt::white);
        QCOMPARE(m_grid->cellText(StepCol::IntTime, 1), QStringLiteral("0"));
        QCOMPARE(m_grid->cellColor(StepCol::IntTime, 1), QColor(Qt::white));
        QVERIFY(!m_grid->isCellReadOnly(StepCol::IntTime, 1));
    }

    // Names are matched exactly, so calcavrg gives -1; maxLength and readOnly come from the column
    // setup.
    void columnsByNameAndFixedFlag()
    {
        QCOMPARE(m_grid->columnIndex(QStringLiteral("CalcAvrg")), 17);
        QCOMPARE(m_grid->columnIndex(QStringLiteral("STEP")), 0);
        QCOMPARE(m_grid->columnIndex(QStringLiteral("calcavrg")), -1);
        QCOMPARE(m_grid->column(StepCol::Temperature).maxLength, 6);
        QVERIFY(m_grid->column(StepCol::EndOp).readOnly);
        QVERIFY(!m_grid->isColumnFixed(StepCol::CalcAvrg));
        m_grid->setColumnFixed(StepCol::CalcAvrg, true);
        QVERIFY(m_grid->isColumnFixed(StepCol::CalcAvrg));
        m_grid->setColumnFixed(StepCol::CalcAvrg, false);
        QVERIFY(!m_grid->isColumnFixed(StepCol::CalcAvrg));
        // The step number column stays fixed.
        m_grid->setColumnFixed(StepCol::STEP, false);
        QVERIFY(m_grid->isColumnFixed(StepCol::STEP));
    }

    // With no selection, both the top row and the current step row are 0.
    void selectionByCode()
    {
        fillSteps(5);
        QCOMPARE(m_grid->selectionTopRow(), 0);
        QCOMPARE(m_grid->currentStepRow(), 0);

        // selectRows(first, count) selects whole rows as one range across all 18 columns, here
        // rows 2 to 4.
        m_grid->selectRows(2, 3);
        QCOMPARE(m_grid->selectionTopRow(), 2);
        QCOMPARE(m_grid->currentStepRow(), 2);
        QCOMPARE(m_grid->selectedRanges().size(), 1);
        const QTableWidgetSelectionRange rows = m_grid->selectedRanges().first();
        QCOMPARE(rows.leftColumn(), 0);
        QCOMPARE(rows.rightColumn(), 17);
        QCOMPARE(rows.rowCount(), 3);

        // selectCell selects a single cell and moves the current row and column to it.
        m_grid->selectCell(StepCol::QCHigh, 4);
        QCOMPARE(m_grid->selectionTopRow(), 4);
        QCOMPARE(m_grid->currentStepRow(), 4);
        QCOMPARE(m_grid->currentColumn(), int(StepCol::QCHigh));
        QCOMPARE(m_grid->selectedRanges().first().columnCount(), 1);

        // Corners given lower row first still give a range whose top row is the smaller one: QCLow
        // row 5 to SPEED row 3 covers rows 3 to 5 and the 15 columns from SPEED to QCLow.
        m_grid->selectRange(StepCol::QCLow, 5, StepCol::SPEED, 3);
        QCOMPARE(m_grid->selectionTopRow(), 3);
        QCOMPARE(m_grid->currentColumn(), int(StepCol::SPEED));
        QCOMPARE(m_grid->selectedRanges().first().columnCount(), 15);

        m_grid->selectCell(StepCol::SPEED, 6); // no such row: nothing changes
        QCOMPARE(m_grid->selectionTopRow(), 3);
    }
};

// The grid is a widget, so a full application object is created, unlike in the validator test.
QTEST_MAIN(TestColumnGrid)
#include "tst_columngrid.moc"
