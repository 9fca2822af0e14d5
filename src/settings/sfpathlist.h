#pragma once

#include "settings/standardfolderprovider.h"

#include <QString>
#include <QStringList>
#include <array>

// The letter case applied to every path the token list hands out.
enum TPathCase
{
    pcDontCare = 0, // as the system gives it
    pcLower = 1,
    pcUpper = 2,
    pcUpperName = 3, // word capitals, see UpperName
};

// Tokens by special-folder number; "%%" marks a number without a folder.
extern const std::array<const char *, 50> SFPathNames;

// Maps special-folder tokens such as "%COMMON_DOCUMENTS%" to the folders of this
// machine and back. The list of "token=path" entries is built once and rebuilt only
// when the case rule or the substitutes change, or after a folder is created.
class TSFPathList
{
public:
    explicit TSFPathList(SpecialFolderProvider &provider = standardFolderProvider());
    TSFPathList(const TSFPathList &) = delete;
    TSFPathList &operator=(const TSFPathList &) = delete;

    int Count() const { return FCount; }
    const QStringList &List() const { return FList; }
    TPathCase PathCase() const { return FPathCase; }
    void SetPathCase(TPathCase Value);
    bool SimulateNotFound() const { return FSimulateNotFound; }
    void SetSimulateNotFound(bool Value);
    const QString &Version() const { return FVersion; }
    QString Values(const QString &Name) const { return GetValues(Name); }

    void GetList();
    QString ChangeCase(const QString &Name) const;
    QString GetValues(const QString &Name) const;
    // The path with the longest matching folder replaced by its token, which is followed
    // by a delimiter or by nothing; the path as it stands when no folder matches.
    // ReplaceShellName of the result gives the path back: in its displayed form
    // (DisplayPath) when a token was put in, and in the case rule, for any path that
    // does not itself start with "%".
    QString BuildShellName(const QString &Path) const;
    // A leading token replaced by its folder, one delimiter after the token dropped, in
    // the displayed form; a path without a leading token as it stands, in the case rule.
    QString ReplaceShellName(const QString &NamePath) const;
    bool CreateShellFolder(const QString &Name);

private:
    SpecialFolderProvider &m_provider;
    QStringList FList;
    TPathCase FPathCase;
    QString FVersion;
    bool FSimulateNotFound;
    int FCount = 0;
};
