#pragma once

#include "settings/specialfolderprovider.h"

#include <QList>
#include <QMap>

// Answers with the folders a test gives it. createFolder() adds the folder listed in
// creatable for that number, as the shell would create it.
class FakeFolderProvider : public SpecialFolderProvider
{
public:
    QMap<int, QString> folders;   // special-folder number -> path
    QMap<int, QString> creatable; // folders that createFolder() can make
    QString temporary = QStringLiteral("/tmp");
    QString current = QStringLiteral("/work");
    mutable int queries = 0;
    QList<int> createCalls;

    QString folderPath(int folder) const override
    {
        ++queries;
        return folders.value(folder);
    }
    bool createFolder(int folder) override
    {
        createCalls.append(folder);
        if (!creatable.contains(folder))
            return false;
        folders.insert(folder, creatable.value(folder));
        return true;
    }
    QString temporaryFolder() const override { return temporary; }
    QString currentFolder() const override { return current; }
};
