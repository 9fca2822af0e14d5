#pragma once

#include <QString>

// Makes a FIFO at the path, and the folders above it: a file whose opening blocks until
// another process opens its other end. True when it was made.
bool makeFifo(const QString &path);
