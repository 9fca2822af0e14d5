#pragma once

#include <QString>
#include <QStringList>

// The captions the end operation gives the two end value rows of the step panel. The
// panel reserves the room of the widest, so that its fields keep their place.
namespace EndCaption {
inline const QString value = QStringLiteral("END CONDITION VALUE:");
inline const QString tolerance = QStringLiteral("TOLERANCE:");
inline const QString dropFromMaximum = QStringLiteral("DROP FROM MAXIMUM:");
inline const QString stablePeriod = QStringLiteral("STABILIZATION PERIOD:");
inline const QStringList all = {value, tolerance, dropFromMaximum, stablePeriod};
} // namespace EndCaption
