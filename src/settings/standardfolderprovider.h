#pragma once

#include "settings/specialfolderprovider.h"

// Special folders taken from QStandardPaths. A folder with no counterpart here is
// absent, so the token list's substitutes apply to it.
class StandardFolderProvider : public SpecialFolderProvider
{
public:
    QString folderPath(int folder) const override;
    bool createFolder(int folder) override;
    QString temporaryFolder() const override;
    QString currentFolder() const override;
};

// The one provider the editor uses.
StandardFolderProvider &standardFolderProvider();
