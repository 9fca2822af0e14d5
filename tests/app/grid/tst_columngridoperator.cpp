/*
 * Drives a ColumnGrid the way an operator would, with real key presses and mouse clicks, and
 * checks what each action leaves in the cells, where the current cell ends up, and which handler
 * events it raises. Before each test, init builds a new grid with a header and three step rows,
 * installs handlers that record each event as a short string in m_events, then shows and activates
 * the window. Each test calls startAt to give the grid focus at a cell, sends input to the focused
 * widget or a viewport, then compares cell texts, the current cell and the full event list. The
 * decimal separator and the error reporter are process-wide settings, so cleanup destroys the grid
 * and restores both after every test.
 */
#include "app/grid/columngrid.h"
#include "app/platform/operatorevent.h"
#include "app/stepgridcolumns.h"
#include "numbers/conversionerror.h"
#include "numbers/decimalseparator.h"
#include "numbers/numberconversion.h"
#include "support/stepgridcolumns.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

#include <algorithm>
#include <memory>

// What the operator does in the grid: typing, picking, ticking, moving, and the events
// that reach the program's handlers.
class TestColumnGridOperator : public QObject
{
    Q_OBJECT

private:
    // Owned here and rebuilt for every test, so no state carries over from one test to the next.
    std::unique_ptr<ColumnGrid> m_grid;
    // Each handler call appends "select c,r", "combo c,r,index,caption" or "done c,r". Tests
    // compare the whole list, so both the order and the number of events matter.
    QStringList m_events;

    // The step numbers are shown by a view of their own left of the grid's viewport.
    QTableView *stepNumbers() const
    {
        // Looked up by object name on every call. cellCentre and clickCell need it only for the
        // STEP column.
        return m_grid->findChild<QTableView *>(QStringLiteral("fixedColumnView"));
    }

    // In the grid's viewport, also for a step number.
    QPoint cellCentre(int column, int row) const
    {
        // Step rows count from 1 in the grid's API and from 0 in the model, so step row 2 is model
        // row 1.
        const QModelIndex cell = m_grid->model()->index(row - 1, column);
        if (column != StepCol::STEP)
            return m_grid->visualRect(cell).center();
        // The step-number rectangle is in that view's own viewport coordinates. It is mapped
        // through global coordinates so callers always receive points in the grid viewport's
        // coordinates.
        const QWidget *steps = stepNumbers()->viewport();
        return m_grid->viewport()->mapFromGlobal(
            steps->mapToGlobal(stepNumbers()->visualRect(cell).center()));
    }

    // offset moves the click away from the cell's centre. checkBoxCellsToggle uses it to click
    // beside the box instead of on it.
    void clickCell(int column, int row, QPoint offset = {})
    {
        // Step-number cells are not inside the grid's viewport, so the click has to go to the
        // viewport that actually draws them.
        QWidget *viewport =
            column == StepCol::STEP ? stepNumbers()->viewport() : m_grid->viewport();
        // This turns cellCentre's grid-viewport point back into the target viewport's coordinates.
        // For ordinary columns the mapping leaves the point unchanged.
        const QPoint point =
            viewport->mapFromGlobal(m_grid->viewport()->mapToGlobal(cellCentre(column, row)));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, point + offset);
    }

    // Keys go where the operator's keys go: to the focused widget, which is the grid
    // until a key opens an editor, then the editor.
    static void typeText(const QString &text)
    {
        // The focused widget is read again for every character. The first key can open an editor
        // that takes focus, and the remaining keys must go to that editor. toLatin1 is sufficient
        // because every test string is ASCII.
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // An in-place editor is a visible child of the viewport while editing lasts.
    bool editing() const
    {
        // Only direct children of the viewport are checked, and a hidden child does not count.
        // After an editor closes, the test polls this until it turns false.
        const auto children =
            m_grid->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        return std::any_of(children.cbegin(), children.cend(),
                           [](const QWidget *child) { return child->isVisible(); });
    }

    void startAt(int column, int row)
    {
        // Moving the current cell from code raises no select event.
        // movingTheCurrentCellRaisesSelectCell relies on this when it expects an empty list right
        // after startAt.
        m_grid->selectCell(column, row);
        m_grid->setFocus();
        // Focus arrives through the window system, so the test waits up to one second for it
        // instead of assuming it is immediate.
        QTRY_VERIFY_WITH_TIMEOUT(m_grid->hasFocus(), 1000);
    }

private slots:
    void init()
    {
        // The separator is set before the grid is built so every test starts with '.' no matter
        // which separator the previous test used.
        setDecimalSeparator(QLatin1Char('.'));
        m_grid = std::make_unique<ColumnGrid>(nullptr);
        m_grid->setColumns(stepGridColumns());
        m_grid->setCheckTexts(QStringLiteral("1"), QStringLiteral("0"));
        // The count includes the header row, which leaves step rows 1 to 3.
        m_grid->setRowCountWithHeader(4);
        for (int row = 1; row <= 3; ++row) {
            m_grid->setCellText(StepCol::STEP, row, QString::number(row));
            m_grid->setCellText(StepCol::SPEED, row, QStringLiteral("100"));
            m_grid->setCellText(StepCol::Temperature, row, QStringLiteral("---"));
            // Item 0 of this column shows "Single Point", as pickingAComboItem checks.
            m_grid->setComboIndex(StepCol::DataCol, row, 0);
            m_grid->setCellText(StepCol::IntTime, row, QStringLiteral("0"));
            m_grid->setCellText(StepCol::CollectPointAtEnd, row, QStringLiteral("0"));
            // Only this column is given a check-box editor cell by cell. CalcAvrg behaves as a
            // check box without this call.
            m_grid->setCellEditor(StepCol::CollectPointAtEnd, row, CellEditorKind::CheckBox);
            m_grid->setComboIndex(StepCol::EndType, row, 0);
            m_grid->setComboIndex(StepCol::EndOp, row, 0);
            m_grid->setCellText(StepCol::EndVal, row, QStringLiteral("10"));
            m_grid->setCellText(StepCol::MaxDrop, row, QStringLiteral("0"));
            m_grid->setCellText(StepCol::StablePeriod, row, QStringLiteral("0"));
            m_grid->setComboIndex(StepCol::QCType, row, 5);
            m_grid->setCellText(StepCol::CalcAvrg, row, QStringLiteral("0"));
        }
        // The handlers are installed only after every cell has been filled, so filling the grid
        // raises no events. The list is still emptied before they are installed.
        m_events.clear();
        // The permission flag is left untouched, so the grid decides on its own whether a move
        // goes ahead.
        m_grid->setSelectCellHandler([this](int column, int row, bool &) {
            m_events << QStringLiteral("select %1,%2").arg(column).arg(row);
        });
        // Every argument goes into the string, so tests can check the item index and the caption
        // the grid passes along.
        m_grid->setComboChangeHandler(
            [this](int column, int row, int itemIndex, const QString &caption) {
                m_events << QStringLiteral("combo %1,%2,%3,%4")
                                .arg(column)
                                .arg(row)
                                .arg(itemIndex)
                                .arg(caption);
            });
        m_grid->setEditCellDoneHandler([this](int column, int row) {
            m_events << QStringLiteral("done %1,%2").arg(column).arg(row);
        });
        // The window has to be shown at a real size so that visualRect returns on-screen
        // rectangles for the clicks.
        m_grid->resize(1800, 300);
        m_grid->show();
        m_grid->activateWindow();
        // Key events reach QApplication::focusWidget only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(m_grid.get()));
    }

    void cleanup()
    {
        // The grid is destroyed first, and only then are the global settings it used restored.
        m_grid.reset();
        // Removes the reporter that handlerErrorsAreShownWhereTheEventEntered installs.
        setErrorReporter(nullptr);
        setDecimalSeparator(QLatin1Char('.'));
    }

    // Each row gives the separator, the column, the keys typed on step row 2, and the text left
    // after Return. The typed text replaces the cell's old value. Example: "1.2,5" under a comma
    // separator loses the '.', giving "1,25". In IntTime, "1.5x" loses '.' and 'x', giving "15".
    // "98765432" keeps only its first six characters, giving "987654". In MaxDrop, "ab-1,5" loses
    // the letters and the typed comma appears as the '.' separator, giving "-1.5".
    void typingIsKeptToTheCellEditor_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        const QChar point = QLatin1Char('.');
        const QChar comma = QLatin1Char(',');
        QTest::newRow("speed refuses letters") << point << int(StepCol::SPEED) << "12a.5"
                                               << "12.5";
        QTest::newRow("speed refuses a sign") << point << int(StepCol::SPEED) << "-7"
                                              << "7";
        QTest::newRow("speed under a comma") << comma << int(StepCol::SPEED) << "1.2,5"
                                             << "1,25";
        QTest::newRow("temperature negative") << point << int(StepCol::Temperature) << "-12.5"
                                              << "-12.5";
        QTest::newRow("temperature at most 6") << point << int(StepCol::Temperature) << "1234567"
                                               << "123456";
        QTest::newRow("temperature lone minus") << point << int(StepCol::Temperature) << "-"
                                                << "-";
        QTest::newRow("interval whole seconds") << point << int(StepCol::IntTime) << "1.5x"
                                                << "15";
        QTest::newRow("interval at most 6") << point << int(StepCol::IntTime) << "98765432"
                                            << "987654";
        QTest::newRow("drop from max is a decimal") << point << int(StepCol::MaxDrop) << "ab-1,5"
                                                    << "-1.5";
        QTest::newRow("stable period whole seconds") << point << int(StepCol::StablePeriod) << "12s"
                                                     << "12";
    }

    void typingIsKeptToTheCellEditor()
    {
        QFETCH(QChar, separator);
        QFETCH(int, column);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        // This is applied after init, so it affects only the editor opened by this test row.
        setDecimalSeparator(separator);
        startAt(column, 2);
        // The first key opens the editor on the focused grid and is also the first character
        // inside it.
        typeText(keys);
        QVERIFY(editing());
        press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!editing(), 1000);
        QCOMPARE(m_grid->cellText(column, 2), text);
        // Committing with Return raises exactly one done event, at the edited cell, and no select
        // event.
        QCOMPARE(m_events, QStringList({QStringLiteral("done %1,2").arg(column)}));
    }

    void pastingIsKeptToTheCellEditor()
    {
        // IntTime starts as "0", so the selected text that F2 shows is that "0".
        startAt(StepCol::IntTime, 1);
        press(Qt::Key_F2); // opens the editor with the text selected
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QApplication::clipboard()->setText(QStringLiteral("12ab"));
        press(Qt::Key_V, Qt::ControlModifier);
        // A paste that holds any refused character is refused as a whole, not filtered the way
        // typed keys are, so the selected "0" stays.
        QCOMPARE(editor->text(), QStringLiteral("0"));
        QApplication::clipboard()->setText(QStringLiteral("4242"));
        press(Qt::Key_V, Qt::ControlModifier);
        // A paste made only of accepted characters replaces the selection.
        QCOMPARE(editor->text(), QStringLiteral("4242"));
        QApplication::clipboard()->setText(QStringLiteral("123"));
        press(Qt::Key_V, Qt::ControlModifier); // 7 characters would pass the limit
        // After the previous paste the selection is gone. "123" would therefore be added to the
        // end of "4242", and the whole paste is refused.
        QCOMPARE(editor->text(), QStringLiteral("4242"));
        press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(m_grid->cellText(StepCol::IntTime, 1), QStringLiteral("4242"),
                                  1000);
    }

    // Step row 1 of SPEED starts as "100". Escape restores it, while Return and Tab keep the typed
    // "55".
    void endingAnEdit_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("enter commits") << int(Qt::Key_Return) << "55";
        QTest::newRow("escape cancels") << int(Qt::Key_Escape) << "100";
        QTest::newRow("tab commits and stays") << int(Qt::Key_Tab) << "55";
    }

    void endingAnEdit()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        startAt(StepCol::SPEED, 1);
        typeText(QStringLiteral("55"));
        press(Qt::Key(key));
        QTRY_VERIFY_WITH_TIMEOUT(!editing(), 1000);
        QCOMPARE(m_grid->cellText(StepCol::SPEED, 1), text);
        // Even after Tab the current cell stays at SPEED row 1.
        QCOMPARE(m_grid->currentColumn(), int(StepCol::SPEED));
        QCOMPARE(m_grid->currentStepRow(), 1);
        // Escape raises the same single done event as a commit. SPEED is column 1.
        QCOMPARE(m_events, QStringList({"done 1,1"}));
    }

    void editingEndsBeforeTheCurrentCellMoves()
    {
        startAt(StepCol::SPEED, 1);
        typeText(QStringLiteral("7"));
        // Density is column 7, as the expected select event shows.
        clickCell(StepCol::Density, 2);
        QTRY_VERIFY_WITH_TIMEOUT(!editing(), 1000);
        QCOMPARE(m_grid->cellText(StepCol::SPEED, 1), QStringLiteral("7"));
        // done comes before select: the open edit is committed before the current cell moves.
        QCOMPARE(m_events, QStringList({"done 1,1", "select 7,2"}));
    }

    // Four ways a cell can refuse edits: a column that is read-only by its definition, one cell
    // locked from code, the step-number column, and a column made fixed.
    void lockedCellsRefuseTheOperator_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("lockCell");
        QTest::addColumn<bool>("fixColumn");
        QTest::newRow("read-only column") << int(StepCol::EndOp) << false << false;
        QTest::newRow("read-only cell") << int(StepCol::SPEED) << true << false;
        QTest::newRow("step number column") << int(StepCol::STEP) << false << false;
        QTest::newRow("column made fixed") << int(StepCol::Temperature) << false << true;
    }

    void lockedCellsRefuseTheOperator()
    {
        QFETCH(int, column);
        QFETCH(bool, lockCell);
        QFETCH(bool, fixColumn);
        if (lockCell)
            m_grid->setCellReadOnly(column, 1, true);
        if (fixColumn)
            m_grid->setColumnFixed(column, true);
        const QString before = m_grid->cellText(column, 1);
        startAt(column, 1);
        typeText(QStringLiteral("1"));
        QVERIFY(!editing());
        press(Qt::Key_F2);
        QVERIFY(!editing());
        // A double-click is the third way of opening an editor, after typing and F2.
        QTest::mouseDClick(m_grid->viewport(), Qt::LeftButton, {}, cellCentre(column, 1));
        QVERIFY(!editing());
        QCOMPARE(m_grid->cellText(column, 1), before);
        QCOMPARE(m_grid->currentStepRow(), 1); // typing did not move the current cell either
        // A refused cell raises no events, neither done nor select.
        QCOMPARE(m_events, QStringList());
        // Code still writes there.
        m_grid->setCellText(column, 1, QStringLiteral("42"));
        QCOMPARE(m_grid->cellText(column, 1), QStringLiteral("42"));
        // Made editable again, the cell takes typing.
        m_grid->setCellReadOnly(column, 1, false);
        m_grid->setColumnFixed(column, false);
        // Only the fixed-column row checks afterwards that typing opens an editor again.
        if (column == StepCol::Temperature) {
            typeText(QStringLiteral("5"));
            QVERIFY(editing());
        }
    }

    // texts holds the cell text expected after each of two actions. Each cell starts at "0". A
    // working toggle gives "1" then "0". A refused one gives "0" twice.
    void checkBoxCellsToggle_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("texts"); // after the first and the second toggle
        const int point = StepCol::CollectPointAtEnd;
        const int average = StepCol::CalcAvrg;
        QTest::newRow("space") << point << "space" << QStringList({"1", "0"});
        QTest::newRow("click on the box") << point << "click" << QStringList({"1", "0"});
        // Half the column width minus 3 pixels from the centre lands near the cell's right edge,
        // away from the box.
        QTest::newRow("click beside the box") << point << "beside" << QStringList({"0", "0"});
        QTest::newRow("column of check boxes") << average << "space" << QStringList({"1", "0"});
        // The "fixed" row clicks, just as the "click" row does.
        QTest::newRow("fixed column") << average << "fixed" << QStringList({"0", "0"});
        QTest::newRow("read-only cell") << point << "read-only" << QStringList({"0", "0"});
    }

    void checkBoxCellsToggle()
    {
        QFETCH(int, column);
        QFETCH(QString, how);
        QFETCH(QStringList, texts);
        if (how == QLatin1String("fixed"))
            m_grid->setColumnFixed(column, true);
        if (how == QLatin1String("read-only"))
            m_grid->setCellReadOnly(column, 1, true);
        startAt(column, 1);
        // One pass per expected text. A check-box cell never leaves an editor open after a toggle.
        for (const QString &expected : texts) {
            if (how == QLatin1String("click") || how == QLatin1String("fixed"))
                clickCell(column, 1);
            else if (how == QLatin1String("beside"))
                clickCell(column, 1, QPoint(m_grid->columnWidth(column) / 2 - 3, 0));
            else
                press(Qt::Key_Space);
            QCOMPARE(m_grid->cellText(column, 1), expected);
            QVERIFY(!editing());
        }
        // Each toggle is an edit of its own, done as soon as made.
        const bool toggled = texts.first() != texts.last();
        const QString done = QStringLiteral("done %1,1").arg(column);
        QCOMPARE(m_events, toggled ? (QStringList{done, done}) : QStringList());
    }

    void pickingAComboItem_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("arrow key") << "key";
        QTest::newRow("drop-down list") << "list";
        // The letter opens the editor, which picks by it and closes at once.
        QTest::newRow("letter typed on the cell") << "letter";
    }

    void pickingAComboItem()
    {
        QFETCH(QString, how);
        // DataCol is column 3 and starts at item 0.
        startAt(StepCol::DataCol, 2);
        if (how == QLatin1String("letter")) {
            typeText(QStringLiteral("S"));
        } else {
            press(Qt::Key_F2);
            auto *combo = qobject_cast<QComboBox *>(QApplication::focusWidget());
            QVERIFY(combo);
            QCOMPARE(combo->currentText(), QStringLiteral("Single Point"));
            if (how == QLatin1String("key")) {
                // Down picks the next item, index 1, and the editor closes without Return.
                press(Qt::Key_Down);
            } else {
                combo->showPopup();
                QAbstractItemView *list = combo->view();
                QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), 1000);
                // Item 1 is the one after the starting item 0.
                const QRect item = list->visualRect(list->model()->index(1, 0));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(!editing(), 1000);
        QCOMPARE(m_grid->cellText(StepCol::DataCol, 2), QStringLiteral("Single Point Averaging"));
        QCOMPARE(m_grid->comboIndex(StepCol::DataCol, 2), 1);
        // The combo event, with the new index and caption, is raised before done.
        QCOMPARE(m_events, QStringList({"combo 3,2,1,Single Point Averaging", "done 3,2"}));
        m_events.clear();
        // Clicking another cell raises only a select event. This shows the combo edit ended once
        // and was not ended a second time.
        clickCell(StepCol::SPEED, 3);
        QCOMPARE(m_events, QStringList({"select 1,3"})); // the edit ended once
    }

    void onlyTheClosingEditorEndsTheEdit()
    {
        startAt(StepCol::SPEED, 1);
        press(Qt::Key_F2);
        QVERIFY(editing());
        // This editor does not belong to the grid. Qt's view ignores it and prints the warning,
        // which is expected here so it does not fail the test.
        QLineEdit stranger;
        QTest::ignoreMessage(QtWarningMsg, "QAbstractItemView::closeEditor called with an editor "
                                           "that does not belong to this view");
        emit m_grid->itemDelegate()->closeEditor(&stranger, QAbstractItemDelegate::NoHint);
        // The grid must not treat another editor's close signal as the end of its own edit, so no
        // done event is raised.
        QVERIFY(editing());
        QCOMPARE(m_events, QStringList());
        press(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!editing(), 1000);
        QCOMPARE(m_events, QStringList({"done 1,1"}));
    }

    void comboEditorWithoutAPickChangesNothing()
    {
        // "unknown" matches no item in the list. QCType is column 14.
        m_grid->setCellText(StepCol::QCType, 1, QStringLiteral("unknown"));
        startAt(StepCol::QCType, 1);
        press(Qt::Key_F2);
        QVERIFY(qobject_cast<QComboBox *>(QApplication::focusWidget()));
        press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!editing(), 1000);
        QCOMPARE(m_grid->cellText(StepCol::QCType, 1), QStringLiteral("unknown"));
        // Closing with no item picked leaves the text as it was and raises no combo event, only
        // done.
        QCOMPARE(m_events, QStringList({"done 14,1"}));
    }

    void cellEditorOfTheCellReplacesTheColumns()
    {
        // The per-cell editor applies only to step row 2. Other rows of EndVal keep the column's
        // decimal editor.
        m_grid->setCellEditor(StepCol::EndVal, 2, CellEditorKind::PositiveWholeNumber);
        startAt(StepCol::EndVal, 2);
        typeText(QStringLiteral("-2.5"));
        press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!editing(), 1000);
        // The whole-number editor refuses '-' and '.', so "-2.5" becomes "25".
        QCOMPARE(m_grid->cellText(StepCol::EndVal, 2), QStringLiteral("25"));
        startAt(StepCol::EndVal, 3); // the column's decimal editor
        typeText(QStringLiteral("-2.5"));
        press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!editing(), 1000);
        QCOMPARE(m_grid->cellText(StepCol::EndVal, 3), QStringLiteral("-2.5"));
    }

    void movingTheCurrentCellRaisesSelectCell()
    {
        startAt(StepCol::SPEED, 1);
        QCOMPARE(m_events, QStringList());
        // Trace: Down goes to (1,2), Right to (2,2), the click to (8,3), and Up to (8,2). EndType
        // is column 8.
        press(Qt::Key_Down);
        press(Qt::Key_Right);
        clickCell(StepCol::EndType, 3);
        clickCell(StepCol::EndType, 3); // the same cell again: no move
        press(Qt::Key_Up);
        // The second click on the same cell raised nothing, so there are four events for four
        // moves.
        QCOMPARE(m_events, QStringList({"select 1,2", "select 2,2", "select 8,3", "select 8,2"}));
        QCOMPARE(m_grid->currentStepRow(), 2);
        QCOMPARE(m_grid->currentColumn(), int(StepCol::EndType));
    }

    // A fixed column is like the header: the operator's keys go on past it in their
    // direction, or stay when there is no open column that way; clicks on it do nothing.
    void theCurrentCellStaysOutOfFixedColumns_data()
    {
        // -1 means that only the step numbers are fixed.
        QTest::addColumn<int>("fixed"); // a column made fixed besides the step numbers
        QTest::addColumn<int>("startColumn");
        QTest::addColumn<int>("startRow");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("column"); // where the current cell is then
        QTest::addColumn<int>("row");
        const int none = -1;
        const int average = StepCol::CalcAvrg;
        const int temperature = StepCol::Temperature;
        // CalcAvrg is column 17, the last column, so with it fixed the last open column is 16.
        const int last = StepCol::CalcAvrg - 1; // the last open column with CalcAvrg fixed
        QTest::newRow("home") << none << 5 << 2 << "home" << 1 << 2;
        QTest::newRow("ctrl+home") << none << 5 << 2 << "ctrl+home" << 1 << 1;
        QTest::newRow("end, last column fixed") << average << 5 << 2 << "end" << last << 2;
        QTest::newRow("ctrl+end, last column fixed")
            << average << 5 << 2 << "ctrl+end" << last << 3;
        // Shift+Tab on the first open column wraps to the last column of the row above. On step
        // row 1 there is no row above, so the cell stays.
        QTest::newRow("shift+tab at the first column") << none << 1 << 2 << "shift+tab" << 17 << 1;
        QTest::newRow("shift+tab at the first cell") << none << 1 << 1 << "shift+tab" << 1 << 1;
        QTest::newRow("left at the first column") << none << 1 << 2 << "left" << 1 << 2;
        // Temperature is column 2. Tab skips it and goes from column 1 to 3, and Left from 3 goes
        // back to 1.
        QTest::newRow("tab over a fixed column") << temperature << 1 << 2 << "tab" << 3 << 2;
        QTest::newRow("left over a fixed column") << temperature << 3 << 2 << "left" << 1 << 2;
        // Tab at the last open column wraps to the first open column of the next row.
        QTest::newRow("tab at the row's end") << average << last << 2 << "tab" << 1 << 3;
        QTest::newRow("click on a step number") << none << 5 << 2 << "click 0" << 5 << 2;
        QTest::newRow("click on a fixed column") << average << 5 << 2 << "click 17" << 5 << 2;
        // The drag presses at (2,2) and moves down to row 3 and then over the step numbers. The
        // current cell stops at (2,3).
        QTest::newRow("drag onto the step numbers") << none << 5 << 2 << "drag" << 2 << 3;
        QTest::newRow("down from a fixed last column")
            << average << average << 2 << "down" << last << 3;
    }
    void theCurrentCellStaysOutOfFixedColumns()
    {
        QFETCH(int, fixed);
        QFETCH(int, startColumn);
        QFETCH(int, startRow);
        QFETCH(QString, action);
        QFETCH(int, column);
        QFETCH(int, row);
        if (fixed >= 0)
            m_grid->setColumnFixed(fixed, true);
        startAt(startColumn, startRow);
        if (action == "home")
            press(Qt::Key_Home);
        else if (action == "ctrl+home")
            press(Qt::Key_Home, Qt::ControlModifier);
        else if (action == "end")
            press(Qt::Key_End);
        else if (action == "ctrl+end")
            press(Qt::Key_End, Qt::ControlModifier);
        else if (action == "shift+tab")
            press(Qt::Key_Backtab);
        else if (action == "left")
            press(Qt::Key_Left);
        else if (action == "tab")
            press(Qt::Key_Tab);
        else if (action == "down")
            press(Qt::Key_Down);
        else if (action.startsWith("click"))
            clickCell(action.section(' ', 1).toInt(), 3);
        // "drag" matches none of the branches above and is handled here on its own.
        if (action == "drag") {
            QWidget *viewport = m_grid->viewport();
            QTest::mousePress(viewport, Qt::LeftButton, {}, cellCentre(2, 2));
            QTest::mouseMove(viewport, cellCentre(2, 3));
            QTest::mouseMove(viewport, cellCentre(StepCol::STEP, 3));
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, cellCentre(StepCol::STEP, 3));
            // The press itself moved the current cell to (2,2). That event is dropped so that only
            // the final select remains to compare.
            m_events.removeOne("select 2,2");
        }
        QCOMPARE(m_grid->currentColumn(), column);
        QCOMPARE(m_grid->currentStepRow(), row);
        // A move raises exactly one select, for the final cell. No move raises none.
        const bool moved = column != startColumn || row != startRow;
        QCOMPARE(m_events, moved
                               ? QStringList({QStringLiteral("select %1,%2").arg(column).arg(row)})
                               : QStringList());
        QVERIFY(!editing());
    }

    void focusGivesAGridWithoutCurrentCellItsFirstOpenCell()
    {
        m_grid->clearFocus();
        // With no current index, giving the grid focus has to choose a cell.
        m_grid->selectionModel()->clearCurrentIndex();
        m_grid->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(m_grid->hasFocus(), 1000);
        // The step-number column is skipped, so the first open cell is SPEED on step row 1.
        // Picking it raises no select event.
        QCOMPARE(m_grid->currentColumn(), int(StepCol::SPEED));
        QCOMPARE(m_grid->currentStepRow(), 1);
        QCOMPARE(m_events, QStringList());
    }

    void aRefusedMoveKeepsTheCurrentCell()
    {
        m_grid->setSelectCellHandler([this](int column, int row, bool &canSelect) {
            m_events << QStringLiteral("select %1,%2").arg(column).arg(row);
            // Only moves into step row 3 are refused. The handler still records the attempt first.
            canSelect = row != 3;
        });
        startAt(StepCol::SPEED, 2);
        press(Qt::Key_Down);
        // The refused Down leaves the current cell on row 2, but "select 1,3" was still raised.
        QCOMPARE(m_grid->currentStepRow(), 2);
        press(Qt::Key_Up);
        QCOMPARE(m_grid->currentStepRow(), 1);
        QCOMPARE(m_events, QStringList({"select 1,3", "select 1,1"}));
    }

    void operatorSelectsARangeOfRows()
    {
        startAt(StepCol::SPEED, 1);
        // Two Shift+Down presses from row 1 extend the selection over rows 1 to 3.
        press(Qt::Key_Down, Qt::ShiftModifier);
        press(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(m_grid->selectionTopRow(), 1);
        QCOMPARE(m_grid->currentStepRow(), 3);
        m_events.clear();
        m_grid->removeSelectedRows();
        // All three step rows are removed, leaving just the header, and removal raises no handler
        // events.
        QCOMPARE(m_grid->rowCountWithHeader(), 1);
        QCOMPARE(m_events, QStringList());
    }

    void handlerErrorsAreShownWhereTheEventEntered()
    {
        QStringList shown;
        // Captures reported messages in place of the program's error display.
        setErrorReporter([&](const QString &message) { shown << message; });
        m_grid->setSelectCellHandler([](int, int row, bool &) {
            if (row == 2)
                throw ConversionError(QStringLiteral("\"x\" is not a valid number."));
        });
        m_grid->setEditCellDoneHandler([this](int column, int row) {
            if (column == StepCol::EndVal)
                textToReal(m_grid->cellText(column, row));
        });
        m_grid->setComboChangeHandler([](int, int, int, const QString &) {
            // Every combo change throws. The exception's message is what the reporter receives.
            throw std::out_of_range("List index out of bounds (-1)");
        });

        startAt(StepCol::EndVal, 1);
        press(Qt::Key_Down);
        // The select handler threw, and the current cell still moved to row 2.
        QCOMPARE(m_grid->currentStepRow(), 2);
        typeText(QStringLiteral("-"));
        press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!editing(), 1000);
        // The edit is committed before the done handler throws, so the cell keeps "-".
        QCOMPARE(m_grid->cellText(StepCol::EndVal, 2), QStringLiteral("-"));
        m_grid->selectCell(StepCol::QCType, 2);
        press(Qt::Key_F2);
        // Up picks the previous item in the open combo, which raises the combo event that throws.
        press(Qt::Key_Up);
        QTRY_VERIFY_WITH_TIMEOUT(!editing(), 1000);
        QCOMPARE(shown, QStringList({"\"x\" is not a valid number.", "\"-\" is not a valid number.",
                                     "List index out of bounds (-1)"}));
        // The grid goes on working.
        press(Qt::Key_Down);
        // All three errors were reported, and the grid still answers keys.
        QCOMPARE(m_grid->currentStepRow(), 3);
    }
};

// QTEST_MAIN builds the QApplication the widgets need. The moc include is required because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestColumnGridOperator)
#include "tst_columngridoperator.moc"
