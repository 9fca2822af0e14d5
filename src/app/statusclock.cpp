/*
 * Builds the status bar's time, date and filler panels, and refreshes the first two once a second
 * from a timer. The panels and the clock are children of the status bar and the timer is a child
 * of the clock, so Qt deletes them all with the status bar.
 */
#include "statusclock.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QTimer>

namespace {

QLabel *addPanel(QStatusBar *statusBar, const QString &name, const QString &widestText, int stretch)
{
    auto *panel = new QLabel(statusBar);
    panel->setObjectName(name);
    panel->setAlignment(Qt::AlignCenter);
    if (!widestText.isEmpty())
        panel->setMinimumWidth(panel->fontMetrics().horizontalAdvance(widestText) + 8);
    statusBar->addWidget(panel, stretch);
    return panel;
}

} // namespace

StatusClock::StatusClock(QStatusBar *statusBar)
    : QObject(statusBar), timePanel(addPanel(statusBar, QStringLiteral("stbar_time"),
                                             QStringLiteral("00:00:00 PM"), 0)),
      datePanel(addPanel(statusBar, QStringLiteral("stbar_date"), QStringLiteral("00/00/0000"), 0)),
      ticker(new QTimer(this))
{
    addPanel(statusBar, QStringLiteral("stbar_free"), QString(), 1);
    // Shows the time and date at once, so the panels are not blank for the first second before the
    // timer fires.
    showNow();
    connect(ticker, &QTimer::timeout, this, &StatusClock::showNow);
    ticker->start(1000);
}

// AM/PM and the date's order are fixed, whatever the system's locale.
QString StatusClock::timeText(const QDateTime &moment)
{
    return QLocale::c().toString(moment.time(), QStringLiteral("h:mm:ss AP"));
}

QString StatusClock::dateText(const QDateTime &moment)
{
    return QLocale::c().toString(moment.date(), QStringLiteral("M/d/yyyy"));
}

void StatusClock::showNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    timePanel->setText(timeText(now));
    datePanel->setText(dateText(now));
}
