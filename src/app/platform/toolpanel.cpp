#include "app/platform/toolpanel.h"

#include "app/platform/buttonclick.h"
#include "app/platform/enterexit.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QShowEvent>
#include <QStyleOptionDockWidget>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString lockHint = QStringLiteral("Lock panel");
const QString unlockHint = QStringLiteral("Unlock panel");

// A padlock in the text colour: shut while the panel is locked, open while it is not.
QIcon padlockIcon(bool shut, const QColor &colour, int size)
{
    QPixmap pixmap(size * 2, size * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 16.0;
    painter.setPen(QPen(colour, 1.6 * unit));
    painter.setBrush(Qt::NoBrush);
    // The shackle; an open one stands raised and swung to the right.
    const QRectF shackle(4.5 * unit, (shut ? 2 : 0.5) * unit, 7 * unit, 9 * unit);
    QPainterPath bow;
    bow.moveTo(shackle.left(), shackle.top() + 4 * unit + (shut ? 0 : 2 * unit));
    bow.arcTo(QRectF(shackle.left(), shackle.top(), shackle.width(), 7 * unit), 180, -180);
    bow.lineTo(shackle.right(), shut ? 8 * unit : 4.5 * unit);
    if (!shut)
        bow.translate(3 * unit, 0);
    painter.drawPath(bow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(3 * unit, 7.5 * unit, 10 * unit, 7.5 * unit), unit, unit);
    return QIcon(pixmap);
}

// The panel's title bar: its caption and its buttons. A press that no button takes goes
// on to the panel, which drags or floats it as its features allow.
class TitleBar : public QWidget
{
public:
    explicit TitleBar(QDockWidget *panel) : QWidget(panel), m_panel(panel) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionDockWidget option;
        option.initFrom(this);
        option.rect = rect();
        option.movable = m_panel->features().testFlag(QDockWidget::DockWidgetMovable);
        option.floatable = m_panel->features().testFlag(QDockWidget::DockWidgetFloatable);
        painter.drawControl(QStyle::CE_DockWidgetTitle, option);
    }

private:
    QDockWidget *m_panel;
};

QToolButton *titleButton(QWidget *bar, const char *name)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    const int size = bar->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, bar);
    button->setIconSize(QSize(size, size));
    return button;
}

} // namespace

ToolPanelHost::ToolPanelHost(QWidget *parent) : QMainWindow(parent)
{
    // A main window is a window of its own; this one is a part of its parent.
    setWindowFlags(Qt::Widget);
    // A panel goes where it is dropped at once, and docks beside, never behind, another.
    setDockOptions({});
}

PanelTab::PanelTab(QWidget *parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void PanelTab::setEdge(Qt::DockWidgetArea edge)
{
    m_shape = edge == Qt::LeftDockWidgetArea ? QTabBar::RoundedWest : QTabBar::RoundedEast;
    updateGeometry();
    update();
}

QSize PanelTab::sizeHint() const
{
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = m_shape;
    option.text = text();
    const int across = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const int along = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, option.text);
    const QSize contents(text.height() + across, text.width() + along);
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this);
}

void PanelTab::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = m_shape;
    option.text = text();
    option.rect = rect();
    option.position = QStyleOptionTab::OnlyOneTab;
    if (isDown())
        option.state |= QStyle::State_Sunken;
    painter.drawControl(QStyle::CE_TabBarTab, option);
}

ToolPanel::ToolPanel(QWidget *parent) : QDockWidget(parent)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    auto *bar = new TitleBar(this);
    auto *caption = new QLabel(bar);
    m_lock = titleButton(bar, "lockPanelButton");
    QToolButton *close = titleButton(bar, "closePanelButton");
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, close));
    close->setToolTip(QStringLiteral("Close panel"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(style()->pixelMetric(QStyle::PM_DockWidgetTitleMargin) + 2, 1, 1, 1);
    row->setSpacing(0);
    row->addWidget(caption, 1);
    row->addWidget(m_lock);
    row->addWidget(close);
    setTitleBarWidget(bar);

    m_edge = new QToolBar(this);
    m_edge->setMovable(false);
    m_edge->setFloatable(false);
    // The tab stands right at the edge.
    m_edge->setStyleSheet(QStringLiteral("QToolBar { border: none; padding: 0px; spacing: 0px; }"));
    m_tab = new PanelTab(m_edge);
    m_tab->setObjectName(QStringLiteral("reopenPanelTab"));
    m_edge->addWidget(m_tab);
    m_edge->hide();

    connect(this, &QWidget::windowTitleChanged, this, [caption, this](const QString &title) {
        caption->setText(title);
        m_tab->setText(title);
    });
    connect(m_lock, &QToolButton::clicked, this, [this] { setLocked(!m_locked); });
    // The focus on a closing panel goes where the window's rules say, never to a button.
    connect(close, &QToolButton::clicked, this, [this] {
        FocusMoveGuard guard(this);
        QDockWidget::close();
    });
    // The tab takes the keyboard's focus: Enter on it brings the panel back, as on any button.
    bindClick(m_tab, [this] { reopen(); });
    connect(this, &QDockWidget::dockLocationChanged, this, [this](Qt::DockWidgetArea side) {
        if (side == Qt::LeftDockWidgetArea || side == Qt::RightDockWidgetArea)
            m_side = side;
    });
    // Floating, the panel is as high as its contents; docked, it takes the side's height.
    connect(this, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        if (floating)
            QMetaObject::invokeMethod(
                this, [this] { resize(width(), sizeHint().height()); }, Qt::QueuedConnection);
    });
    setLocked(false);
}

// Locked, the panel neither moves nor floats; closing it is still allowed.
void ToolPanel::setLocked(bool locked)
{
    m_locked = locked;
    DockWidgetFeatures features = DockWidgetClosable;
    if (!locked)
        features |= DockWidgetMovable | DockWidgetFloatable;
    setFeatures(features);
    const int size = m_lock->iconSize().width();
    m_lock->setIcon(padlockIcon(locked, palette().color(QPalette::WindowText), size));
    m_lock->setToolTip(locked ? unlockHint : lockHint);
    titleBarWidget()->update();
}

QMainWindow *ToolPanel::host() const
{
    return qobject_cast<QMainWindow *>(parentWidget());
}

void ToolPanel::showTab()
{
    QMainWindow *window = host();
    if (!window)
        return;
    m_tab->setEdge(m_side);
    window->addToolBar(
        m_side == Qt::LeftDockWidgetArea ? Qt::LeftToolBarArea : Qt::RightToolBarArea, m_edge);
    m_edge->show();
}

void ToolPanel::reopen()
{
    FocusMoveGuard guard(m_tab);
    m_edge->hide();
    if (isFloating())
        setFloating(false);
    show();
}

void ToolPanel::closeEvent(QCloseEvent *event)
{
    QDockWidget::closeEvent(event);
    if (event->isAccepted())
        showTab();
}

// A floating panel has no frame of the window manager's: it draws its own edge.
void ToolPanel::paintEvent(QPaintEvent *event)
{
    QDockWidget::paintEvent(event);
    if (!isFloating())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// However it is shown again, the panel no longer needs its tab.
void ToolPanel::showEvent(QShowEvent *event)
{
    QDockWidget::showEvent(event);
    if (!event->spontaneous())
        m_edge->hide();
}
