#pragma once

#include <QAbstractButton>
#include <QDockWidget>
#include <QMainWindow>
#include <QTabBar>

class QToolBar;
class QToolButton;

// The area of a window in which tool panels dock beside the pages: a main window's
// docking laid inside the window, so that a band above it keeps the whole width. Its
// central widget holds the pages. Promote a QMainWindow in the .ui file to it.
class ToolPanelHost : public QMainWindow
{
    Q_OBJECT

public:
    explicit ToolPanelHost(QWidget *parent = nullptr);

    // No menu of panels and bars: a panel closes and comes back through its own buttons.
    QMenu *createPopupMenu() override { return nullptr; }
};

// The tab a closed panel leaves at the edge of its host: its caption, written along the
// edge; one click brings the panel back.
class PanelTab : public QAbstractButton
{
    Q_OBJECT

public:
    explicit PanelTab(QWidget *parent = nullptr);

    // The edge it stands at: the text reads downwards at the right edge, upwards at the left.
    void setEdge(Qt::DockWidgetArea edge);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTabBar::Shape m_shape = QTabBar::RoundedEast;
};

// A tool panel docked at the left or right side of a ToolPanelHost. Its title bar shows its
// caption (the window title) and two buttons: "Lock panel" / "Unlock panel" and "Close
// panel". Unlocked, the title bar drags it to the other side or off the window, where
// it floats, and a double click on it floats and docks it again; locked, it stays where
// it is. Closed (by its button or as a floating window), it leaves a tab at the host's
// edge on the side it last docked at; a click on the tab brings it back docked there.
// The window holds one such panel: the buttons and the tab carry fixed object names.
class ToolPanel : public QDockWidget
{
    Q_OBJECT

public:
    explicit ToolPanel(QWidget *parent = nullptr);

    bool isLocked() const { return m_locked; }
    void setLocked(bool locked);

    // Shows the panel again, docked at the side it last docked at.
    void reopen();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QMainWindow *host() const;
    void showTab();

    bool m_locked = false;
    Qt::DockWidgetArea m_side = Qt::RightDockWidgetArea;
    QToolButton *m_lock = nullptr;
    QToolBar *m_edge = nullptr; // holds the tab while the panel is closed
    PanelTab *m_tab = nullptr;
};
