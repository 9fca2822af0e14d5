#pragma once

#include <QString>

// The editor's folder routines.

// Creates the folder inpath with every missing parent unless it exists (a link to a
// folder counts). A folder that cannot be created simply stays missing.
void MakePath(const QString &inpath);

// The folder part of inPath (up to and including its last "/") when that folder
// exists, else user_doc_path; the result also becomes the current folder, and a
// failure to change there is ignored.
QString CheckPath(const QString &inPath);
