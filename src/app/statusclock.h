#pragma once

#include <QObject>

class QLabel;
class QStatusBar;
class QTimer;

// The status bar's three panels: the current time, the current date and an empty
// panel that takes the rest of the width. The clock keeps the first two current.
class StatusClock : public QObject
{
    Q_OBJECT

public:
    explicit StatusClock(QStatusBar *statusBar);

    static QString timeText(const QDateTime &moment);
    static QString dateText(const QDateTime &moment);

private:
    void showNow();

    QLabel *timePanel;
    QLabel *datePanel;
    QTimer *ticker;
};
