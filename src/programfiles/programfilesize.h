#pragma once

#include <QtGlobal>

// The largest program file, in bytes, that the editor writes or loads. Both sides use
// the same limit, so the editor never writes a file that it would refuse to load. A
// program file of 25 steps with the longest texts the editor writes holds under 10 KB;
// the bound keeps the reading of any file that passes it well under a second.
inline constexpr qint64 MaxProgramFileSize = 1024 * 1024;
