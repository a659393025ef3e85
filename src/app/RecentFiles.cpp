/*
 * Keeps a fixed list of twenty recent file paths in memory and stores it in a settings file, with
 * index 0 the most recent.
 */
#include "RecentFiles.h"

#include "platform/AppPaths.h"
#include "platform/IniFile.h"

namespace {

const QString kSection = QStringLiteral("RecentFiles");

QString slotKey(int index) {
    return QStringLiteral("Recent") + QString::number(index);
}

// Paths name the same file as the platform's file system sees it.
bool samePath(const QString& a, const QString& b) {
#ifdef Q_OS_WIN
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

} // namespace

RecentFiles::RecentFiles() {
    for (int i = 0; i < Capacity; ++i)
        m_slots << QString();
}

QString RecentFiles::defaultPath() {
    return AppPaths::settingsFolder() + QStringLiteral("RuleforgeMRU.dat");
}

void RecentFiles::LoadRecentFiles(const QString& path) {
    for (QString& slot : m_slots)
        slot.clear();
    const IniFile ini(path);
    const int count = ini.readInteger(kSection, QStringLiteral("Count"), 0);
    if (count <= 0)
        return;
    // Count holds the highest slot index rather than a number of entries: Count 3 reads Recent0 to
    // Recent3, and Count 19 or more reads all twenty.
    for (int i = 0; i <= qMin(count, Capacity - 1); ++i)
        m_slots[i] = ini.readString(kSection, slotKey(i));
}

void RecentFiles::SaveRecentFiles(const QString& path) const {
    // One read and one write of the file, however many keys change.
    IniFile ini(path);
    ini.writeInteger(kSection, QStringLiteral("Count"), Capacity - 1);
    for (int i = 0; i < Capacity; ++i)
        ini.writeString(kSection, slotKey(i), m_slots[i]);
    ini.save();
}

void RecentFiles::AddRecentFile(const QString& path) {
    int found = -1;
    for (int i = 0; i < Capacity; ++i) {
        if (samePath(m_slots[i], path)) {
            found = i;
            break;
        }
    }
    if (found == 0)
        return;
    // Moves the slots above the found one down by one; with no match the last slot falls off.
    // Example: a path in slot 5 shifts slots 0 to 4 into 1 to 5, then takes slot 0.
    const int last = found < 0 ? Capacity - 1 : found;
    for (int i = last; i > 0; --i)
        m_slots[i] = m_slots[i - 1];
    m_slots[0] = path;
}
