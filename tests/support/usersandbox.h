#pragma once

#include "settingssandbox.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A whole user for one test: the configuration folder with the settings store (see
// SettingsSandbox) and a home folder with a documents folder, both temporary. The
// environment points at them while the sandbox lives.
class UserSandbox
{
public:
    UserSandbox();

    const SettingsSandbox &settings() const { return m_settings; }
    QString homeFolder() const;
    QString documentsFolder() const;

private:
    SettingsSandbox m_settings;
    QTemporaryDir m_home;
    ScopedEnvironmentVariable m_homeVariable;
};
