#include "settings/sfpathlist.h"

#include "settings/pathtext.h"

#include <algorithm>

const std::array<const char *, 50> SFPathNames = {
    "%DESKTOP%",
    "%INTERNET%",
    "%PROGRAMS%",
    "%CONTROLS%",
    "%PRINTERS%",
    "%PERSONAL%",
    "%FAVORITES%",
    "%STARTUP%",
    "%RECENT%",
    "%SENDTO%",
    "%BITBUCKET%",
    "%STARTMENU%",
    "%%",
    "%%",
    "%%",
    "%%",
    "%DESKTOPDIRECTORY%",
    "%DRIVES%",
    "%NETWORK%",
    "%NETHOOD%",
    "%FONTS%",
    "%TEMPLATES%",
    "%COMMON_STARTMENU%",
    "%COMMON_PROGRAMS%",
    "%COMMON_STARTUP%",
    "%COMMON_DESKTOPDIRECTORY%",
    "%APPDATA%",
    "%PRINTHOOD%",
    "%%",
    "%ALTSTARTUP%",
    "%COMMON_ALTSTARTUP%",
    "%COMMON_FAVORITES%",
    "%INTERNET_CACHE%",
    "%COOKIES%",
    "%HISTORY%",
    "%COMMON_APPDATA%",
    "%WINDOWS%",
    "%SYSTEM%",
    "%PROGRAM_FILES%",
    "%MYPICTURES%",
    "%PROFILE%",
    "%SYSTEMX86%",
    "%PROGRAM_FILESX86%",
    "%PROGRAM_FILES_COMMON%",
    "%PROGRAM_FILES_COMMONX86%",
    "%COMMON_TEMPLATES%",
    "%COMMON_DOCUMENTS%",
    "%COMMON_ADMINTOOLS%",
    "%ADMINTOOLS%",
    "%CONNECTIONS%",
};

namespace {

const QString gapMarker = QStringLiteral("%%");
const QString tempToken = QStringLiteral("%TEMP%");

QString tokenOf(int folder)
{
    return QLatin1String(SFPathNames[std::size_t(folder)]);
}

// The folder whose value a common folder takes when the system gives it none.
int substituteOf(int folder)
{
    switch (folder) {
    case 22:
        return 11; // %COMMON_STARTMENU% <- %STARTMENU%
    case 23:
        return 2; // %COMMON_PROGRAMS% <- %PROGRAMS%
    case 24:
        return 7; // %COMMON_STARTUP% <- %STARTUP%
    case 25:
        return 16; // %COMMON_DESKTOPDIRECTORY% <- %DESKTOPDIRECTORY%
    case 29:
        return 7; // %ALTSTARTUP% <- %STARTUP%
    case 30:
        return 29; // %COMMON_ALTSTARTUP% <- %ALTSTARTUP%
    case 31:
        return 6; // %COMMON_FAVORITES% <- %FAVORITES%
    case 35:
        return 26; // %COMMON_APPDATA% <- %APPDATA%
    case 39:
        return 5; // %MYPICTURES% <- %PERSONAL%
    case 45:
        return 21; // %COMMON_TEMPLATES% <- %TEMPLATES%
    case 46:
        return 5; // %COMMON_DOCUMENTS% <- %PERSONAL%
    case 47:
        return 48; // %COMMON_ADMINTOOLS% <- %ADMINTOOLS%
    default:
        return -1;
    }
}

// The form in which paths are compared: Windows ignores letter case, other systems
// do not.
QString comparisonForm(const QString &path)
{
#ifdef Q_OS_WIN
    return UpperName(path);
#else
    return path;
#endif
}

QString entryName(const QString &entry)
{
    return entry.left(entry.indexOf(QLatin1Char('=')));
}

constexpr TPathCase defaultPathCase()
{
#ifdef Q_OS_WIN
    return pcUpperName;
#else
    return pcDontCare; // paths are case-sensitive here; changing case breaks them
#endif
}

} // namespace

TSFPathList::TSFPathList(SpecialFolderProvider &provider)
    : m_provider(provider), FPathCase(defaultPathCase()), FVersion(QStringLiteral("1.10.00.00")),
      FSimulateNotFound(true)
{
    GetList();
}

void TSFPathList::SetPathCase(TPathCase Value)
{
    if (Value == FPathCase)
        return;
    FPathCase = Value;
    GetList();
}

void TSFPathList::SetSimulateNotFound(bool Value)
{
    if (Value == FSimulateNotFound)
        return;
    FSimulateNotFound = Value;
    GetList();
}

void TSFPathList::GetList()
{
    FList.clear();
    for (int folder = 0; folder < int(SFPathNames.size()); ++folder) {
        if (tokenOf(folder) == gapMarker)
            continue;
        const QString path = m_provider.folderPath(folder);
        if (!path.isEmpty())
            FList.append(tokenOf(folder) + QLatin1Char('=') + ChangeCase(DisplayPath(path)));
    }
    if (FSimulateNotFound) {
        for (int folder = 0; folder < int(SFPathNames.size()); ++folder) {
            const QString token = tokenOf(folder);
            if (token == gapMarker || !Values(token).isEmpty())
                continue;
            const int substitute = substituteOf(folder);
            if (substitute < 0)
                continue;
            const QString value = Values(tokenOf(substitute));
            if (!value.isEmpty())
                FList.append(token + QLatin1Char('=') + value);
        }
    }
    const QString temporary = DisplayPath(m_provider.temporaryFolder());
    if (temporary != DisplayPath(m_provider.currentFolder()))
        FList.append(tempToken + QLatin1Char('=') + ChangeCase(temporary));
    std::sort(FList.begin(), FList.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    FCount = FList.size();
}

QString TSFPathList::ChangeCase(const QString &Name) const
{
    // Character by character, so a path keeps its length whatever the rule.
    QString result = Name;
    switch (FPathCase) {
    case pcLower:
        for (QChar &c : result)
            c = c.toLower();
        return result;
    case pcUpper:
        for (QChar &c : result)
            c = c.toUpper();
        return result;
    case pcUpperName:
        return UpperName(Name);
    case pcDontCare:
        break;
    }
    return Name;
}

QString TSFPathList::GetValues(const QString &Name) const
{
    // Tokens match whatever their letter case; the first entry wins.
    for (const QString &entry : FList) {
        const QString name = entryName(entry);
        if (QString::compare(name, Name, Qt::CaseInsensitive) == 0)
            return ChangeCase(entry.mid(name.size() + 1));
    }
    return QString();
}

QString TSFPathList::BuildShellName(const QString &Path) const
{
    const QString path = comparisonForm(Path);
    QString bestToken;
    int bestLength = 0;
    int restStart = 0;
    for (const QString &entry : FList) {
        const QString token = entryName(entry);
        const QString value = comparisonForm(Values(token));
        // Only a strictly longer match wins, so of two equal values the earlier entry
        // stays; the match must end where a folder name ends.
        if (value.isEmpty() || value.size() <= bestLength || !path.startsWith(value))
            continue;
        if (value.size() == Path.size() || Path.at(value.size()) == PathDelim ||
            value.endsWith(PathDelim)) {
            bestToken = token;
            bestLength = value.size();
            // A value that ends in a delimiter is a root: the rest keeps that delimiter,
            // since ReplaceShellName drops the one delimiter after a token and the path's
            // own next delimiter must survive ("//x" under a token for "/").
            restStart = value.endsWith(PathDelim) ? bestLength - 1 : bestLength;
        }
    }
    if (bestToken.isEmpty())
        return Path;
    return bestToken + ChangeCase(Path.mid(restStart));
}

QString TSFPathList::ReplaceShellName(const QString &NamePath) const
{
    if (!NamePath.startsWith(QLatin1Char('%')))
        return ChangeCase(NamePath);
    const int tokenEnd = NamePath.indexOf(QLatin1Char('%'), 1);
    if (tokenEnd < 0)
        return NamePath;
    const QString value = Values(NamePath.left(tokenEnd + 1));
    if (value.isEmpty())
        return NamePath;
    QString rest = NamePath.mid(tokenEnd + 1);
    if (rest.startsWith(PathDelim))
        rest.remove(0, 1);
    return ChangeCase(DisplayPath(FullPath(value) + rest));
}

bool TSFPathList::CreateShellFolder(const QString &Name)
{
    const QString name = Name.toUpper();
    int folder = 0;
    while (folder < int(SFPathNames.size()) && tokenOf(folder) != name)
        ++folder;
    const bool created = folder < int(SFPathNames.size()) && m_provider.createFolder(folder);
    GetList();
    return created;
}
