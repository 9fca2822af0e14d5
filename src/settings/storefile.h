#pragma once

#include <QString>

// The per-user settings store as a file: where it lies, whether it can be opened
// without blocking, and whether a write reached it whole.

// <configuration folder>/<organisation>/<application>.conf, the configuration folder
// being $XDG_CONFIG_HOME or ~/.config.
QString settingsStoreFile(const QString &organisation, const QString &application);

// True when the store and the lock file its writing takes are regular files or
// absent; anything else could block the reading or the writing for good.
bool storeFilesCanBeOpened(const QString &storeFile);

// True when the store's file on the disk holds keyCount keys in full. A write the disk
// did not take whole still leaves a file behind, cut short, and QSettings reports no
// error; nor can a fresh QSettings tell, as it answers from Qt's copy of the file.
bool storeFileHoldsKeys(const QString &storeFile, int keyCount);
