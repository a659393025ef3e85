#pragma once

#include <QString>

// The file-type filters of the Open and Save As dialogs, "Description|patterns|...".
extern const QString kDocumentFileFilter;

// True when the lower-cased extension of `fileName` (from the last dot of its name,
// dot included) is not empty and occurs anywhere in the lower-cased `filter`. The
// substring rule is deliberate: ".c" and ".h" count as text through ".cgi" and ".html".
bool ExtensionInFilter(const QString& fileName, const QString& filter);
// True for the file types the editor treats as text.
bool IsTextFile(const QString& fileName);
// The text after the last separator of a path ("\" or "/").
QString FileNamePart(const QString& path);
