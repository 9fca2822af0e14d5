#include "support/windowfixture.h"

#include "stepgridcolumns.h"

#include "app/grid/gridheader.h"

#include "app/grid/columngriddelegate.h"
#include "app/platform/edit.h"
#include "editor/editorstate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

const QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

// Whether a cell that wide shows the text whole: the style's text rectangle for the
// cell is as wide as for a cell without bounds.
bool showsWhole(const QWidget *grid, int cellWidth, const QString &text)
{
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.font = grid->font();
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = text;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const auto textRect = [&](int width) {
        option.rect = QRect(0, 0, width, option.fontMetrics.height() * 2);
        return grid->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, grid);
    };
    return textRect(cellWidth).width() == textRect(1 << 20).width();
}

// Where the in-place drop-down of a cell that wide shows its item.
int dropDownTextRoom(const QWidget *grid, const QSize &cell)
{
    QStyleOptionComboBox option;
    option.initFrom(grid);
    option.rect = QRect(QPoint(0, 0), cell);
    return grid->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, grid)
        .width();
}

} // namespace

// The step grid of the running window, driven as the operator drives it: picking items
// in combo cells, emptying cells, typing into them and ticking check cells.
class TestStepGrid : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowFixture> m_fixture;

    ColumnGrid *grid() const { return m_fixture->grid(); }
    Tmain_form *window() const { return m_fixture->window.get(); }
    Edit *panelEndVal() const { return m_fixture->control<Edit>("EndVal"); }

    // "locked": read-only on the button face; "open": editable on white; "untouched"
    // otherwise. The text follows after a blank.
    QString cell(int column, int row) const
    {
        const bool readOnly = grid()->isCellReadOnly(column, row);
        const QColor colour = grid()->cellColor(column, row);
        QString state = QStringLiteral("untouched");
        if (readOnly && colour == buttonFace())
            state = QStringLiteral("locked");
        else if (!readOnly && colour == QColor(Qt::white))
            state = QStringLiteral("open");
        return state + u' ' + grid()->cellText(column, row);
    }

    QStringList cells(std::initializer_list<int> columns, int row) const
    {
        QStringList states;
        for (const int column : columns)
            states << cell(column, row);
        return states;
    }

    // Sets a row's combo cells and their cell states the way the panel and the reader
    // do: the cell by index, then the combo-change handler.
    void setRowModes(int row, int dataCol, int endType, int endOp, int qcType)
    {
        const bool flag = Control_Grid_change;
        Control_Grid_change = true;
        for (const auto &[column, index] : {std::pair{int(StepCol::DataCol), dataCol},
                                            {StepCol::EndType, endType},
                                            {StepCol::EndOp, endOp},
                                            {StepCol::QCType, qcType}}) {
            grid()->setComboIndex(column, row, index);
            window()->STEP_AdvColumnGridComboChange(grid(), column, row, index, QString());
        }
        Control_Grid_change = flag;
    }

    void addRow()
    {
        grid()->appendRow();
        const int row = grid()->rowCountWithHeader() - 1;
        grid()->setCellText(StepCol::STEP, row, QString::number(row));
        setRowModes(row, 3, 0, 0, 3);
        // As a filled row holds them; an empty QC limit is no number for the panel.
        grid()->setCellText(StepCol::QCLow, row, QStringLiteral("0"));
        grid()->setCellText(StepCol::QCHigh, row, QStringLiteral("0"));
    }

    void restart(QChar separator)
    {
        m_fixture.reset();
        m_fixture = std::make_unique<WindowFixture>(separator);
    }

    void startAt(int column, int row)
    {
        grid()->selectCell(column, row);
        grid()->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(grid()->hasFocus(), 1000);
    }

    bool editing() const
    {
        const auto children =
            grid()->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        return std::any_of(children.cbegin(), children.cend(),
                           [](const QWidget *child) { return child->isVisible(); });
    }

    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // Opens the cell's drop-down and clicks the item.
    void pick(int column, int row, int item)
    {
        startAt(column, row);
        press(Qt::Key_F2);
        auto *combo = qobject_cast<QComboBox *>(QApplication::focusWidget());
        QVERIFY(combo);
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), 1000);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(item, 0)).center());
        QTRY_VERIFY_WITH_TIMEOUT(!editing(), 1000);
    }

    // Replaces the cell's text with what is typed ("" empties it) and ends with Enter.
    void type(int column, int row, const QString &keys)
    {
        startAt(column, row);
        press(Qt::Key_F2);
        QTRY_VERIFY_WITH_TIMEOUT(editing(), 1000);
        press(Qt::Key_Backspace); // F2 selects the whole text
        QTest::keyClicks(QApplication::focusWidget(), keys);
        press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!editing(), 1000);
    }

    void clickCheckBox(int column, int row)
    {
        const QRect cellRect = grid()->visualRect(grid()->model()->index(row - 1, column));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          ColumnGridDelegate::checkBoxRect(cellRect, grid()).center());
    }

private slots:
    void initTestCase() { initialiseProgramUnits(); }

    void init() { m_fixture = std::make_unique<WindowFixture>(); }

    void cleanup() { m_fixture.reset(); }

    void columnsOfTheGrid_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("editor");
        QTest::addColumn<QString>("itemsOf"); // the panel list the column's items match
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("fixed");
        using K = CellEditorKind;
        struct Row
        {
            const char *name;
            const char *header;
            K editor;
            const char *itemsOf;
            int maxLength;
            bool readOnly;
            bool fixed;
        };
        static const Row rows[StepCol::count] = {
            {"STEP", "Step#", K::None, "", 0, false, true},
            {"SPEED", "Speed", K::PositiveDecimal, "", 0, false, false},
            {"Temperature", "Temperature", K::Decimal, "", 6, false, false},
            {"DataCol", "Data Collection", K::PickList, "DataCol", 0, false, false},
            {"IntTime", "Interval Time (sec)", K::PositiveWholeNumber, "", 6, false, false},
            {"CollectPointAtEnd", "Point @ end", K::CheckBox, "", 0, false, false},
            {"AvgTime", "Avrg. Time", K::PositiveWholeNumber, "", 0, false, false},
            {"Density", "Density", K::PositiveDecimal, "", 0, false, false},
            {"EndType", "End Condition", K::PickList, "EndType", 0, false, false},
            {"EndOp", "End Operation", K::PickList, "cbx_Operation", 0, true, false},
            {"EndVal", "End Cond. Value", K::Decimal, "", 0, false, false},
            {"EndTolerance", "Tolerance", K::Decimal, "", 0, false, false},
            {"MaxDrop", "Drop from Max", K::Decimal, "", 0, false, false},
            {"StablePeriod", "Stable Period", K::PositiveWholeNumber, "", 0, false, false},
            {"QCType", "QC Limits", K::PickList, "QCType", 0, false, false},
            {"QCLow", "QC Low Limit", K::Decimal, "", 0, false, false},
            {"QCHigh", "QC High Limit", K::Decimal, "", 0, false, false},
            // Only "Test Average" lets the operator tick steps into the average.
            {"CalcAvrg", "Include into Avrg. Calc.", K::CheckBox, "", 0, false, true},
        };
        for (int column = 0; column < StepCol::count; ++column) {
            const Row &row = rows[column];
            QTest::newRow(row.name)
                << column << row.name << QString::fromUtf8(row.header) << int(row.editor)
                << row.itemsOf << row.maxLength << row.readOnly << row.fixed;
        }
    }

    void columnsOfTheGrid()
    {
        QFETCH(int, column);
        QFETCH(QString, name);
        QFETCH(QString, header);
        QFETCH(int, editor);
        QFETCH(QString, itemsOf);
        QFETCH(int, maxLength);
        QFETCH(bool, readOnly);
        QFETCH(bool, fixed);
        QCOMPARE(grid()->columnCount(), int(StepCol::count));
        const GridColumn definition = grid()->column(column);
        QCOMPARE(grid()->columnIndex(name), column);
        QCOMPARE(definition.header, header);
        QCOMPARE(grid()->cellText(column, 0), header);
        QCOMPARE(int(definition.editor), editor);
        QStringList items;
        if (!itemsOf.isEmpty()) {
            auto *list = m_fixture->control<QComboBox>(itemsOf.toLatin1().constData());
            for (int index = 0; index < list->count(); ++index)
                items << list->itemText(index);
            QVERIFY(!items.isEmpty());
        }
        QCOMPARE(definition.items, items);
        QCOMPARE(definition.maxLength, maxLength);
        QCOMPARE(definition.readOnly, readOnly);
        QCOMPARE(grid()->isColumnFixed(column), fixed);
    }

    // Row 1 as the window's showing fills it from the step panel; density and end time in
    // the forms every added step gets (the panel's "0.00", the end time in seconds).
    void rowOneAfterStart_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::newRow("decimal point") << QChar(u'.');
        QTest::newRow("decimal comma") << QChar(u',');
    }

    void rowOneAfterStart()
    {
        QFETCH(QChar, separator);
        restart(separator);
        const QString zero = QStringLiteral("0") + separator + QStringLiteral("00");
        QCOMPARE(grid()->rowCountWithHeader(), 2);
        QStringList row;
        for (int column = 0; column < StepCol::count; ++column)
            row << grid()->cellText(column, 1);
        const QString unused = QStringLiteral("0") + separator + QStringLiteral("0");
        QCOMPARE(row, (QStringList{"1", zero, "---", "No Data", "0", "0", "0", zero, "Time", "=",
                                   "0", unused, unused, "0", "None", "0", "0", "0"}));
        QCOMPARE(grid()->cellEditor(StepCol::CollectPointAtEnd, 1), CellEditorKind::CheckBox);
        QCOMPARE(grid()->cellEditor(StepCol::CalcAvrg, 1), CellEditorKind::CheckBox);
        QCOMPARE(grid()->selectionTopRow(), 1);
        // QC type "None" locks the limits, as in every row added later.
        QCOMPARE(cells({StepCol::QCLow, StepCol::QCHigh}, 1),
                 (QStringList{"locked 0", "locked 0"}));
    }

    QTableView *stepNumbers() const { return m_fixture->control<QTableView>("fixedColumnView"); }

    // A cell's rectangle in the grid's own coordinates, where the step numbers stand too.
    QRect cellInGrid(int column, int row) const
    {
        const QRect cell = grid()->visualRect(grid()->model()->index(row - 1, column));
        return cell.translated(grid()->viewport()->pos());
    }

    // The step numbers stay in view whatever the sideways scroll; the columns scroll
    // right of them, so that none is ever shown beneath them, cut at its start: at the
    // first click of the scroll bar, half way and at full scroll, at the designed size
    // and maximised.
    void nothingLiesBeneathTheStepNumbers_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("windowHeight");
        QTest::newRow("designed window") << 1280 << 741;
        QTest::newRow("maximised") << 1920 << 1080;
    }
    void nothingLiesBeneathTheStepNumbers()
    {
        QFETCH(int, windowWidth);
        QFETCH(int, windowHeight);
        window()->AddStep_BtnClick(nullptr);
        window()->resize(windowWidth, windowHeight);
        settleLayouts();
        QScrollBar *sideways = grid()->horizontalScrollBar();
        QVERIFY(sideways->maximum() > 0);
        QTableView *fixed = stepNumbers();
        QVERIFY(fixed && fixed->isVisible());
        const int stepsRight = fixed->geometry().right();
        for (const int position :
             {sideways->singleStep(), sideways->maximum() / 2, sideways->maximum()}) {
            sideways->setValue(position);
            settleLayouts();
            QCOMPARE(fixed->width(), grid()->fixedColumnWidth());
            QCOMPARE(fixed->geometry().right(), stepsRight);
            QCOMPARE(fixed->viewport()->mapTo(grid(), QPoint()).y(), grid()->viewport()->y());
            const QModelIndex stepOne = fixed->model()->index(0, StepCol::STEP);
            QCOMPARE(stepOne.data().toString(), QStringLiteral("1"));
            QVERIFY(fixed->viewport()->rect().contains(fixed->visualRect(stepOne)));
            // The columns are seen right of the step numbers.
            const QRect shown = grid()->viewport()->geometry();
            QVERIFY(shown.left() > stepsRight);
            // And no column is shown cut at its start.
            for (int column = StepCol::SPEED; column < StepCol::count; ++column) {
                const QRect cell = cellInGrid(column, 1);
                if (!cell.intersected(shown).isEmpty())
                    QVERIFY2(cell.left() >= shown.left(), qPrintable(grid()->cellText(column, 0)));
            }
        }
        // A click on a step number selects nothing and scrolls nothing.
        QCOMPARE(selected_Step, 2);
        const QModelIndex stepOne = fixed->model()->index(0, StepCol::STEP);
        const QPoint onStepOne =
            fixed->viewport()->mapTo(window(), fixed->visualRect(stepOne).center());
        QTest::mouseClick(window()->windowHandle(), Qt::LeftButton, {}, onStepOne);
        QCOMPARE(selected_Step, 2);
        QCOMPARE(grid()->currentStepRow(), 2);
        QCOMPARE(sideways->value(), sideways->maximum());
    }

    // Fully scrolled and then widened, the grid shows no empty room on its right while a
    // column is scrolled out on its left.
    void aWidenedGridShowsWhatFits()
    {
        for (int step = 2; step <= 6; ++step)
            window()->AddStep_BtnClick(nullptr);
        window()->resize(1280, 741);
        settleLayouts();
        QScrollBar *sideways = grid()->horizontalScrollBar();
        sideways->setValue(sideways->maximum());
        settleLayouts();
        window()->resize(1920, 1080);
        settleLayouts();
        QHeaderView *header = grid()->horizontalHeader();
        const int first = header->logicalIndexAt(0);
        QCOMPARE(header->sectionViewportPosition(first), 0);
        if (first > StepCol::SPEED) {
            const int before = header->logicalIndex(header->visualIndex(first) - 1);
            const int lastRight = header->sectionViewportPosition(StepCol::CalcAvrg) +
                                  header->sectionSize(StepCol::CalcAvrg);
            QVERIFY2(grid()->viewport()->width() - lastRight < header->sectionSize(before),
                     qPrintable(QStringLiteral("value %1 of %2, room %3")
                                    .arg(sideways->value())
                                    .arg(sideways->maximum())
                                    .arg(grid()->viewport()->width() - lastRight)));
        }
    }

    // A value or caption cut at the grid's right edge ends in an ellipsis there: it is
    // drawn as in a column that ends at the edge, never clipped into another number.
    void whatIsCutAtTheRightEdgeEndsInAnEllipsis()
    {
        window()->resize(1280, 741);
        settleLayouts();
        QHeaderView *header = grid()->horizontalHeader();
        const int right = grid()->viewport()->width();
        int column = StepCol::SPEED;
        while (column < StepCol::count &&
               header->sectionViewportPosition(column) + header->sectionSize(column) <= right)
            ++column;
        QVERIFY(column < StepCol::count);
        const int left = header->sectionViewportPosition(column);
        QVERIFY(right - left > 20);
        grid()->setCellText(column, 1, QStringLiteral("1234567890123.45"));
        grid()->setCellEditor(column, 1, CellEditorKind::Text);
        settleLayouts();
        // Both without the last pixel, where the narrowed column draws its grid line.
        const QRect cell(left, 0, right - left - 1, grid()->rowHeight(0));
        const QRect caption(left, 0, right - left - 1, header->height());
        const QImage cutCell = grid()->viewport()->grab(cell).toImage();
        const QImage cutCaption = header->viewport()->grab(caption).toImage();
        header->resizeSection(column, right - left);
        settleLayouts();
        QCOMPARE(grid()->viewport()->grab(cell).toImage(), cutCell);
        QCOMPARE(header->viewport()->grab(caption).toImage(), cutCaption);
    }

    // "Step#" narrowed by hand ends in an ellipsis, as every other caption does, rather
    // than clipped at both ends.
    void aNarrowedStepNumberCaptionEndsInAnEllipsis()
    {
        window()->resize(1280, 741);
        settleLayouts();
        const auto *header = dynamic_cast<GridHeader *>(stepNumbers()->horizontalHeader());
        QVERIFY(header);
        QCOMPARE(header->shownCaption(0), QStringLiteral("Step#"));
        stepNumbers()->horizontalHeader()->resizeSection(0, header->sectionSize(0) / 2);
        settleLayouts();
        const QString shown = header->shownCaption(0);
        QVERIFY2(shown.startsWith(u'S') && shown.endsWith(QChar(0x2026)), qPrintable(shown));
    }

    // The edge seen right of "Step#" sizes the step numbers, scrolled or not; the grid's
    // header beside it sizes no column scrolled out of sight.
    void theStepNumbersEdgeSizesThem()
    {
        window()->resize(1280, 741);
        settleLayouts();
        QScrollBar *sideways = grid()->horizontalScrollBar();
        QHeaderView *header = grid()->horizontalHeader();
        // Scrolled by whole columns, Density first.
        sideways->setValue(StepCol::Density - 1);
        settleLayouts();
        QCOMPARE(header->sectionViewportPosition(StepCol::Density), 0);
        const auto widths = [&] {
            QList<int> all{grid()->fixedColumnWidth()};
            for (int column = StepCol::SPEED; column < StepCol::count; ++column)
                all << grid()->columnWidth(column);
            return all;
        };
        const QList<int> before = widths();
        const int stepWidth = grid()->fixedColumnWidth();
        const QPoint edge = header->mapTo(window(), QPoint(0, header->height() / 2));
        const auto drag = [&](QPoint from) {
            QTest::mousePress(window()->windowHandle(), Qt::LeftButton, {}, from);
            QTest::mouseMove(window()->windowHandle(), from + QPoint(30, 0));
            QTest::mouseRelease(window()->windowHandle(), Qt::LeftButton, {}, from + QPoint(30, 0));
            settleLayouts();
        };
        drag(edge + QPoint(1, 0)); // just right of the edge, on the grid's header
        QCOMPARE(widths(), before);
        drag(edge - QPoint(2, 0)); // just left of it, on "Step#"
        QCOMPARE(grid()->fixedColumnWidth(), stepWidth + 30);
        QList<int> wider = before;
        wider[0] += 30;
        QCOMPARE(widths(), wider);
        QCOMPARE(grid()->viewport()->x(), stepNumbers()->geometry().right() + 1);
    }

    // A cell brought into view, by code after a save check or a pick, and by the keys,
    // shows whole right of the step numbers, from either end of the scroll.
    void aCellBroughtIntoViewShowsWhole()
    {
        window()->resize(1280, 741);
        settleLayouts();
        QScrollBar *sideways = grid()->horizontalScrollBar();
        const int stepsRight = stepNumbers()->geometry().right();
        const auto whole = [&](int column) {
            const QRect cell = cellInGrid(column, 1);
            return cell.left() > stepsRight && grid()->viewport()->geometry().contains(cell);
        };
        for (const int from : {sideways->maximum(), sideways->minimum()}) {
            for (int column = StepCol::SPEED; column < StepCol::count; ++column) {
                sideways->setValue(from);
                grid()->scrollTo(grid()->model()->index(0, column));
                QVERIFY2(whole(column), qPrintable(grid()->cellText(column, 0)));
            }
        }
        grid()->selectCell(StepCol::SPEED, 1);
        grid()->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(grid()->hasFocus(), 1000);
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
            for (int move = 0; move < StepCol::count; ++move) {
                press(key);
                QVERIFY2(whole(grid()->currentColumn()),
                         qPrintable(grid()->cellText(grid()->currentColumn(), 0)));
            }
        }
    }

    // A cell partly out of view at the right edge and opened there by the mouse comes
    // out whole, so that its editor is not cut.
    void aCellOpenedAtTheEdgeComesOut()
    {
        window()->resize(1280, 741);
        settleLayouts();
        const QRect shown = grid()->viewport()->rect();
        QScrollBar *sideways = grid()->horizontalScrollBar();
        // The first scroll at which an open text cell is cut at the right edge.
        QModelIndex cut;
        for (int value = 0; value <= sideways->maximum() && !cut.isValid(); ++value) {
            sideways->setValue(value);
            settleLayouts();
            for (int column = StepCol::SPEED; column < StepCol::count; ++column) {
                const QRect cell = grid()->visualRect(grid()->model()->index(0, column));
                const CellEditorKind kind = grid()->cellEditor(column, 1);
                if (cell.left() < shown.right() - 5 && cell.right() > shown.right() &&
                    !grid()->isCellReadOnly(column, 1) && !grid()->column(column).readOnly &&
                    kind != CellEditorKind::CheckBox && kind != CellEditorKind::None)
                    cut = grid()->model()->index(0, column);
            }
        }
        QVERIFY(cut.isValid());
        const QPoint visiblePart(shown.right() - 3, grid()->visualRect(cut).center().y());
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, visiblePart);
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, visiblePart);
        QTRY_VERIFY_WITH_TIMEOUT(editing(), 1000);
        QVERIFY(shown.contains(grid()->visualRect(cut)));
    }

    // The step numbers beside a row are that row's, also with the grid scrolled down to
    // the last of 25 steps, as Add leaves it, and scrolled back up.
    void theStepNumbersFollowTheRows()
    {
        window()->resize(1280, 741);
        for (int step = 2; step <= 25; ++step)
            window()->AddStep_BtnClick(nullptr);
        settleLayouts();
        QCOMPARE(selected_Step, 25);
        QTableView *fixed = stepNumbers();
        QVERIFY(fixed);
        QScrollBar *downwards = grid()->verticalScrollBar();
        QVERIFY(downwards->maximum() > 0);
        for (const int position : {downwards->value(), downwards->minimum() + 1}) {
            downwards->setValue(position);
            settleLayouts();
            int rowsSeen = 0;
            for (int y = 0; y < grid()->viewport()->height(); y += 5) {
                const int row = grid()->rowAt(y);
                if (row < 0)
                    continue;
                const QPoint inFixed =
                    fixed->viewport()->mapFromGlobal(grid()->viewport()->mapToGlobal(QPoint(1, y)));
                QCOMPARE(fixed->rowAt(inFixed.y()), row);
                ++rowsSeen;
            }
            QVERIFY(rowsSeen > 0);
        }
    }

    // Every column shows its header and its widest value in ordinary use whole: the
    // longest item of a list, also in the cell's drop-down, and a number of six digits
    // and two decimals. A wide window's spare width goes to the columns.
    void columnsShowTheirValuesWhole_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("windowWidth");
        QTest::newRow("designed window") << QChar(u'.') << 1280;
        QTest::newRow("designed window, comma") << QChar(u',') << 1280;
        QTest::newRow("wide window") << QChar(u'.') << 2600;
    }
    void columnsShowTheirValuesWhole()
    {
        QFETCH(QChar, separator);
        QFETCH(int, windowWidth);
        restart(separator);
        window()->resize(windowWidth, 741);
        settleLayouts();
        const QFontMetrics metrics = grid()->fontMetrics();
        const QString number = QStringLiteral("999999") + separator + QStringLiteral("99");
        QStringList cut;
        for (int column = 0; column < StepCol::count; ++column) {
            const bool steps = column == StepCol::STEP;
            const QTableView *view = steps ? stepNumbers() : grid();
            // The cell the view gives the delegate, less the grid line.
            const int width = view->visualRect(view->model()->index(0, column)).width();
            const QHeaderView *header = view->horizontalHeader();
            const GridColumn definition = grid()->column(column);
            if (header->sectionSize(column) < header->sectionSizeHint(column))
                cut << definition.header;
            QStringList values = definition.items;
            if (definition.editor != CellEditorKind::PickList &&
                definition.editor != CellEditorKind::CheckBox &&
                definition.editor != CellEditorKind::None)
                values << number;
            const QSize cell(width, grid()->rowHeight(0));
            for (const QString &value : values) {
                const int advance = metrics.horizontalAdvance(value);
                if (!showsWhole(grid(), width, value) ||
                    (definition.editor == CellEditorKind::PickList &&
                     advance > dropDownTextRoom(grid(), cell)))
                    cut << definition.header + ": " + value;
            }
        }
        QCOMPARE(cut, QStringList());
        if (windowWidth > 2000) {
            QCOMPARE(grid()->horizontalScrollBar()->maximum(), 0);
            QVERIFY(grid()->horizontalHeader()->length() >= grid()->viewport()->width());
        } else {
            QVERIFY(grid()->horizontalScrollBar()->maximum() > 0);
        }
    }

    // A column the operator widened keeps its width when the window changes size; the
    // others share out the grid's width again.
    void aColumnTheOperatorSizedKeepsItsWidth()
    {
        window()->resize(2600, 741);
        settleLayouts();
        QHeaderView *header = grid()->horizontalHeader();
        const int width = grid()->columnWidth(StepCol::Density);
        const int others = grid()->columnWidth(StepCol::EndTolerance);
        const QPoint edge(header->sectionViewportPosition(StepCol::Density) + width - 1,
                          header->height() / 2);
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, edge);
        QTest::mouseMove(header->viewport(), edge + QPoint(40, 0));
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, edge + QPoint(40, 0));
        QCOMPARE(grid()->columnWidth(StepCol::Density), width + 40);

        window()->resize(2400, 741);
        settleLayouts();
        QCOMPARE(grid()->columnWidth(StepCol::Density), width + 40);
        QVERIFY(grid()->columnWidth(StepCol::EndTolerance) < others);
        QVERIFY(header->length() >= grid()->viewport()->width());
    }

    // A column widens to show the widest value it holds, as the rules let through, at
    // the designed size and maximised; one the operator sized keeps its width.
    void aColumnShowsTheValuesItHoldsWhole_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::newRow("designed window") << 1280;
        QTest::newRow("maximised") << 1920;
    }
    void aColumnShowsTheValuesItHoldsWhole()
    {
        QFETCH(int, windowWidth);
        window()->resize(windowWidth, 741);
        settleLayouts();
        const QList<std::pair<int, QString>> values{
            {StepCol::EndTolerance, QStringLiteral("499999999.99")},
            {StepCol::QCHigh, QStringLiteral("9999999999.99")},
            {StepCol::QCLow, QStringLiteral("-9999999999.99")},
        };
        const int sized = StepCol::Density;
        const int sizedWidth = grid()->columnWidth(sized) - 10;
        grid()->horizontalHeader()->resizeSection(sized, sizedWidth);
        window()->AddStep_BtnClick(nullptr);
        for (const auto &[column, text] : values)
            grid()->setCellText(column, 2, text);
        grid()->setCellText(sized, 1, QStringLiteral("1234567890.12"));
        settleLayouts();
        for (const auto &[column, text] : values) {
            const int cellWidth = grid()->visualRect(grid()->model()->index(1, column)).width();
            QVERIFY2(showsWhole(grid(), cellWidth, text), qPrintable(text));
        }
        QCOMPARE(grid()->columnWidth(sized), sizedWidth);
    }

    void dataCollectionLocksTheTimingCells_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("expected"); // interval, point at end, averaging
        const QString locked = QStringLiteral("locked 0");
        QTest::newRow("Single Point") << 0 << QStringList{locked, locked, locked};
        QTest::newRow("Single Point Averaging") << 1 << QStringList{locked, locked, "open 7"};
        QTest::newRow("Multi Point") << 2 << QStringList{"open 7", "open 1", locked};
        QTest::newRow("Multi Point Averaging") << 3 << QStringList{"open 7", "open 1", "open 7"};
        QTest::newRow("No Data") << 4 << QStringList{locked, locked, locked};
    }

    void dataCollectionLocksTheTimingCells()
    {
        QFETCH(int, item);
        QFETCH(QStringList, expected);
        pick(StepCol::DataCol, 1, 4); // everything locked first
        QCOMPARE(cells({StepCol::IntTime, StepCol::CollectPointAtEnd, StepCol::AvgTime}, 1),
                 (QStringList{"locked 0", "locked 0", "locked 0"}));
        grid()->setCellText(StepCol::IntTime, 1, QStringLiteral("7"));
        grid()->setCellText(StepCol::CollectPointAtEnd, 1, QStringLiteral("1"));
        grid()->setCellText(StepCol::AvgTime, 1, QStringLiteral("7"));

        pick(StepCol::DataCol, 1, item);
        QCOMPARE(grid()->comboIndex(StepCol::DataCol, 1), item);
        QCOMPARE(cells({StepCol::IntTime, StepCol::CollectPointAtEnd, StepCol::AvgTime}, 1),
                 expected);
    }

    void qcTypeLocksTheLimits()
    {
        grid()->setCellText(StepCol::QCLow, 1, QStringLiteral("3"));
        pick(StepCol::QCType, 1, 5);
        QCOMPARE(cells({StepCol::QCLow, StepCol::QCHigh}, 1),
                 (QStringList{"locked 0", "locked 0"}));
        pick(StepCol::QCType, 1, 3);
        QCOMPARE(grid()->cellText(StepCol::QCType, 1), QStringLiteral("Torque"));
        QCOMPARE(cells({StepCol::QCLow, StepCol::QCHigh}, 1), (QStringList{"open 0", "open 0"}));
        // An index outside the list (a panel list without selection) opens them too.
        pick(StepCol::QCType, 1, 5);
        window()->STEP_AdvColumnGridComboChange(grid(), StepCol::QCType, 1, -1, QString());
        QCOMPARE(cells({StepCol::QCLow, StepCol::QCHigh}, 1), (QStringList{"open 0", "open 0"}));
    }

    // The end operation's column is written by the program only; the panel and the reader
    // set it and call the combo-change handler.
    void endOperationLocksTheEndCells_data()
    {
        QTest::addColumn<int>("endType");
        QTest::addColumn<int>("endOp");
        QTest::addColumn<QStringList>("expected"); // value, tolerance, drop, stable period
        const QString locked = QStringLiteral("locked 0");
        const QString open = QStringLiteral("open 5");
        QTest::newRow("Time =") << 0 << 0 << QStringList{open, locked, locked, locked};
        QTest::newRow("# of Revolutions =") << 2 << 0 << QStringList{open, locked, locked, locked};
        QTest::newRow("Torque =") << 3 << 0 << QStringList{open, open, locked, locked};
        QTest::newRow("Temperature =") << 5 << 0 << QStringList{open, open, locked, locked};
        QTest::newRow("Torque >") << 3 << 1 << QStringList{open, locked, locked, locked};
        QTest::newRow("Viscosity <") << 4 << 2 << QStringList{open, locked, locked, locked};
        QTest::newRow("Torque Δ") << 3 << 3 << QStringList{locked, open, locked, open};
        QTest::newRow("Temperature ↑") << 5 << 4 << QStringList{locked, locked, open, locked};
    }

    void endOperationLocksTheEndCells()
    {
        QFETCH(int, endType);
        QFETCH(int, endOp);
        QFETCH(QStringList, expected);
        addRow();
        for (const int column :
             {StepCol::EndVal, StepCol::EndTolerance, StepCol::MaxDrop, StepCol::StablePeriod})
            grid()->setCellText(column, 2, QStringLiteral("5"));
        grid()->setComboIndex(StepCol::EndType, 2, endType);
        grid()->setComboIndex(StepCol::EndOp, 2, endOp);
        window()->STEP_AdvColumnGridComboChange(grid(), StepCol::EndOp, 2, endOp, QString());
        QCOMPARE(
            cells({StepCol::EndVal, StepCol::EndTolerance, StepCol::MaxDrop, StepCol::StablePeriod},
                  2),
            expected);
    }

    void anUnknownEndOperationChangesNothing()
    {
        grid()->setCellText(StepCol::EndVal, 1, QStringLiteral("5"));
        const QStringList before = cells({StepCol::EndVal, StepCol::EndTolerance}, 1);
        window()->STEP_AdvColumnGridComboChange(grid(), StepCol::EndOp, 1, -1, QString());
        window()->STEP_AdvColumnGridComboChange(grid(), StepCol::DataCol, 1, -1, QString());
        window()->STEP_AdvColumnGridComboChange(grid(), StepCol::EndType, 1, -1, QString());
        QCOMPARE(cells({StepCol::EndVal, StepCol::EndTolerance}, 1), before);
        QCOMPARE(grid()->cellText(StepCol::EndOp, 1), QStringLiteral("="));
    }

    // A new end condition picked in the grid is picked in the panel for its row: it starts
    // with "=" and the panel's end value, whatever operation and value the row had, and
    // the row's end cells follow it.
    void endConditionPickedInTheGrid_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("fromType");
        QTest::addColumn<int>("fromOp");
        QTest::addColumn<int>("toType");
        QTest::addColumn<QStringList>("expected"); // value, tolerance, drop, stable period
        QTest::addColumn<int>("valueEditor");
        QTest::addColumn<bool>("writeBack"); // the operator entered the panel before
        const QString locked = QStringLiteral("locked 0");
        const int decimal = int(CellEditorKind::Decimal);
        const int whole = int(CellEditorKind::PositiveWholeNumber);
        QTest::newRow("Temperature ↑ to Torque")
            << 1 << 5 << 4 << 3 << QStringList{"open 0.00", "open 0.00", locked, locked} << decimal
            << false;
        QTest::newRow("Time = to # of Points")
            << 1 << 0 << 0 << 1 << QStringList{"open 0", locked, locked, locked} << whole << false;
        QTest::newRow("Torque Δ to # of Revolutions")
            << 1 << 3 << 3 << 2 << QStringList{"open 0", locked, locked, locked} << whole << false;
        QTest::newRow("Viscosity > to Time")
            << 1 << 4 << 1 << 0 << QStringList{"open 0.00", locked, locked, locked} << decimal
            << false;
        QTest::newRow("row not bound to the panel")
            << 2 << 0 << 0 << 1 << QStringList{"open 0.00", locked, locked, locked} << whole
            << false;
        QTest::newRow("write-back on, Torque Δ to Time")
            << 1 << 3 << 3 << 0 << QStringList{"open 0", locked, locked, locked} << decimal << true;
    }

    void endConditionPickedInTheGrid()
    {
        QFETCH(int, row);
        QFETCH(int, fromType);
        QFETCH(int, fromOp);
        QFETCH(int, toType);
        QFETCH(QStringList, expected);
        QFETCH(int, valueEditor);
        QFETCH(bool, writeBack);
        addRow();
        grid()->setCellText(StepCol::EndVal, row, QStringLiteral("12"));
        setRowModes(row, 3, fromType, fromOp, 3);
        bool canSelect = true;
        window()->STEP_AdvColumnGridSelectCell(grid(), StepCol::SPEED, 1, canSelect);

        Control_Grid_change = writeBack;
        pick(StepCol::EndType, row, toType);
        QCOMPARE(selected_Step, row);
        QCOMPARE(grid()->comboIndex(StepCol::EndType, row), toType);
        QCOMPARE(grid()->cellText(StepCol::EndOp, row), QStringLiteral("="));
        QCOMPARE(
            cells({StepCol::EndVal, StepCol::EndTolerance, StepCol::MaxDrop, StepCol::StablePeriod},
                  row),
            expected);
        QCOMPARE(int(grid()->cellEditor(StepCol::EndVal, row)), valueEditor);
        QCOMPARE(m_fixture->control<QComboBox>("EndType")->currentIndex(), toType);
        QVERIFY(m_fixture->dialogs.shown.isEmpty());
    }

    // The panel and the reader set the end condition and then the operation themselves;
    // their call must not reset the operation.
    void anEndConditionSetByCodeKeepsTheOperation()
    {
        setRowModes(1, 3, 3, 3, 3);
        Control_Grid_change = true;
        grid()->setComboIndex(StepCol::EndType, 1, 5);
        window()->STEP_AdvColumnGridComboChange(grid(), StepCol::EndType, 1, 5, QString());
        QCOMPARE(grid()->cellText(StepCol::EndOp, 1), QStringLiteral("Δ"));
    }

    void emptiedCellsGetDefaults_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("endType");
        QTest::addColumn<int>("endOp");
        QTest::addColumn<QString>("text"); // "0.00" is written with the separator
        struct Row
        {
            const char *name;
            int column;
            int endType;
            int endOp;
            const char *text;
        };
        static const Row rows[] = {
            {"Speed", StepCol::SPEED, 0, 0, "0.00"},
            {"Temperature", StepCol::Temperature, 0, 0, "---"},
            {"Interval", StepCol::IntTime, 0, 0, "0.00"},
            {"Averaging", StepCol::AvgTime, 0, 0, "0.00"},
            {"Density", StepCol::Density, 0, 0, "0.00"},
            {"End value of revolutions", StepCol::EndVal, 2, 0, "1"},
            {"End value of points", StepCol::EndVal, 1, 0, "1"},
            {"End value of time", StepCol::EndVal, 0, 0, "0.00"},
            {"End value of torque", StepCol::EndVal, 3, 0, "0.00"},
            {"Tolerance", StepCol::EndTolerance, 3, 0, "0.00"},
            {"Drop from max", StepCol::MaxDrop, 5, 4, "0.00"},
            {"Stable period", StepCol::StablePeriod, 3, 3, "0.00"},
            {"QC low", StepCol::QCLow, 0, 0, "0.00"},
            {"QC high", StepCol::QCHigh, 0, 0, "0.00"},
        };
        for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
            for (const Row &row : rows) {
                QString text = QString::fromLatin1(row.text);
                if (text == QLatin1String("0.00"))
                    text.replace(u'.', separator);
                QTest::addRow("%s %c", row.name, separator.toLatin1())
                    << separator << row.column << row.endType << row.endOp << text;
            }
        }
    }

    void emptiedCellsGetDefaults()
    {
        QFETCH(QChar, separator);
        QFETCH(int, column);
        QFETCH(int, endType);
        QFETCH(int, endOp);
        QFETCH(QString, text);
        restart(separator);
        setRowModes(1, 3, endType, endOp, 3);
        grid()->setCellText(StepCol::QCHigh, 1, QStringLiteral("9")); // above an emptied low
        grid()->setCellText(column, 1, QStringLiteral("5"));
        // The panel shows the row, as once the operator is on it: the fields of its modes
        // are open, and so are their cells.
        bool canSelect = true;
        window()->STEP_AdvColumnGridSelectCell(grid(), StepCol::SPEED, 1, canSelect);

        type(column, 1, QString());
        QCOMPARE(grid()->cellText(column, 1), text);
        // The panel shows the row: an end value of points or revolutions starts at 1.
        if (endType == 1 || endType == 2)
            QCOMPARE(panelEndVal()->text(), QStringLiteral("1"));
        QVERIFY(m_fixture->dialogs.shown.isEmpty());
    }

    // A negative end value typed into the row the panel shows: a time is read as none and
    // its cell zeroed, a viscosity is refused by the panel's rule as when typed there.
    void negativeEndValue_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("endType");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("panelText");
        QTest::addColumn<int>("messages");
        QTest::newRow("time") << QChar(u'.') << 1 << 0 << "-5"
                              << "0"
                              << "0.00" << 0;
        QTest::newRow("viscosity") << QChar(u'.') << 1 << 4 << "-5"
                                   << "0.0"
                                   << "0.0" << 1;
        QTest::newRow("time under a comma") << QChar(u',') << 1 << 0 << "-1,5"
                                            << "0"
                                            << "0,00" << 0;
        QTest::newRow("torque") << QChar(u'.') << 1 << 3 << "-5"
                                << "-5"
                                << "-5" << 0;
        QTest::newRow("positive time") << QChar(u'.') << 1 << 0 << "5"
                                       << "5"
                                       << "0.00" << 0;
        QTest::newRow("row not bound to the panel") << QChar(u'.') << 2 << 0 << "-5"
                                                    << "-5"
                                                    << "7" << 0;
    }

    void negativeEndValue()
    {
        QFETCH(QChar, separator);
        QFETCH(int, row);
        QFETCH(int, endType);
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        QFETCH(QString, panelText);
        QFETCH(int, messages);
        restart(separator);
        addRow();
        setRowModes(row, 3, endType, 0, 3);
        panelEndVal()->setTextAndRunOnChange(QStringLiteral("7"));
        selected_Step = 1; // code moved the current cell: the panel stays with row 1

        type(StepCol::EndVal, row, typed);
        QCOMPARE(grid()->cellText(StepCol::EndVal, row), cell);
        QCOMPARE(panelEndVal()->text(), panelText);
        QCOMPARE(m_fixture->dialogs.shown.size(), messages);
    }

    // A lone "-" cannot be read: the panel's rule reports it in the error box once the
    // emptied cells have their defaults.
    void anUnreadableEndValueStopsAtTheErrorBox()
    {
        setRowModes(1, 3, 3, 0, 3);
        grid()->setCellText(StepCol::SPEED, 1, QString());
        grid()->setCellText(StepCol::QCHigh, 1, QString());
        type(StepCol::EndVal, 1, QStringLiteral("-"));
        QCOMPARE(grid()->cellText(StepCol::EndVal, 1), QStringLiteral("-"));
        QCOMPARE(m_fixture->dialogs.texts(RecordingDialogs::Kind::Error).size(), 1);
        QCOMPARE(grid()->cellText(StepCol::SPEED, 1), QStringLiteral("0.00"));
        QCOMPARE(grid()->cellText(StepCol::QCHigh, 1), QStringLiteral("0.00"));
        // The window goes on.
        type(StepCol::EndVal, 1, QStringLiteral("3"));
        QCOMPARE(panelEndVal()->text(), QStringLiteral("3"));
    }

    void typedCellsKeepToTheirLength_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("temperature") << int(StepCol::Temperature) << "-12.345"
                                     << "-12.34";
        QTest::newRow("interval") << int(StepCol::IntTime) << "12345678"
                                  << "123456";
        QTest::newRow("drop from max takes numbers only") << int(StepCol::MaxDrop) << "1a.5"
                                                          << "1.5";
        QTest::newRow("stable period whole seconds") << int(StepCol::StablePeriod) << "1.5"
                                                     << "15";
    }

    void typedCellsKeepToTheirLength()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        setRowModes(1, 3, 5, 4, 3); // interval and drop from max open
        if (column == StepCol::StablePeriod)
            setRowModes(1, 3, 3, 3, 3);
        type(column, 1, typed);
        QCOMPARE(grid()->cellText(column, 1), text);
    }

    void checkCellsToggle_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("dataCol");
        QTest::addColumn<QStringList>("texts"); // after the first and the second click
        QTest::newRow("point at end, multi point")
            << int(StepCol::CollectPointAtEnd) << 2 << QStringList{"1", "0"};
        QTest::newRow("point at end, locked by single point")
            << int(StepCol::CollectPointAtEnd) << 0 << QStringList{"0", "0"};
        QTest::newRow("average, fixed column")
            << int(StepCol::CalcAvrg) << 2 << QStringList{"0", "0"};
    }

    void checkCellsToggle()
    {
        QFETCH(int, column);
        QFETCH(int, dataCol);
        QFETCH(QStringList, texts);
        setRowModes(1, dataCol, 0, 0, 3);
        QStringList seen;
        clickCheckBox(column, 1);
        seen << grid()->cellText(column, 1);
        clickCheckBox(column, 1);
        seen << grid()->cellText(column, 1);
        QCOMPARE(seen, texts);
    }

    void checkCellsToggleOnceTheColumnIsFree()
    {
        grid()->setColumnFixed(StepCol::CalcAvrg, false);
        clickCheckBox(StepCol::CalcAvrg, 1);
        QCOMPARE(grid()->cellText(StepCol::CalcAvrg, 1), QStringLiteral("1"));
    }

    void stepNumbersAreRecounted()
    {
        addRow();
        addRow();
        grid()->setCellText(StepCol::STEP, 1, QStringLiteral("9"));
        grid()->setCellText(StepCol::STEP, 2, QStringLiteral("x"));
        grid()->setCellText(StepCol::STEP, 3, QString());
        window()->recountGridSteps();
        QCOMPARE(grid()->rowCountWithHeader(), 4);
        QCOMPARE(
            (QStringList{grid()->cellText(0, 1), grid()->cellText(0, 2), grid()->cellText(0, 3)}),
            (QStringList{"1", "2", "3"}));
    }

    // Rows outside the grid are left alone by the grid's handlers.
    void handlersIgnoreRowsOutsideTheGrid()
    {
        for (const int row : {0, 2, 99}) {
            for (const int column :
                 {StepCol::DataCol, StepCol::EndType, StepCol::EndOp, StepCol::QCType})
                window()->STEP_AdvColumnGridComboChange(grid(), column, row, 0, QString());
            window()->STEP_AdvColumnGridEditCellDone(grid(), StepCol::EndVal, row);
        }
        QCOMPARE(grid()->rowCountWithHeader(), 2);
        QCOMPARE(grid()->cellText(StepCol::EndVal, 0), QStringLiteral("End Cond. Value"));
        QCOMPARE(panelEndVal()->text(), QStringLiteral("0.00"));
    }

    // On the selected row the selection colour must not hide which cells are locked.
    void lockedAndOpenCellsDifferOnTheSelectedRow()
    {
        grid()->selectRows(1, 1);
        QVERIFY(grid()->isCellReadOnly(StepCol::IntTime, 1)); // "No Data" locks the interval
        QVERIFY(!grid()->isCellReadOnly(StepCol::SPEED, 1));
        const QImage shown = grid()->viewport()->grab().toImage();
        const auto background = [&](int column) {
            const QRect cell = grid()->visualRect(grid()->model()->index(0, column));
            return shown.pixelColor(cell.left() + 2, cell.top() + 2);
        };
        QVERIFY(background(StepCol::IntTime) != background(StepCol::SPEED));
    }
};

QTEST_MAIN(TestStepGrid)
#include "tst_stepgrid.moc"
