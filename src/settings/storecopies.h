#pragma once

#include <QString>

// The private copies of the store that a settings write lays its text down in: a folder
// of its own in the temporary folder, made from this template by QTemporaryDir, holding
// the store's text under the copy's file name.
inline constexpr char StoreCopyFolderTemplate[] = "torvanel-store-XXXXXX";
inline constexpr char StoreCopyFileName[] = "store.conf";

// An editor killed during a settings write leaves its private copy behind. Removes from
// the folder the copies old enough that no running write still uses them.
void removeLeftoverStoreCopies(const QString &temporaryFolder);
