#include "programfiles/programfilewriter.h"

#include <QSaveFile>

bool writeProgramFile(const QString &fileName, const QByteArray &fileBytes, QString *errorText)
{
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(fileBytes) == fileBytes.size() &&
        file.commit())
        return true;
    if (errorText)
        *errorText = file.errorString();
    return false;
}
