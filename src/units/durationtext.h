#pragma once

#include <QString>
#include <QtGlobal>

// A duration of Sec >= 0 seconds as hours, minutes and seconds joined by ":", each at
// least two digits wide; hours have no upper bound (360000 gives "100:00:00").
QString SecToTime(qint32 Sec);
