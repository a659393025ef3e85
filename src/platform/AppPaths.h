#pragma once

#include <QString>

// Where the program's data files are read from and where its own files are written.
namespace AppPaths {

// The folder of the program file, ending in the platform's separator.
QString applicationFolder();

// Where ruleforge.ini, the recent lists, test.html and the colour tool's files go:
// the override when one is set, else the application folder when it is writable,
// else the per-user configuration folder. Always ends in the separator.
QString settingsFolder();

// Set by --settings-dir and by tests; an empty text removes the override.
void setSettingsFolderOverride(const QString& folder);

// Adds the platform's separator when the path does not end in one.
QString withTrailingSeparator(const QString& path);

} // namespace AppPaths
