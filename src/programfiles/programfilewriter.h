#pragma once

#include <QByteArray>
#include <QString>

enum class ProgramFileWrite
{
    Written,
    NotARegularFile, // nothing was written; message names the file
    Failed           // message names the file and the system's reason
};

// Writes the bytes as the whole file, checked (see writeWholeFile): a write that stops
// short (a full disk, a file-size limit) fails, the file being replaced keeps its old
// bytes and what it is (its links, owner and permissions), and no temporary file is
// left. A FIFO, device, socket or folder in the file's place is refused untouched, so
// that answering the dialog's replace question for it has no effect.
ProgramFileWrite writeProgramFile(const QString &fileName, const QByteArray &fileBytes,
                                  QString *message);
