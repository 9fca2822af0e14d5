#pragma once

#include <QString>

// fname, followed by ext unless it already ends with ext (case-sensitive).
QString AddFileExtension(const QString &fname, const QString &ext);
