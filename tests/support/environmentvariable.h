#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// Sets an environment variable for as long as it lives. Sandboxes do not always end in
// the order they began (a test may make the next user before it drops the last), so the
// earlier value comes back only while the variable still holds this one's: a later
// sandbox keeps its own.
class ScopedEnvironmentVariable
{
public:
    ScopedEnvironmentVariable(const char *name, const QByteArray &value);
    ~ScopedEnvironmentVariable();
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable &) = delete;
    ScopedEnvironmentVariable &operator=(const ScopedEnvironmentVariable &) = delete;

private:
    const char *m_name;
    QByteArray m_value;
    QByteArray m_previous;
    bool m_wasSet;
};

// The folder's path as the environment holds it; ends the test program when the folder
// could not be made, rather than point a variable at "" and the tests at the real user.
QByteArray sandboxFolder(const QTemporaryDir &folder);
