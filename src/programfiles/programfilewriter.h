#pragma once

#include <QByteArray>
#include <QString>

// Writes the bytes as the whole file. They go to a temporary file beside it, straight
// to the system with no buffer in between, so a write that stops short (a full disk, a
// file-size limit) is seen at once; only when every byte was taken does the temporary
// file take the file's place. On failure returns false with the system's reason in
// errorText: a file being replaced keeps its old bytes, and no temporary file is left.
bool writeProgramFile(const QString &fileName, const QByteArray &fileBytes, QString *errorText);
