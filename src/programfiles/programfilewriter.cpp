/*
 * Writes a program file through writeWholeFile, following links, and maps its outcome onto
 * ProgramFileWrite. The optional message is filled only on a refusal or a failure.
 */
#include "programfiles/programfilewriter.h"

#include "files/regularfile.h"

#include <QDir>

ProgramFileWrite writeProgramFile(const QString &fileName, const QByteArray &fileBytes,
                                  QString *message)
{
    const FileWrite written = writeWholeFile(fileName, fileBytes, Links::Follow);
    switch (written.outcome) {
    case FileWrite::Outcome::Written:
        return ProgramFileWrite::Written;
    case FileWrite::Outcome::NotARegularFile:
        // A null message means the caller wants only the outcome, and nothing is written through
        // it.
        if (message)
            *message = QStringLiteral(
                           "\"%1\" is not a regular file and cannot be saved as a program file.")
                           .arg(QDir::toNativeSeparators(fileName));
        return ProgramFileWrite::NotARegularFile;
    case FileWrite::Outcome::Failed:
        break;
    }
    // The cause names the file: the box shows no other sign of which one failed.
    if (message)
        *message =
            QStringLiteral("\"%1\": %2").arg(QDir::toNativeSeparators(fileName), written.reason);
    return ProgramFileWrite::Failed;
}
