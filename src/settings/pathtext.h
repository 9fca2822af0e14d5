#pragma once

#include <QChar>
#include <QString>

// The platform's path delimiter: "\" on Windows, "/" elsewhere.
#ifdef Q_OS_WIN
inline constexpr QChar PathDelim = QLatin1Char('\\');
#else
inline constexpr QChar PathDelim = QLatin1Char('/');
#endif

// The path without trailing delimiters, however many, except for the one of a root
// ("C:\", "\\server\share\" on Windows, "/" elsewhere); a bare drive part gets its
// delimiter. Empty stays empty.
QString DisplayPath(const QString &Path);

// The path with a trailing delimiter. Empty stays empty.
QString FullPath(const QString &Path);

// Word capitals (upper case at the start and after a delimiter character, lower case
// elsewhere) and an upper-case extension.
QString UpperName(const QString &S);
