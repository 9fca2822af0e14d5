#pragma once

#include <QString>

// True when the path names a regular file, or nothing. Opening anything else (a FIFO,
// a device, a socket) may block until another process appears, so a file the editor
// reads without being asked for it is checked with this first.
bool isRegularFileOrAbsent(const QString &path);
