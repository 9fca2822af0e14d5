#pragma once

#include <QTabWidget>

#include <functional>

// A tabbed pager whose onChange runs after the shown page has changed: when the
// operator picks another tab (through runOperatorEvent) and when program code changes
// the page with setCurrentIndex() or setPageVisible() below (directly, before they
// return). Setting the page already shown runs nothing. Focus moves caused by the
// old page disappearing count neither as leaving nor as entering a control (see
// enterexit.h). Promote QTabWidget to it in the .ui file.
class Pager : public QTabWidget
{
    Q_OBJECT

public:
    explicit Pager(QWidget *parent = nullptr);

    std::function<void()> onChange;

    void setCurrentIndex(int index);

    // Shows or hides a page's tab; hiding the shown page's tab shows another page.
    void setPageVisible(int index, bool visible);

private:
    template <typename Change> void changeByCode(Change change);

    bool m_changingByCode = false;
};
