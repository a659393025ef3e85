#pragma once

#include <QString>

// The folder of the program file, ending in the separator.
QString ApplicationFolder();
// True when `path` names an existing folder; one trailing separator is ignored.
bool FolderExists(const QString& path);
// The long form of an existing file's path, or an empty text when the file does not
// exist. There are no short 8.3 names here, so an existing path comes back unchanged.
QString LongFileName(const QString& path);
