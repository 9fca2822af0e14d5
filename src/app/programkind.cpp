/*
 * Tells a program file's kind from its extension, and builds the warning given when a test would
 * be saved under the other kind's extension.
 */
#include "programkind.h"

#include <QFileInfo>

namespace {

QString extension(ProgramKind kind)
{
    return kind == ProgramKind::Yield ? QStringLiteral("ysp") : QStringLiteral("vsp");
}

QString testName(ProgramKind kind)
{
    return kind == ProgramKind::Yield ? QStringLiteral("yield") : QStringLiteral("viscosity");
}

} // namespace

std::optional<ProgramKind> programKindNamed(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // Only the file name is matched, ignoring case: "/a/RUN.YSP" gives Yield and "run.txt" gives
    // none.
    for (ProgramKind kind : {ProgramKind::Viscosity, ProgramKind::Yield}) {
        if (name.endsWith(QLatin1Char('.') + extension(kind), Qt::CaseInsensitive))
            return kind;
    }
    return std::nullopt;
}

std::optional<QString> otherKindsNameRefusal(const QString &path, ProgramKind kind)
{
    const std::optional<ProgramKind> named = programKindNamed(path);
    // A name with no known extension, or with the kind's own extension, may be used.
    if (!named || *named == kind)
        return std::nullopt;
    return QStringLiteral("A %1 test cannot be saved as a .%2 file: Load Test would read it as "
                          "a %3 test. File was not saved.")
        .arg(testName(kind), extension(*named), testName(*named));
}
