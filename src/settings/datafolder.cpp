#include "settings/datafolder.h"

#include "editor/editorstate.h"
#include "editor/folders.h"
#include "settings/pathtext.h"

#include <QDir>

namespace {

// Where the data folder lies below the documents folder, with a trailing "/". On Linux
// that is the user's own documents folder: there is no public one shared by all users.
constexpr const char app_data_ext[] = "QVN/Torvanel/V4/";

// Never a relative path: without documents and profile folders the data would land
// wherever the process happened to start.
QString documentsFolder(TSFPathList &folders)
{
    QString folder = folders.Values(QStringLiteral("%COMMON_DOCUMENTS%"));
    // A new account may have a documents folder that is not made yet; make it rather
    // than start elsewhere and see the data folder move once it appears.
    if (folder.isEmpty() && folders.CreateShellFolder(QStringLiteral("%PERSONAL%")))
        folder = folders.Values(QStringLiteral("%COMMON_DOCUMENTS%"));
    if (folder.isEmpty())
        folder = folders.Values(QStringLiteral("%PROFILE%"));
    if (folder.isEmpty())
        folder = QDir::toNativeSeparators(QDir::homePath());
    return folder;
}

} // namespace

void SetUpDataFolders(TSFPathList &folders)
{
    com_app_data_path = FullPath(documentsFolder(folders)) + app_data_ext;
    MakePath(com_app_data_path);
    user_doc_path = com_app_data_path + QStringLiteral("User_Data");
    MakePath(user_doc_path);
}

void UseUserDataForEmptyFolders()
{
    if (SaveFolder.isEmpty())
        SaveFolder = user_doc_path;
    if (LoadFolder.isEmpty())
        LoadFolder = user_doc_path;
}
