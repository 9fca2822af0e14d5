#pragma once

#include <QByteArray>
#include <QString>

// Writes the bytes as the whole file. They go to a temporary file first, which takes
// the file's place only once every byte is written, so a failure never leaves a
// truncated file and never destroys the file being replaced. On failure returns false
// with the reason in errorText and leaves nothing behind.
bool writeProgramFile(const QString &fileName, const QByteArray &fileBytes, QString *errorText);
