#pragma once

#include <QtGlobal>

// The largest program file, in bytes, that the editor writes or loads. Both sides use
// the same limit, so the editor never writes a file that it would refuse to load.
inline constexpr qint64 MaxProgramFileSize = 16 * 1024 * 1024;
