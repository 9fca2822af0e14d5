#include "programfiles/programfilewriter.h"

#include <QSaveFile>

namespace {

// A buffered write reports success and fails later, in a flush whose failure
// QSaveFile::commit() overlooks; unbuffered, every write answers for its bytes.
bool writeEveryByte(QSaveFile &file, const QByteArray &bytes)
{
    const qint64 written = file.write(bytes);
    if (written == bytes.size())
        return true;
    // A write that stops short gives no reason of its own; the system names it when
    // asked for the rest.
    if (written >= 0)
        file.write(bytes.constData() + written, bytes.size() - written);
    return false;
}

} // namespace

bool writeProgramFile(const QString &fileName, const QByteArray &fileBytes, QString *errorText)
{
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        writeEveryByte(file, fileBytes) && file.commit())
        return true;
    if (errorText)
        *errorText = file.errorString();
    return false; // the temporary file goes with the QSaveFile
}
