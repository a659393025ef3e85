// What the side panel does: opening, previewing, the popup menu and its commands, the
// toolbars of the Files and DHTML pages.
#include "SidePanel.h"

#include "FileTypes.h"
#include "ShellList.h"

#include "documents/DocumentManager.h"
#include "documents/SyntaxEditor.h"
#include "documents/TextFiles.h"
#include "platform/AppFolders.h"
#include "platform/Product.h"
#include "platform/Prompter.h"
#include "platform/ShellOpen.h"
#include "text/TextFileFormat.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTreeView>

namespace {

// Paths compare as the file system compares names: ignoring case on Windows only.
bool samePath(const QString& a, const QString& b) {
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
#endif
    // Separators are unified and cleanPath drops a trailing slash. So "C:\App\dhtml\" and
    // "c:/app/dhtml" are equal on Windows, while on Linux "/a/B" and "/a/b" differ.
    return QDir::cleanPath(QDir::fromNativeSeparators(a))
               .compare(QDir::cleanPath(QDir::fromNativeSeparators(b)), sensitivity) == 0;
}

} // namespace

void SidePanel::cboFileFilterChange(int index) {
    // The index is -1 when the combo has no current entry; otherwise it indexes kFileTypes.
    if (index >= 0 && index < kFileTypeCount)
        m_jslFiles->setFilter(QString::fromLatin1(kFileTypes[index].filter));
}

void SidePanel::listDblClick(ShellList& list) {
    // Only the first selected name counts. A folder is entered in the same list; anything else is
    // opened as a document, and documentOpened follows.
    const QStringList names = list.selectedNames();
    if (names.isEmpty())
        return;
    const QString path = list.folder() + names.first();
    if (FolderExists(path)) {
        list.setFolder(path);
        return;
    }
    m_documents.OpenDocument(path, true);
    emit documentOpened();
}

void SidePanel::listClick(ShellList& list, QPlainTextEdit& preview) {
    const QStringList names = list.selectedNames();
    if (names.isEmpty())
        return;
    const QString path = list.folder() + names.first();
    // A folder is never previewed, whatever its name looks like.
    if (!IsTextFile(path) || QFileInfo(path).isDir())
        return;
    // On a read error, the message box is parented to the panel's window and the preview keeps its
    // previous text. Lines are rejoined with LF, whatever the file used.
    QStringList lines;
    QString error;
    if (!ReadTextFileLines(path, &lines, &error)) {
        prompter().error(window(), Product::kName, error);
        return;
    }
    preview.setPlainText(lines.join(u'\n'));
}

void SidePanel::listContextPopup(ShellList& list, const QPoint& point, const QPoint& globalPoint) {
    // With nothing selected, no menu appears and the chosen file stays as it was. A right-click on
    // empty space clears it, so the menu opens with its commands disabled.
    const QStringList names = list.selectedNames();
    if (names.isEmpty())
        return;
    // The first selected entry, not necessarily the one under the pointer.
    m_selectedShellFile = list.hasItemAt(point) ? list.folder() + names.first() : QString();
    m_pumFiles->popup(globalPoint);
}

void SidePanel::pumFilesPopup() {
    // Runs on the menu's aboutToShow. Insertion also needs an active document, and commands the
    // window did not supply are skipped.
    const bool chosen = !m_selectedShellFile.isEmpty();
    const auto enable = [](QAction* command, bool on) {
        if (command)
            command->setEnabled(on);
    };
    enable(m_commands.openFile, chosen);
    enable(m_commands.insertIntoDocument, chosen && m_documents.HasActiveDocument());
    enable(m_commands.openInAssociated, chosen);
}

void SidePanel::openSelectedFile() {
    if (!m_selectedShellFile.isEmpty())
        m_documents.OpenDocument(m_selectedShellFile, true);
}

void SidePanel::insertSelectedFile() {
    InsertFileIntoDocument(m_selectedShellFile);
}

void SidePanel::openSelectedInAssociatedProgram() {
    // The result is not examined: a failure here shows nothing.
    if (!m_selectedShellFile.isEmpty())
        ShellOpen(m_selectedShellFile, QString(), QString(), ShellShow::Normal);
}

bool SidePanel::InsertFileIntoDocument(const QString& path) {
    if (path.isEmpty() || !m_documents.activeEditor())
        return false;
    // A file that does not look like text needs a Yes to go on; any other answer inserts nothing.
    if (!IsTextFile(path)) {
        const QString question = QStringLiteral("The file \"") + path +
                                 QStringLiteral("\" does not appear to be") +
                                 QStringLiteral(" a text based file.") +
                                 QStringLiteral("\n\nDo you wish to insert this file anyway?");
        if (prompter().question(window(), Product::kName, question,
                                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return false;
    }
    QStringList lines;
    QString error;
    if (!ReadTextFileLines(path, &lines, &error)) {
        prompter().error(window(), Product::kName, error);
        return false;
    }
    // The question may have taken long enough for the document to go; look again.
    SyntaxEditor* editor = m_documents.activeEditor();
    if (!editor)
        return false;
    QString text;
    // Every line, the last included, gets CR LF. SplitLines drops the empty line after a final
    // line end, so "a\nb\n" inserts "a\r\nb\r\n" without doubling the ending.
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    editor->replaceSelection(text);
    return true;
}

bool SidePanel::atDHTMLRoot() const {
    // Compared through samePath, so separator style, a trailing separator and, on Windows, case do
    // not matter.
    return samePath(m_jslDHTMLFiles->folder(), m_applicationFolder + QStringLiteral("dhtml"));
}

void SidePanel::jsLinkDHTMLChange() {
    // Runs on each DHTML folder change and after Up, so the button is disabled exactly at the
    // library's top.
    m_miDHTMLTabUpFolder->setEnabled(!atDHTMLRoot());
}

void SidePanel::miDHTMLTabUpFolderClick() {
    // Repeats the button's check, so a direct call never climbs above the dhtml folder.
    if (atDHTMLRoot())
        return;
    m_jslDHTMLFiles->upOneFolder();
    jsLinkDHTMLChange();
}

void SidePanel::miDesktopClick() {
    QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // An empty or missing desktop location falls back to the home folder.
    if (!FolderExists(desktop))
        desktop = QDir::homePath();
    // The tree starts over from the top of the disk with only the way to the desktop open.
    m_jstTree->collapseAll();
    m_jslFiles->setFolder(desktop);
}

void SidePanel::miFilesTabUpFolderClick() {
    // Works from the tree's current folder, not the list's. Making the parent current fires
    // currentChanged, which moves the Files list. At a drive's top the parent is invalid, and
    // nothing happens.
    const QModelIndex parent = m_jstTree->currentIndex().parent();
    if (!parent.isValid())
        return;
    m_jstTree->setCurrentIndex(parent);
    m_jstTree->scrollTo(parent);
}

void SidePanel::miFilesTabRefreshClick() {
    // The new model has no current folder yet, so the list's folder is shown in the tree again
    // after both are re-read.
    installTreeModel();
    m_jslFiles->refresh();
    showFolderInTree(m_jslFiles->folder());
}

void SidePanel::jstTreeFolderChosen(const QModelIndex& index) {
    // m_linking breaks the loop: setFolder may emit folderChanged, and showFolderInTree returns at
    // once while the flag is set. showFolderInTree sets the flag the same way around
    // setCurrentIndex.
    if (m_linking || !index.isValid())
        return;
    m_linking = true;
    m_jslFiles->setFolder(m_treeModel->filePath(index));
    m_linking = false;
}

void SidePanel::showFolderInTree(const QString& folder) {
    if (m_linking)
        return;
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    if (!QFileInfo(path).isDir())
        return;
    const QModelIndex index = m_treeModel->index(path);
    if (!index.isValid())
        return;
    m_linking = true;
    m_jstTree->setCurrentIndex(index);
    m_jstTree->scrollTo(index);
    m_linking = false;
    // The folders above it are still being read, so its row moves as they fill in:
    // keep it in view until the person takes the tree in hand.
    m_revealInTree = true;
    m_revealTimer.start();
}

void SidePanel::revealTreeFolder() {
    const QModelIndex current = m_jstTree->currentIndex();
    // Centred, so the folder stays visible as rows load around it. This does nothing once a press,
    // wheel turn or key in the tree has cleared m_revealInTree.
    if (m_revealInTree && current.isValid())
        m_jstTree->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

bool SidePanel::eventFilter(QObject* watched, QEvent* event) {
    // Only notes that the tree is being handled by hand, then passes the event to the base class's
    // filter.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        m_revealInTree = false;
        break;
    default:
        break;
    }
    return QTabWidget::eventFilter(watched, event);
}
