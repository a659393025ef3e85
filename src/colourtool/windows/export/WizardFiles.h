#pragma once

#include <QString>

// File-name rules the export and import wizards share.

// `path` with the extension of its file-name part replaced by `extension` (".css"), or
// with `extension` appended when the name has none: "C:\a\colors.txt" gives
// "C:\a\colors.css". An empty `extension` leaves the path as it is.
QString ChangeFileExt(const QString& path, const QString& extension);

// The typed `text` as a full path in the platform's form: a relative name counts from
// `folder`. Leading and trailing blanks are kept: they may be part of a name.
QString WizardTargetPath(const QString& text, const QString& folder);

// True when a file can be created at `path`: its folder exists and takes a new file. The
// test writes "test" to a temporary file beside the target and removes it again, so a
// file already at `path` is never touched. A folder at `path` is no place for a file.
bool CanCreateFileAt(const QString& path);

// The folder a wizard's file dialog starts in and relative names count from: the folder
// of `fileName` when it has one that exists, else `fallback`.
QString WizardStartFolder(const QString& fileName, const QString& fallback);

struct TQuilloHuewrightSettings;

// Where the wizards start when the name gives no folder: the scheme's open and save
// folder when it exists and takes files, else the user's documents.
QString WizardFallbackFolder(const TQuilloHuewrightSettings& settings);
