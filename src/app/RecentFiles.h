#pragma once

#include <QString>
#include <QStringList>

// The last 20 files opened or saved, most recent first, kept in "RuleforgeMRU.dat".
class RecentFiles {
public:
    static constexpr int Capacity = 20;

    RecentFiles();

    // Reads the list from `path`; a missing file or a Count of 0 gives an empty list.
    void LoadRecentFiles(const QString& path);
    // Writes Count = 19 and the twenty Recent keys; failures are ignored.
    void SaveRecentFiles(const QString& path) const;
    // Puts `path` in front; an entry for the same file moves up instead of repeating.
    void AddRecentFile(const QString& path);

    // The twenty slots, index 0 the most recent; empty texts are free slots.
    const QStringList& entries() const { return m_slots; }

    static QString defaultPath(); // the settings folder's RuleforgeMRU.dat

private:
    QStringList m_slots;
};
