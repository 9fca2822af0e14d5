/*
 * Sets an environment variable for a scope, and restores the earlier value or its absence only
 * when the variable still holds the value set here.
 */
#include "environmentvariable.h"

#include <QFile>

ScopedEnvironmentVariable::ScopedEnvironmentVariable(const char *name, const QByteArray &value)
    : m_name(name), m_value(value), m_previous(qgetenv(name)),
      m_wasSet(qEnvironmentVariableIsSet(name))
{
    qputenv(m_name, m_value);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable()
{
    // A later sandbox has overwritten it, so its value is left in place.
    if (qgetenv(m_name) != m_value)
        return;
    if (m_wasSet)
        qputenv(m_name, m_previous);
    else
        qunsetenv(m_name);
}

QByteArray sandboxFolder(const QTemporaryDir &folder)
{
    if (!folder.isValid())
        qFatal("no temporary folder for a sandbox");
    return QFile::encodeName(folder.path());
}
