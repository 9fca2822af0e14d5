#include "settings/pathtext.h"

namespace {

// Length of the drive part that a root is built on: "C:" or "\\server\share" on
// Windows; nothing elsewhere, where the root is "/" alone.
int drivePartLength(const QString &path)
{
#ifdef Q_OS_WIN
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':'))
        return 2;
    if (path.startsWith(QLatin1String("\\\\"))) {
        const int serverEnd = path.indexOf(QLatin1Char('\\'), 2);
        if (serverEnd > 2 && serverEnd + 1 < path.size()) {
            const int shareEnd = path.indexOf(QLatin1Char('\\'), serverEnd + 1);
            return shareEnd < 0 ? path.size() : shareEnd;
        }
    }
#else
    Q_UNUSED(path);
#endif
    return 0;
}

bool isWordDelimiter(QChar c)
{
    static const QString delimiters = QStringLiteral(" .,;-+*/?=()&!\\<>:_\"{}|[]%");
    return delimiters.contains(c);
}

// Characters after which a period no longer starts an extension. "/" is a folder
// delimiter on every platform we build for, so it ends a name as "\" does.
bool isNameBoundary(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char(':') || c == QLatin1Char('/');
}

} // namespace

QString DisplayPath(const QString &Path)
{
    if (Path.isEmpty())
        return Path;
    const int drive = drivePartLength(Path);
    if (drive > 0 && Path.size() == drive)
        return Path + PathDelim;
    // Every trailing delimiter goes, so that the displayed form of a displayed path is
    // itself; only the delimiter right after the drive part, the root's, stays.
    qsizetype end = Path.size();
    while (end > drive + 1 && Path.at(end - 1) == PathDelim)
        --end;
    return Path.left(end);
}

QString FullPath(const QString &Path)
{
    if (Path.isEmpty() || Path.endsWith(PathDelim))
        return Path;
    return Path + PathDelim;
}

QString UpperName(const QString &S)
{
    // One character at a time with the simple case mapping, so the length never
    // changes: callers match prefixes by length.
    QString result = S;
    for (int i = 0; i < result.size(); ++i) {
        const bool wordStart = i == 0 || isWordDelimiter(S.at(i - 1));
        result[i] = wordStart ? S.at(i).toUpper() : S.at(i).toLower();
    }
    for (int i = result.size() - 1; i >= 0 && !isNameBoundary(result.at(i)); --i) {
        if (result.at(i) == QLatin1Char('.')) {
            for (int k = i + 1; k < result.size(); ++k)
                result[k] = result.at(k).toUpper();
            break;
        }
    }
    return result;
}
