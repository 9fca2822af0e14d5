#pragma once

#include "windowfixture.h"

#include <QString>
#include <QStringList>

// The items of a text "a;b;c" that lists a test's actions, expectations or cells.
inline QStringList listItems(const QString &list)
{
    return list.split(u';', Qt::SkipEmptyParts);
}

class QAbstractButton;
class ComboList;
class Edit;

// The operator at the viscosity page: clicks grid rows, clicks into the step panel's
// controls, types, picks list items from their drop-downs and presses buttons, all
// with the mouse and the keyboard so that the window's own events run as in use.
class StepOperator
{
public:
    explicit StepOperator(WindowFixture &fixture) : m_fixture(fixture) {}

    // Clicks a cell of the row (a step cell, not the fixed step number).
    void clickRow(int row, int column = 1);
    // Holds Shift and clicks: the selection spans from the current cell to this row.
    void shiftClickRow(int row, int column = 1);

    // Clicks into the control, which enters it.
    void enter(const char *name);
    // Clicks into the edit, selects its whole text and types: "" empties it.
    void type(const char *name, const QString &keys);
    // Opens the list's drop-down with the mouse and clicks the item.
    void pick(const char *name, int item);
    // Clicks a button or check box.
    void click(const char *name);
    // Clicks the tab of a page of the pager.
    void clickTab(const char *pager, int page);

    // Picks an item in a combo cell of the grid from its drop-down.
    void pickInGrid(int column, int row, int item);
    // Clicks the cell, opens its editor with F2, replaces the text with what is typed
    // and ends with Enter.
    void typeInGrid(int column, int row, const QString &keys);

    Edit *edit(const char *name) const;
    ComboList *list(const char *name) const;
    QString text(const char *name) const;

    // "locked", "open" or "untouched", a blank and the cell's text (see the grid's looks).
    QString cell(int column, int row) const;
    // "shown" or "hidden" (by the program), " disabled" when so, then the text after a
    // blank, or " ticked" / " clear" for a check box.
    QString state(const char *name) const;

    // For expectations "name=...;name=...": each name with its state, in the same form.
    QStringList states(const QString &expected) const;
    // For expectations "column=...;...": each column with its cell of the row.
    QStringList cells(int row, const QString &expected) const;

    // Step rows of the grid.
    int steps() const { return m_fixture.grid()->rowCountWithHeader() - 1; }

    // Runs operator actions split by ";": "pick NAME ITEM", "type NAME TEXT" (TEXT may
    // be missing: the edit is emptied), "click NAME", "tick NAME" (clicks a clear
    // check box only), "tab PAGER PAGE", "row ROW".
    void act(const QString &actions);

    // Writes cells by code, as a loaded file leaves them: "column=text" items split by
    // ";", a combo cell by its caption.
    void setCells(int row, const QString &cells);

private:
    void clickCell(int row, int column, Qt::KeyboardModifiers modifiers);
    static void reactivate(QWidget *window);

    WindowFixture &m_fixture;
};
