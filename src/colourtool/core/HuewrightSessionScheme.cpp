// The scheme's entries and its file, for HuewrightSession.
#include "HuewrightSession.h"

#include "ColorConversions.h"
#include "HuewrightError.h"
#include "HuewrightProduct.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

// --- Entries ------------------------------------------------------------------------------

void HuewrightSession::markModified() {
    // Every edit method calls this except the batch appends, whose caller sets the modified state
    // itself.
    m_scheme.SetModified(true);
    emit schemeStateChanged();
}

void HuewrightSession::AddToScheme(TColor color) {
    if (color == clNone)
        return;
    // Normalising before naming keeps the entry's name, its colour and the history entry in
    // agreement.
    const TColor c = ToolColor(color);
    insertEntry(entryCount(), {ColorToHashHex(c), c});
    AddToHistory(c);
}

void HuewrightSession::insertEntry(int row, const SchemeEntry& entry) {
    // A negative or too-large row appends: with 3 entries, row 5 gives 3.
    const int at = row < 0 || row > entryCount() ? entryCount() : row;
    // A single row, so first and last are equal; it is announced before the insert, as an item
    // model requires.
    emit entriesAboutToBeInserted(at, at);
    m_entries.insert(at, {entry.name, ToolColor(entry.color)});
    emit entriesInserted();
    markModified();
}

void HuewrightSession::moveEntry(int from, int before) {
    if (from < 0 || from >= entryCount())
        return;
    // The target is an insert-before index counted in the list before removal.
    const int target = before < 0 || before > entryCount() ? entryCount() : before;
    // Dropping an entry before itself or before its follower leaves the order as it was.
    if (target == from || target == from + 1)
        return;
    emit entryAboutToMove(from, target);
    const SchemeEntry entry = m_entries.takeAt(from);
    // After takeAt, the indexes past from shift down by one. With from 1 and before 4, the entry
    // is reinserted at 3, which lands it before the entry that was at 4.
    m_entries.insert(target > from ? target - 1 : target, entry);
    emit entryMoved();
    markModified();
}

void HuewrightSession::removeEntries(const QList<int>& rows) {
    QList<int> sorted;
    for (int row : rows)
        if (row >= 0 && row < entryCount() && !sorted.contains(row))
            sorted.append(row);
    if (sorted.isEmpty())
        return;
    // Removing from the highest row down keeps the rows still to be removed in place: for {1, 3},
    // row 3 goes first, then row 1.
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    // One reset notice covers any set of rows, instead of one removal notice per row.
    emit entriesAboutToBeReset();
    for (int row : sorted)
        m_entries.removeAt(row);
    emit entriesReset();
    markModified();
}

void HuewrightSession::renameEntry(int row, const QString& name) {
    if (row < 0 || row >= entryCount())
        return;
    m_entries[row].name = name;
    emit entryChanged(row);
    markModified();
}

void HuewrightSession::setEntryColor(int row, TColor color) {
    if (row < 0 || row >= entryCount() || color == clNone)
        return;
    m_entries[row].color = ToolColor(color);
    emit entryChanged(row);
    markModified();
}

bool HuewrightSession::makeEntriesWebSafe(const QList<int>& rows) {
    bool changed = false;
    for (int row : rows) {
        if (row < 0 || row >= entryCount())
            continue;
        SchemeEntry& entry = m_entries[row];
        const TColor snapped = ::SnapToWebSafe(entry.color);
        if (snapped == entry.color)
            continue;
        entry.color = snapped;
        // A name that only spelled the old colour follows it.
        if (entry.name.size() > 1 && entry.name.startsWith(u'#'))
            entry.name = ColorToHashHex(snapped);
        changed = true;
        emit entryChanged(row);
    }
    // One modified notice covers all the rows.
    if (changed)
        markModified();
    return changed;
}

void HuewrightSession::dropOnScheme(const ColorDrag& drag, int row) {
    if (drag.color == clNone)
        return;
    // The index is trusted only when the drag came from this session's own list and still points
    // at an entry; otherwise the colour is treated as new.
    const bool ownEntry = drag.source == ColorDragSource::SchemeList && drag.session == m_id &&
                          drag.index >= 0 && drag.index < entryCount();
    if (ownEntry)
        moveEntry(drag.index, row < 0 ? entryCount() : row);
    else if (row >= 0 && row < entryCount())
        insertEntry(row, {ColorToHashHex(ToolColor(drag.color)), drag.color});
    else
        AddToScheme(drag.color);
    // Every accepted drop counts, moves included.
    countSchemeDrop();
}

QString HuewrightSession::allHexColorsText() const {
    QString text;
    for (const SchemeEntry& entry : m_entries)
        text += ColorToHashHex(entry.color) + QStringLiteral("\r\n");
    return text;
}

void HuewrightSession::beginBatch() {
    m_inBatch = true;
}

void HuewrightSession::appendEntry(const QString& name, TColor color) {
    if (color == clNone)
        return;
    m_batch.append({name, ToolColor(color)});
    // Outside a batch, each append is flushed and announced at once.
    if (!m_inBatch)
        endBatch();
}

void HuewrightSession::endBatch() {
    m_inBatch = false;
    if (m_batch.isEmpty())
        return;
    // The last row is first + n - 1: with 4 entries and 3 batched, rows 4..6 are announced.
    emit entriesAboutToBeInserted(entryCount(), entryCount() + int(m_batch.size()) - 1);
    m_entries += m_batch;
    m_batch.clear();
    emit entriesInserted();
}

void HuewrightSession::replaceEntries(QVector<SchemeEntry> entries) {
    // Unlike the edit methods, this leaves the modified state alone; callers set the scheme state
    // themselves.
    emit entriesAboutToBeReset();
    m_entries = std::move(entries);
    emit entriesReset();
}

// --- The file ------------------------------------------------------------------------------

void HuewrightSession::SetModified(bool modified) {
    // Emitted even when the flag is unchanged.
    m_scheme.SetModified(modified);
    emit schemeStateChanged();
}

QString HuewrightSession::caption() const {
    const QString file = m_scheme.Untitled() ? QStringLiteral("[Untitled]")
                                             : QDir::toNativeSeparators(m_scheme.FileName());
    return HuewrightProduct::kCaption + QStringLiteral(" - ") + file;
}

QString HuewrightSession::modifiedPaneText() const {
    // Modified is checked first, so an edited untitled scheme shows "Not Saved".
    if (m_scheme.Modified())
        return QStringLiteral("Not Saved");
    return m_scheme.Untitled() ? QStringLiteral("Untitled New") : QStringLiteral("Saved");
}

void HuewrightSession::newScheme() {
    replaceEntries({});
    m_scheme.ResetScheme();
    emit schemeStateChanged();
    // From 0, the hint needs two drops before it goes.
    m_dragHintCounter = 0;
    showDragHintIfWanted();
    emit schemeReplaced();
}

HuewrightSession::OpenResult HuewrightSession::openScheme(const QString& path) {
    // A directory or a missing path both give NotFound.
    if (!QFileInfo(path).isFile())
        return OpenResult::NotFound;
    TColorScheme read;
    // The file is loaded into a local scheme, so a failure leaves m_scheme untouched.
    if (!LoadSchemeFile(read, path))
        return OpenResult::Unreadable;
    // Every colour text is read before anything changes: a file that is partly unreadable
    // leaves the previous scheme whole, so a later Save cannot cut the file short.
    QVector<SchemeEntry> entries;
    entries.reserve(read.ColorNames().size());
    for (int i = 0; i < read.ColorNames().size(); ++i)
        entries.append({read.ColorNames()[i], ToolColor(StoredTextToColor(read.ColorValues()[i]))});
    // The copy's lists are cleared because the entries live in m_entries; saveScheme rebuilds the
    // lists from them.
    read.ColorNames().clear();
    read.ColorValues().clear();
    m_scheme = read;
    replaceEntries(std::move(entries));
    m_recent.AddRecent(path);
    emit schemeStateChanged();
    // From 1, a single drop hides the hint.
    m_dragHintCounter = 1;
    showDragHintIfWanted();
    // An empty file leaves the base colour and the history as they were.
    if (!m_entries.isEmpty()) {
        SetBaseColor(m_entries.first().color);
        // Clearing after SetBaseColor makes the new first colour the single history entry.
        clearHistory();
    }
    emit schemeReplaced();
    return OpenResult::Opened;
}

void HuewrightSession::saveScheme() {
    // The stored lists are rebuilt from m_entries on each save, so edits made since opening are
    // written.
    m_scheme.ColorNames().clear();
    m_scheme.ColorValues().clear();
    for (const SchemeEntry& entry : m_entries) {
        m_scheme.ColorNames().append(entry.name);
        m_scheme.ColorValues().append(ColorToStoredText(entry.color));
    }
    // If this raises, the recent-list update and the signal after it are skipped.
    SaveSchemeFile(m_scheme);
    m_recent.AddRecent(m_scheme.FileName());
    emit schemeStateChanged();
}

void HuewrightSession::saveSchemeAs(const QString& path) {
    const QString previousName = m_scheme.FileName();
    const bool previousUntitled = m_scheme.Untitled();
    // The name is set first because saveScheme writes to FileName; on failure, both the name and
    // the untitled flag are put back.
    m_scheme.SetFileName(path);
    try {
        saveScheme();
    } catch (const HuewrightError&) {
        m_scheme.SetFileName(previousName);
        m_scheme.SetUntitled(previousUntitled);
        // Rethrown so the caller can show the message.
        throw;
    }
}
