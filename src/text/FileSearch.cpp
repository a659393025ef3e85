/*
 * Walks `folder` and its subfolders for readable files matching the patterns, skipping any over 64
 * MiB, and sorts the paths. It then reads each file as text, recording the first match of each
 * line, until `maxHits` lines are found or `cancelled` returns true between files.
 */
#include "FileSearch.h"

#include "TextFileFormat.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace {
// Files larger than this are minified bundles or data, not something to search line by line.
constexpr qint64 kLargestSearchedFile = 64LL << 20;
} // namespace

std::vector<FileSearchHit> SearchFiles(const QString& folder, const QStringList& patterns,
                                       const TextSearch& search, int maxHits,
                                       const std::function<bool()>& cancelled) {
    std::vector<FileSearchHit> hits;
    if (!search.isValid())
        return hits;
    QStringList paths;
    QDirIterator it(folder, patterns, QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileInfo().size() <= kLargestSearchedFile)
            paths << path;
    }
    std::sort(paths.begin(), paths.end());
    for (const QString& path : paths) {
        if (cancelled && cancelled())
            break;
        QStringList lines;
        // Unreadable files are skipped without a message.
        if (!ReadTextFileLines(path, &lines, nullptr))
            continue;
        for (int n = 0; n < lines.size(); ++n) {
            const auto match = search.findForward(lines[n], 0, false);
            if (!match)
                continue;
            hits.push_back(
                {QDir::toNativeSeparators(path), n + 1, int(match->start) + 1, lines[n]});
            if (int(hits.size()) >= maxHits)
                return hits;
        }
    }
    return hits;
}
