#pragma once

#include <QString>

// The per-user settings store as a file: where it lies and whether it can be opened
// without blocking.

// <configuration folder>/<organisation>/<application>.conf, the configuration folder
// being $XDG_CONFIG_HOME or ~/.config.
QString settingsStoreFile(const QString &organisation, const QString &application);

// True when the store and the lock file its writing takes are regular files or
// absent; anything else could block the reading or the writing for good.
bool storeFilesCanBeOpened(const QString &storeFile);

