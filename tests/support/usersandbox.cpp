#include "usersandbox.h"

#include <QDir>

UserSandbox::UserSandbox()
    : m_previousHome(qgetenv("HOME")), m_previousConfigHome(qgetenv("XDG_CONFIG_HOME"))
{
    // Without its folder the sandbox would point HOME at "" and tests would write to "/".
    if (!m_home.isValid() || !m_settings.isValid())
        qFatal("no temporary folder for the user sandbox");
    // The documents folder comes from $HOME, or from user-dirs.dirs in the
    // configuration folder, which lies in the sandbox too.
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/.config")).toLocal8Bit());
    QDir().mkpath(documentsFolder());
}

UserSandbox::~UserSandbox()
{
    if (m_previousHome.isEmpty())
        qunsetenv("HOME");
    else
        qputenv("HOME", m_previousHome);
    if (m_previousConfigHome.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", m_previousConfigHome);
}

QString UserSandbox::homeFolder() const
{
    return m_home.path();
}

QString UserSandbox::documentsFolder() const
{
    return m_home.path() + QStringLiteral("/Documents");
}
