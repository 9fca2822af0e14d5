#include "app/platform/buttonclick.h"

#include "app/platform/operatorevent.h"

#include <QAbstractButton>

void bindClick(QAbstractButton *button, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [handler = std::move(handler)] { runOperatorEvent(handler); });
}
