/*
 * Acts on the viscosity page as an operator would, with mouse clicks and key presses, finding
 * controls by name through WindowFixture. Each action checks its control with QVERIFY2, which
 * fails the test and returns from that action only. act therefore checks for a failure after each
 * step. Picks from a drop-down end by handing the activation back to the window. The reading
 * methods render controls and cells as text such as "shown disabled ticked" or "locked abc", which
 * tests compare with "name=..." expectations split by listItems.
 */
#include "stepoperator.h"

#include "app/platform/combolist.h"
#include "app/platform/edit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

// The activation a drop-down asked for when it opened arrives only once it has closed (the
// window stays active while a drop-down is open), and would leave the hidden drop-down as
// the active window: the window takes the activation back.
void StepOperator::reactivate(QWidget *window)
{
    // Lets the pending activation arrive first, so the check below sees the settled state.
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    // Activation is asynchronous, so this waits up to a second for it.
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == window, 1000);
}

void StepOperator::clickCell(int row, int column, Qt::KeyboardModifiers modifiers)
{
    ColumnGrid *grid = m_fixture.grid();
    // Rows are numbered from 1 for the steps, so row 1 is model row 0.
    const QModelIndex cell = grid->model()->index(row - 1, column);
    // Scrolls first, since visualRect gives viewport coordinates and an off-screen cell cannot be
    // clicked.
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, grid->visualRect(cell).center());
}

void StepOperator::clickRow(int row, int column)
{
    clickCell(row, column, {});
}

void StepOperator::shiftClickRow(int row, int column)
{
    clickCell(row, column, Qt::ShiftModifier);
}

void StepOperator::enter(const char *name)
{
    QWidget *control = m_fixture.control(name);
    QVERIFY2(control && control->isVisible() && control->isEnabled(), name);
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    // The focus may arrive only after events are processed, so this waits up to a second.
    QTRY_VERIFY2_WITH_TIMEOUT(control->hasFocus(), name, 1000);
}

void StepOperator::type(const char *name, const QString &keys)
{
    enter(name);
    Edit *target = edit(name);
    // Ctrl+A selects the whole text so that what follows replaces it. An empty string would send
    // no keys, so Backspace empties the edit instead.
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    if (keys.isEmpty())
        QTest::keyClick(target, Qt::Key_Backspace);
    else
        QTest::keyClicks(target, keys);
}

void StepOperator::pick(const char *name, int item)
{
    ComboList *combo = list(name);
    QVERIFY2(combo && combo->isVisible() && combo->isEnabled(), name);
    // A click on the list would open the drop-down too, but Qt's drop-down then ignores
    // a click that follows within the double-click time.
    combo->setFocus();
    QTRY_VERIFY2_WITH_TIMEOUT(combo->hasFocus(), name, 1000);
    combo->showPopup();
    QAbstractItemView *items = combo->view();
    QTRY_VERIFY2_WITH_TIMEOUT(items->isVisible(), name, 1000);
    // The item is a row of the list's first column, counted from 0.
    const QModelIndex index = items->model()->index(item, 0);
    items->scrollTo(index);
    // A narrow drop-down may show less than the item's full width.
    const QRect itemRect = items->visualRect(index).intersected(items->viewport()->rect());
    QVERIFY2(!itemRect.isEmpty(), "the item is not offered");
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, itemRect.center());
    // The drop-down closes once the click has chosen an item.
    QTRY_VERIFY2_WITH_TIMEOUT(!items->isVisible(), name, 1000);
    reactivate(combo->window());
}

void StepOperator::click(const char *name)
{
    // A control that is no button gives null here, and the check below fails.
    auto *button = m_fixture.control<QAbstractButton>(name);
    QVERIFY2(button && button->isVisible() && button->isEnabled(), name);
    QPoint at = button->rect().center();
    // A check box or radio button takes clicks on its indicator and caption only.
    if (auto *box = qobject_cast<QCheckBox *>(button)) {
        QStyleOptionButton option;
        option.initFrom(box);
        // The indicator's rect comes from the style, in the button's own coordinates.
        at = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
    } else if (auto *radio = qobject_cast<QRadioButton *>(button)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        at = radio->style()
                 ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio)
                 .center();
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

void StepOperator::clickTab(const char *pager, int page)
{
    auto *pages = m_fixture.control<QTabWidget>(pager);
    QVERIFY2(pages && pages->isVisible(), pager);
    QTabBar *tabs = pages->tabBar();
    // A hidden tab has no place on the bar to click.
    QVERIFY2(tabs->isTabVisible(page), "the tab is not offered");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
}

void StepOperator::pickInGrid(int column, int row, int item)
{
    ColumnGrid *grid = m_fixture.grid();
    clickRow(row, column);
    // F2 opens the cell's editor, which takes the focus, so the focus widget is the combo.
    QTest::keyClick(grid, Qt::Key_F2);
    auto *combo = qobject_cast<QComboBox *>(QApplication::focusWidget());
    QVERIFY2(combo, "no drop-down opened in the cell");
    combo->showPopup();
    QAbstractItemView *items = combo->view();
    QTRY_VERIFY_WITH_TIMEOUT(items->isVisible(), 1000);
    const QRect itemRect =
        items->visualRect(items->model()->index(item, 0)).intersected(items->viewport()->rect());
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, itemRect.center());
    QTRY_VERIFY_WITH_TIMEOUT(!items->isVisible(), 1000);
    // Waits until the cell's editor has closed or lost the focus before the window takes the
    // activation back.
    QTRY_VERIFY_WITH_TIMEOUT(!combo->isVisible() || combo != QApplication::focusWidget(), 1000);
    reactivate(grid->window());
}

void StepOperator::typeInGrid(int column, int row, const QString &keys)
{
    ColumnGrid *grid = m_fixture.grid();
    clickRow(row, column);
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    QVERIFY2(editor && editor != grid, "no editor opened in the cell");
    // F2 selects the whole text, so Backspace clears it.
    QTest::keyClick(editor, Qt::Key_Backspace); // F2 selects the whole text
    QTest::keyClicks(editor, keys);
    QTest::keyClick(editor, Qt::Key_Return);
    // Enter commits the text, and the focus returning to the grid shows the editor has closed.
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == grid, 1000);
}

Edit *StepOperator::edit(const char *name) const
{
    return m_fixture.control<Edit>(name);
}

ComboList *StepOperator::list(const char *name) const
{
    return m_fixture.control<ComboList>(name);
}

QString StepOperator::text(const char *name) const
{
    // Returns the text of the first kind that matches; any other kind of control, or no control,
    // gives an empty string.
    QWidget *control = m_fixture.control(name);
    if (auto *line = qobject_cast<QLineEdit *>(control))
        return line->text();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->currentText();
    return QString();
}

QString StepOperator::cell(int column, int row) const
{
    const ColumnGrid *grid = m_fixture.grid();
    const bool readOnly = grid->isCellReadOnly(column, row);
    const QColor colour = grid->cellColor(column, row);
    // Lock state and colour must agree. Read-only with the palette's button colour is "locked",
    // editable and white is "open", and any other mix stays "untouched".
    QString look = QStringLiteral("untouched");
    if (readOnly && colour == QApplication::palette().color(QPalette::Button))
        look = QStringLiteral("locked");
    else if (!readOnly && colour == QColor(Qt::white))
        look = QStringLiteral("open");
    // For example "locked abc" for a read-only cell holding "abc".
    return look + u' ' + grid->cellText(column, row);
}

QString StepOperator::state(const char *name) const
{
    const QWidget *control = m_fixture.control(name);
    QString description = WindowFixture::explicitlyHidden(control) ? QStringLiteral("hidden")
                                                                   : QStringLiteral("shown");
    if (!control->isEnabled())
        description += QStringLiteral(" disabled");
    const auto *button = qobject_cast<const QAbstractButton *>(control);
    // A check box or radio button reports its tick instead of its text, as in "shown disabled
    // ticked".
    if (button && button->isCheckable())
        return description +
               (button->isChecked() ? QStringLiteral(" ticked") : QStringLiteral(" clear"));
    return description + u' ' + text(name);
}

void StepOperator::setCells(int row, const QString &cells)
{
    for (const QString &item : listItems(cells)) {
        const int equals = item.indexOf(u'=');
        // "3=abc" writes "abc" into column 3 of the row.
        m_fixture.grid()->setCellText(item.left(equals).toInt(), row, item.mid(equals + 1));
    }
}

void StepOperator::act(const QString &actions)
{
    for (const QString &action : listItems(actions)) {
        // Words are split at single blanks and only the third is the argument, so a typed text
        // cannot hold a blank. A missing word gives an empty string, which makes "type NAME" empty
        // the edit.
        const QStringList words = action.trimmed().split(u' ');
        const QByteArray name = words.value(1).toLatin1();
        if (words.first() == QLatin1String("pick"))
            pick(name.constData(), words.value(2).toInt());
        else if (words.first() == QLatin1String("type"))
            type(name.constData(), words.value(2));
        else if (words.first() == QLatin1String("click"))
            click(name.constData());
        else if (words.first() == QLatin1String("tick")) {
            // Clicks only when the box is clear, so a ticked box stays ticked.
            if (!m_fixture.control<QAbstractButton>(name.constData())->isChecked())
                click(name.constData());
        } else if (words.first() == QLatin1String("tab"))
            clickTab(name.constData(), words.value(2).toInt());
        else if (words.first() == QLatin1String("row"))
            clickRow(words.value(1).toInt());
        else
            QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
        // A failed check inside an action returns only from that action, so the remaining actions
        // are skipped here.
        if (QTest::currentTestFailed())
            return;
    }
}

QStringList StepOperator::states(const QString &expected) const
{
    QStringList seen;
    for (const QString &item : listItems(expected)) {
        const QString name = item.left(item.indexOf(u'='));
        // Only the name before '=' is used; the expected value after it is replaced by the state
        // seen, so the list compares item by item with the expectation.
        seen << name + u'=' + state(name.toLatin1().constData());
    }
    return seen;
}

QStringList StepOperator::cells(int row, const QString &expected) const
{
    QStringList seen;
    for (const QString &item : listItems(expected)) {
        const QString column = item.left(item.indexOf(u'='));
        // As in states, the column number before '=' picks the cell, and the rest of the item is
        // ignored.
        seen << column + u'=' + cell(column.toInt(), row);
    }
    return seen;
}
