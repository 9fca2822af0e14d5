#pragma once

#include <QString>
#include <QVariant>

#include <array>
#include <functional>

// Key of the per-user settings store. Organisation and application are its last two
// parts, which name the store's INI file in the user's configuration folder.
inline const QString RegINIFilename = QStringLiteral("\\Software\\Quorvel Engineering\\Corvisk");

// Kinds of stored values.
inline constexpr int rvBoolean = 1;
inline constexpr int rvInteger = 2; // 32-bit signed
inline constexpr int rvText = 4;
inline constexpr int rvReal = 5; // 64-bit

// Sections and idents as stored.
inline const std::array<QString, 4> RVSections = {
    QStringLiteral("UserDirectories"), QStringLiteral("instrument"),
    QStringLiteral("lastTestInUse"), QStringLiteral("units")};
inline const std::array<QString, 2> UserDirParamIds = {QStringLiteral("SaveDir"),
                                                       QStringLiteral("Loaddir")};
inline const QString instrumentInUse = QStringLiteral("Instrument");
inline const QString lastTestInUse = QStringLiteral("Test");
inline const std::array<QString, 5> lastUnitsInUse = {
    QStringLiteral("Speed"), QStringLiteral("Temperature"), QStringLiteral("Viscosity"),
    QStringLiteral("Stress"), QStringLiteral("Density")};

inline const QString msg_cntsavetoini =
    QStringLiteral("Settings cannot be saved to the registry: ");
inline const QString msg_cntreadini = QStringLiteral("Setting cannot be read from the registry: ");

// Shows an error message box (error icon, one OK button). The window supplies it.
using SettingsErrorBox = std::function<void(const QString &message)>;

// The per-user settings store. Every write goes through to the store at once, whole or
// not at all, and is judged on its own, by what reached the disk; a failed write or read
// shows its error box and the caller goes on. A write waits for another writer's lock a
// moment only; after one such wait in vain, every later write fails at once.
class RegIniSettings
{
public:
    explicit RegIniSettings(SettingsErrorBox errorBox);

    // Opens the store, creating its folder when missing. A store that exists is opened
    // when it can be read, even when it cannot be written. One that cannot be read, one
    // larger than MaxStoreFileSize, a missing one that cannot be made, and one whose file
    // or lock file is no regular file leave no settings object, silently: every later
    // save and read then fails with its box. Private copies that an editor killed during
    // a write left in the temporary folder are removed first.
    void CreateNewRegIniFile();
    bool hasSettingsObject() const { return m_opened; }

    // Writes rvvalue, converted to the kind rvtype. An unknown kind writes nothing.
    void SaveIniSettings(int rvtype, const QString &rvsection, const QString &rvid,
                         const QVariant &rvvalue);

    // The stored value of the kind, or rvdefault converted to it when none is stored.
    // A failed read (no store, or a stored value that is not of the kind) gives the
    // empty value; so does an unknown kind, without a box.
    QVariant ReadIniSettings(int rvtype, const QString &rvsection, const QString &rvid,
                             const QVariant &rvdefault);

private:
    SettingsErrorBox m_errorBox;
    bool m_opened = false;
    bool m_lockCanBeTaken = true;
};
