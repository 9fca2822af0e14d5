#pragma once

#include "settings/sfpathlist.h"

// Locates the data folder below the documents folder, com_app_data_path (with a
// trailing delimiter), and its "User_Data" folder, user_doc_path, creating both when
// missing. Without a documents folder the data folder lies in the home folder.
void SetUpDataFolders(TSFPathList &folders);

// An empty SaveFolder, then an empty LoadFolder, becomes user_doc_path. A folder that
// is set stays, whether or not it still exists.
void UseUserDataForEmptyFolders();
