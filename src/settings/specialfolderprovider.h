#pragma once

#include <QString>

// The system's answers about special folders, by the numbers of their tokens in
// SFPathNames (0 desktop, 5 personal documents, 40 profile, ...). The token list asks
// through this so that tests can hand it folders of their own.
class SpecialFolderProvider
{
public:
    virtual ~SpecialFolderProvider() = default;

    // The existing folder of a special-folder number, or empty when this system has
    // no such folder or it does not exist.
    virtual QString folderPath(int folder) const = 0;

    // Creates the folder of a number with all missing parents; true when it exists
    // afterwards, false when this system has no such folder or it cannot be made.
    virtual bool createFolder(int folder) = 0;

    virtual QString temporaryFolder() const = 0;
    virtual QString currentFolder() const = 0;
};
