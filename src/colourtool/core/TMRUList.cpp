/*
 * Keeps the recent-schemes list in memory and in its text file. LoadRecentList names the file and
 * fills the list, AddRecent reorders it as schemes are opened, and the destructor writes it back
 * only when a file was named. Missing files are pruned after loading and before writing while
 * RemoveMissingFiles is set.
 */
#include "TMRUList.h"

#include "platform/AppPaths.h"
#include "platform/CheckedSaveFile.h"
#include "text/TextFileFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool namesFolder(const QString& entry) {
    return entry.endsWith(u'/') || entry.endsWith(QDir::separator());
}

} // namespace

Qt::CaseSensitivity FileSystemCaseSensitivity() {
#ifdef Q_OS_WIN
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

QString HuewrightRecentListPath() {
    return AppPaths::settingsFolder() + QStringLiteral("Huewright.mru");
}

TMRUList::~TMRUList() {
    if (m_storageFile.isEmpty())
        return;
    if (m_removeMissingFiles)
        RemoveMissing();
    saveRecentList();
}

void TMRUList::LoadRecentList(const QString& path) {
    m_storageFile = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The old entries are cleared only once the file has opened, so an unreadable file leaves the
    // list as it was and skips the pruning below.
    m_items.clear();
    // Lists written by older versions are single-byte text; ours are UTF-8.
    const QStringList lines = DecodeTextFile(file.readAll()).split(u'\n');
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Blank lines are skipped, and lines past the twentieth non-blank one are dropped, so an
        // edited file cannot grow the list.
        if (!line.isEmpty() && m_items.size() < kMaxEntries)
            m_items.append(line);
    }
    if (m_removeMissingFiles)
        RemoveMissing();
}

void TMRUList::AddRecent(const QString& path) {
    const Qt::CaseSensitivity cs = FileSystemCaseSensitivity();
    int found = -1;
    for (int i = 0; i < m_items.size() && found < 0; ++i) {
        if (m_items[i].compare(path, cs) == 0)
            found = i;
    }
    // A match keeps the letter case it was stored with.
    if (found > 0)
        m_items.move(found, 0);
    else if (found < 0)
        m_items.prepend(path);
    // An entry already first (found 0) is left where it is; a new path added to a full list pushes
    // the oldest entry out here.
    while (m_items.size() > kMaxEntries)
        m_items.removeLast();
}

void TMRUList::RemoveMissing() {
    // Walks backwards so that removeAt does not shift entries that are still to be checked.
    for (int i = int(m_items.size()) - 1; i >= 0; --i) {
        const QString& entry = m_items[i];
        const QFileInfo info(entry);
        const bool present = namesFolder(entry) ? info.isDir() : info.isFile();
        if (!present)
            m_items.removeAt(i);
    }
}

bool TMRUList::saveRecentList() const {
    QByteArray bytes;
    for (const QString& entry : m_items)
        bytes += entry.toUtf8() + "\r\n";
    return CheckedSaveFile::save(m_storageFile, bytes);
}
