#pragma once

#include <QtGlobal>

// Rounds half away from zero (2.5 gives 3, -2.5 gives -3). The half is added in
// extended precision, so 0.49999999999999994 stays 0. Raises ConversionError for a
// value that is not finite or whose result leaves the 64-bit range.
qint64 RoundToInt(double value);
