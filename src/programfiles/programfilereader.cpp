/*
 * Reads a file chosen for loading as a program file and turns readRegularFile's outcome into one
 * of three ProgramFileBytes outcomes. Success keeps the bytes, a file that is not regular is
 * refused with its name, and any other outcome carries the system's reason.
 */
#include "programfiles/programfilereader.h"

#include "programfiles/programfilesize.h"

#include "files/regularfile.h"

#include <QDir>

namespace {

ProgramFileBytes notARegularFile(const QString &path)
{
    return ProgramFileBytes::refused(
        ProgramFileBytes::Outcome::NotARegularFile,
        QStringLiteral("\"%1\" is not a regular file and cannot be loaded as a program file.")
            .arg(QDir::toNativeSeparators(path)));
}

ProgramFileBytes failed(const QString &reason)
{
    return ProgramFileBytes::refused(ProgramFileBytes::Outcome::Failed, reason);
}

} // namespace

ProgramFileBytes ProgramFileBytes::read(QByteArray bytes)
{
    // The default outcome is Read, so only the bytes need setting.
    ProgramFileBytes result;
    result.m_bytes = std::move(bytes);
    return result;
}

ProgramFileBytes ProgramFileBytes::refused(Outcome outcome, QString message)
{
    ProgramFileBytes result;
    result.m_outcome = outcome;
    result.m_message = std::move(message);
    return result;
}

ProgramFileBytes readProgramFileBytes(const QString &path)
{
    FileBytes file = readRegularFile(path, MaxProgramFileSize + 1, Links::Follow);
    switch (file.outcome) {
    case FileBytes::Outcome::Read:
        return ProgramFileBytes::read(std::move(file.bytes));
    case FileBytes::Outcome::NotARegularFile:
        return notARegularFile(path);
    // An absent file has no outcome of its own here: it falls through to Failed with the reason
    // readRegularFile gave.
    case FileBytes::Outcome::Absent:
    case FileBytes::Outcome::Failed:
        break;
    }
    return failed(file.reason);
}
