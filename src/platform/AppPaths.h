#pragma once

#include <QString>

// Where the program's data files are read from and where its own files are written.
namespace AppPaths {

// The folder the program's data files are named relative to, ending in the platform's
// separator: the program file's own folder when the data travels with it (the build
// tree, a copy unpacked into one folder), or <prefix>/share/quillmoor-ruleforge for a
// copy installed with its program in <prefix>/bin.
QString applicationFolder();

// The same choice for a given program folder, so both layouts can be tested.
QString applicationFolderFor(const QString& programFolder);

// The folder of the program file, ending in the platform's separator.
QString programFolder();

// True when a program in `programFolder` runs from a writable folder of its own, with its
// data beside it: it then keeps its settings and the user's files there too. False for an
// installed copy, whose folders belong to the system even when they can be written.
bool keepsFilesBesideProgram(const QString& programFolder);

// Where ruleforge.ini, the recent lists, test.html and the colour tool's files go:
// the override when one is set, else the application folder when it is the program's
// own folder and writable, else the per-user configuration folder. An installed copy
// therefore never writes beside its program or data. Always ends in the separator.
QString settingsFolder();

// The editor's settings file, "ruleforge.ini" in the settings folder.
QString settingsFile();

// Where the user's own files start out (the colour tool's "Schemes" folder): the
// application folder when it is the program's own folder and writable, else the
// per-user data folder. Always ends in the separator.
QString userFilesFolder();

// Set by --settings-dir and by tests; an empty text removes the override.
void setSettingsFolderOverride(const QString& folder);

// Adds the platform's separator when the path does not end in one.
QString withTrailingSeparator(const QString& path);

} // namespace AppPaths
