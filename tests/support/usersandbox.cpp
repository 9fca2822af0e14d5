#include "usersandbox.h"

#include <QDir>

UserSandbox::UserSandbox() : m_homeVariable("HOME", sandboxFolder(m_home))
{
    // The documents folder comes from $HOME, or from user-dirs.dirs in the
    // configuration folder, which is the settings sandbox's.
    QDir().mkpath(documentsFolder());
}

QString UserSandbox::homeFolder() const
{
    return m_home.path();
}

QString UserSandbox::documentsFolder() const
{
    return m_home.path() + QStringLiteral("/Documents");
}
