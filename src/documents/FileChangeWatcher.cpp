/*
 * Keeps, for each open document that has a file name, a snapshot of its file on disk (existence,
 * size, modification time and, for files up to 4 MiB, a SHA-1 digest) and compares fresh snapshots
 * against it. watch records the snapshot after a load or save. The system watcher's file and
 * folder notifications, or checkAll, lead to check, which shows or hides a bar above the document.
 * The bar's Reload reads the file again and calls watch, while Keep mine only records the current
 * snapshot as acknowledged, so confirmOverwrite still asks before the next save. Entries are keyed
 * by the document pointer, and only forget removes them.
 */
#include "FileChangeWatcher.h"

#include "DiskChangeBar.h"
#include "SyntaxEditor.h"
#include "TextFiles.h"
#include "TfrmCSSEdit.h"

#include "platform/Product.h"
#include "platform/Prompter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVBoxLayout>

namespace {
// Up to this size a file's bytes are fingerprinted, so an edit that keeps the size and
// lands within the file system's time resolution is still seen.
constexpr qint64 kDigestedBytes = 4LL << 20;
} // namespace

// Every field must agree. A file over 4 MiB has an empty digest on both sides, so for it only
// existence, size and time count. Two snapshots of a missing file also compare equal, because all
// their fields keep their defaults.
bool FileChangeWatcher::DiskState::operator==(const DiskState& other) const {
    return exists == other.exists && size == other.size && modified == other.modified &&
           digest == other.digest;
}

FileChangeWatcher::FileChangeWatcher(QWidget* owner, QObject* parent)
    : QObject(parent), m_owner(owner) {
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &FileChangeWatcher::pathChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &FileChangeWatcher::folderChanged);
}

// A missing path or a folder yields exists false with every other field at its default.
// kDigestedBytes is 4 << 20 = 4194304 bytes, so a 3 MiB file is hashed and a 5 MiB file is judged
// by size and time alone. When a small file cannot be opened, the digest stays empty and no longer
// equals an earlier digested snapshot.
FileChangeWatcher::DiskState FileChangeWatcher::stateOf(const QString& path) {
    DiskState state;
    const QFileInfo info(path);
    state.exists = info.isFile();
    if (!state.exists)
        return state;
    state.size = info.size();
    state.modified = info.lastModified();
    if (state.size <= kDigestedBytes) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            QCryptographicHash hash(QCryptographicHash::Sha1);
            hash.addData(&file);
            state.digest = hash.result();
        }
    }
    return state;
}

void FileChangeWatcher::watchPath(const QString& path) {
    // The folder too: a file replaced by renaming (as careful programs save) or removed
    // and written again is no longer the file the system watched.
    const QString folder = QFileInfo(path).absolutePath();
    // Both checks keep a path from being added to the system watcher twice.
    if (!m_watcher.directories().contains(folder))
        m_watcher.addPath(folder);
    // Only an existing file can be added. After a removal, check calls this again once the file
    // exists, which restores the file watch.
    if (QFileInfo::exists(path) && !m_watcher.files().contains(path))
        m_watcher.addPath(path);
}

void FileChangeWatcher::watch(TfrmCSSEdit* document) {
    const QString path = document->fileName();
    // A document without a file name is not tracked at all.
    if (path.isEmpty())
        return;
    Watched& watched = m_watched[document];
    watched.path = path;
    // Resetting acknowledged as well keeps an earlier Keep mine from hiding a later change.
    watched.state = watched.acknowledged = stateOf(path);
    // The document now matches the disk, so a bar shown for an older change no longer applies.
    if (watched.bar)
        watched.bar->hide();
    watchPath(path);
}

void FileChangeWatcher::forget(TfrmCSSEdit* document) {
    m_watched.remove(document);
}

bool FileChangeWatcher::changedOnDisk(const TfrmCSSEdit* document) const {
    const auto it = m_watched.constFind(const_cast<TfrmCSSEdit*>(document));
    // Compares with state, not acknowledged, so this stays true after Keep mine until the next
    // load or save.
    return it != m_watched.cend() && !(stateOf(it->path) == it->state);
}

DiskChangeBar* FileChangeWatcher::barOf(const TfrmCSSEdit* document) const {
    const auto it = m_watched.constFind(const_cast<TfrmCSSEdit*>(document));
    return it == m_watched.cend() ? nullptr : it->bar.data();
}

bool FileChangeWatcher::confirmOverwrite(TfrmCSSEdit* document, const QString& path) {
    const auto it = m_watched.find(document);
    // No question when the document is untracked or is being written to another path than the one
    // it was read from.
    if (it == m_watched.end() || it->path != path)
        return true;
    const DiskState now = stateOf(path);
    if (now == it->state)
        return true;
    const QString name = QDir::toNativeSeparators(path);
    const QString question =
        now.exists ? QStringLiteral("The file \"%1\" was changed by another program since it was "
                                    "opened or saved.\n\nSave anyway and replace those changes?")
                         .arg(name)
                   : QStringLiteral("The file \"%1\" was removed or renamed by another program.\n\n"
                                    "Save it again?")
                         .arg(name);
    // No is the default button, so pressing Enter does not overwrite the other program's changes.
    return prompter().question(m_owner, Product::kName, question,
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

void FileChangeWatcher::checkAll() {
    // The loop runs over a copy of the keys, so it does not depend on the hash staying the same
    // while check runs.
    const QList<TfrmCSSEdit*> documents = m_watched.keys();
    for (TfrmCSSEdit* document : documents)
        check(document);
}

void FileChangeWatcher::pathChanged(const QString& path) {
    const QList<TfrmCSSEdit*> documents = m_watched.keys();
    for (TfrmCSSEdit* document : documents)
        if (m_watched.value(document).path == path)
            check(document);
}

// Every document in the changed folder is checked. check's comparison with acknowledged then
// leaves alone the documents whose own file did not change.
void FileChangeWatcher::folderChanged(const QString& folder) {
    const QList<TfrmCSSEdit*> documents = m_watched.keys();
    for (TfrmCSSEdit* document : documents)
        if (QFileInfo(m_watched.value(document).path).absolutePath() == folder)
            check(document);
}

void FileChangeWatcher::check(TfrmCSSEdit* document) {
    const auto it = m_watched.find(document);
    if (it == m_watched.end())
        return;
    const DiskState now = stateOf(it->path);
    // A file replaced by a rename is no longer in the system watcher's list, so the path is added
    // again on each check while it exists.
    if (now.exists)
        watchPath(it->path);
    // The disk matches the recorded snapshot again (for example, an outside edit was undone), so
    // any bar goes away.
    if (now == it->state) {
        if (it->bar)
            it->bar->hide();
        return;
    }
    // A neighbour in the folder changing says nothing new about a file already kept.
    if (now == it->acknowledged)
        return;
    DiskChangeBar* bar = ensureBar(document);
    const QString name = FileNamePart(it->path);
    if (now.exists)
        bar->showChanged(name);
    else
        bar->showRemoved(name);
}

DiskChangeBar* FileChangeWatcher::ensureBar(TfrmCSSEdit* document) {
    Watched& watched = m_watched[document];
    if (watched.bar)
        return watched.bar;
    // The bar goes to the top of the edit panel only when that panel uses a vertical box layout;
    // otherwise it is just a child of the panel. The QPointer field becomes null if the bar is
    // destroyed, and the next check then builds a new one.
    auto* bar = new DiskChangeBar(document->pnlEdit());
    if (auto* layout = qobject_cast<QVBoxLayout*>(document->pnlEdit()->layout()))
        layout->insertWidget(0, bar);
    connect(bar, &DiskChangeBar::reloadClicked, this, [this, document] { reload(document); });
    connect(bar, &DiskChangeBar::keepMineClicked, this, [this, document] { keepMine(document); });
    watched.bar = bar;
    return bar;
}

void FileChangeWatcher::reload(TfrmCSSEdit* document) {
    SyntaxEditor* editor = document->tsmEdit();
    // Only unsaved changes need a question. An unmodified document is read again at once.
    if (editor->isModified()) {
        const QString question =
            QStringLiteral("Reload \"%1\" and drop the changes made here since it was opened "
                           "or saved?")
                .arg(QDir::toNativeSeparators(document->fileName()));
        if (prompter().question(m_owner, Product::kName, question,
                                QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    int line = 0, index = 0;
    editor->getCursorPosition(&line, &index);
    const int firstLine = editor->firstVisibleLine();
    QString error;
    // On a failed load the error is shown and the snapshots stay as they were, so the bar stays
    // visible.
    if (!editor->loadFromFile(document->fileName(), &error)) {
        prompter().error(m_owner, Product::kName, error);
        return;
    }
    editor->setCursorPosition(qMin(line, editor->lines() - 1), index);
    editor->setFirstVisibleLine(firstLine);
    // Takes the new snapshot, which also hides the bar.
    watch(document);
    emit reloaded(document);
}

void FileChangeWatcher::keepMine(TfrmCSSEdit* document) {
    // The recorded state stays as it was, so the next save still asks.
    const auto it = m_watched.find(document);
    if (it != m_watched.end()) {
        // Later notifications for the same disk content then stop at check's acknowledged
        // comparison. A further outside change differs from it and shows the bar again.
        it->acknowledged = stateOf(it->path);
        if (it->bar)
            it->bar->hide();
    }
    document->tsmEdit()->setFocus();
}
