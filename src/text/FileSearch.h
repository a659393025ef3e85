#pragma once

#include "TextSearch.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// One line of a file that holds a match.
struct FileSearchHit {
    QString path;
    int line = 0;   // counted from 1
    int column = 0; // of the first match in the line, counted from 1
    QString text;   // the line, as read
};

// Searches the text files under `folder` (its subfolders too) whose names match one of
// `patterns` ("*.css"); each file is read as the editor would read it. Stops after
// `maxHits` lines, or when `cancelled` says so between files. Returns the lines found, in
// the order of the files' paths.
std::vector<FileSearchHit> SearchFiles(const QString& folder, const QStringList& patterns,
                                       const TextSearch& search, int maxHits,
                                       const std::function<bool()>& cancelled = {});
