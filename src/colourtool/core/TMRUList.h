#pragma once

#include <QString>
#include <QStringList>

// The recent-schemes list: at most 20 paths, most recent first, kept in a plain text file
// (one path per line, CR LF) that is written when the list is destroyed.
class TMRUList {
public:
    static constexpr int kMaxEntries = 20;

    TMRUList() = default;
    // Drops missing entries (when RemoveMissingFiles) and writes the storage file, if one
    // was named; write errors are ignored.
    ~TMRUList();
    TMRUList(const TMRUList&) = delete;
    TMRUList& operator=(const TMRUList&) = delete;

    // Whether entries naming missing files are dropped on reading and on destruction.
    bool RemoveMissingFiles() const { return m_removeMissingFiles; }
    void SetRemoveMissingFiles(bool remove) { m_removeMissingFiles = remove; }

    // Names `path` as the storage file and reads it when it exists (read errors ignored).
    void LoadRecentList(const QString& path);
    // Moves a matching entry (compared as the file system compares paths) to the front, or
    // inserts `path` there; keeps at most 20 entries.
    void AddRecent(const QString& path);
    // Removes entries naming files, or folders (ending in a separator), that do not exist.
    void RemoveMissing();
    // Writes the entries to the storage file now; false when that fails.
    bool saveRecentList() const;

    int count() const { return int(m_items.size()); }
    QString item(int index) const { return m_items.value(index); }
    const QStringList& items() const { return m_items; }
    const QString& storageFile() const { return m_storageFile; }

private:
    QString m_storageFile;
    QStringList m_items;
    bool m_removeMissingFiles = true;
};

// Path comparison as the platform's file system does it: ignoring letter case on Windows,
// exactly elsewhere.
Qt::CaseSensitivity FileSystemCaseSensitivity();

// The full path of "Huewright.mru".
QString HuewrightRecentListPath();
