#pragma once

#include <QString>
#include <QTabWidget>
#include <QTimer>

class DocumentManager;
class QAction;
class QComboBox;
class QFileSystemModel;
class QMenu;
class QModelIndex;
class QPlainTextEdit;
class QPoint;
class QToolBar;
class QTreeView;
class QWidget;
class CssOutlinePage;
class ShellList;

// The left pane of the main window: the Files page (folder tree, file-type filter and
// file list), the CSS page (the style sheet library with a preview) and the DHTML page
// (the snippet library with a preview, which the panel's button never leaves upwards).
// A double-click opens a file or enters a folder; a right-click chooses a file and offers
// the file commands on it: open, insert into the current document, open in the
// associated program.
class SidePanel : public QTabWidget {
    Q_OBJECT
public:
    // The main window's actions for the file commands, shown in the right-click menu; the
    // panel enables them for the chosen file and the window runs them.
    struct FileCommands {
        QAction* openFile = nullptr;
        QAction* insertIntoDocument = nullptr;
        QAction* openInAssociated = nullptr;
    };

    // Builds the three pages and points them at the libraries of `applicationFolder`.
    // Files open as documents of `documents`; messages are owned by the panel's window.
    SidePanel(DocumentManager& documents, const FileCommands& commands,
              const QString& applicationFolder, QWidget* parent = nullptr);

    // Points the lists at the "css" and "dhtml" folders of `applicationFolder` and
    // sets their filters, as at start.
    void setUpFolders(const QString& applicationFolder);

    // The file the last right-click chose; empty when it was on empty space.
    QString SelectedShellFile() const { return m_selectedShellFile; }
    // The file commands on the chosen file. Opening and starting do nothing without one.
    void openSelectedFile();
    void insertSelectedFile();
    void openSelectedInAssociatedProgram();
    // Inserts the lines of `path` at the active document's selection, each followed by
    // CR LF. False when nothing was inserted.
    bool InsertFileIntoDocument(const QString& path);

    ShellList* jslFiles() const { return m_jslFiles; }
    ShellList* jslCSSFiles() const { return m_jslCSSFiles; }
    ShellList* jslDHTMLFiles() const { return m_jslDHTMLFiles; }
    QTreeView* jstTree() const { return m_jstTree; }
    CssOutlinePage* outlinePage() const { return m_outlinePage; }
    QComboBox* cboFileFilter() const { return m_cboFileFilter; }
    QPlainTextEdit* txtCSSPreview() const { return m_txtCSSPreview; }
    QPlainTextEdit* txtDHTMLPreview() const { return m_txtDHTMLPreview; }
    QMenu* pumFiles() const { return m_pumFiles; }
    QAction* miDesktop() const { return m_miDesktop; }
    QAction* miFilesTabUpFolder() const { return m_miFilesTabUpFolder; }
    QAction* miFilesTabRefresh() const { return m_miFilesTabRefresh; }
    QAction* miDHTMLTabUpFolder() const { return m_miDHTMLTabUpFolder; }

signals:
    // A double-click opened a file as a document.
    void documentOpened();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* addPage(const char* name, const QString& caption);
    void buildFilesPage(QWidget* page);
    QToolBar* buildFilesToolBar();
    void buildFolderTree();
    void buildLibraryPage(QWidget* page, ShellList* list, QPlainTextEdit* preview, int listHeight,
                          QToolBar* toolBar);
    QToolBar* buildToolBar(const QString& name);
    void buildPopupMenu(const FileCommands& commands);
    void connectList(ShellList* list, QPlainTextEdit* preview);
    void installTreeModel();

    void cboFileFilterChange(int index);
    void listDblClick(ShellList& list);
    void listClick(ShellList& list, QPlainTextEdit& preview);
    void listContextPopup(ShellList& list, const QPoint& point, const QPoint& globalPoint);
    void pumFilesPopup();
    void jsLinkDHTMLChange();
    bool atDHTMLRoot() const;
    void miDesktopClick();
    void miFilesTabUpFolderClick();
    void miFilesTabRefreshClick();
    void miDHTMLTabUpFolderClick();
    // The tree and the Files list follow each other.
    void jstTreeFolderChosen(const QModelIndex& index);
    void showFolderInTree(const QString& folder);
    void revealTreeFolder();

    DocumentManager& m_documents;
    FileCommands m_commands;
    QString m_applicationFolder;
    QString m_selectedShellFile;
    QTreeView* m_jstTree = nullptr;
    CssOutlinePage* m_outlinePage = nullptr;
    QFileSystemModel* m_treeModel = nullptr;
    QComboBox* m_cboFileFilter = nullptr;
    ShellList* m_jslFiles = nullptr;
    ShellList* m_jslCSSFiles = nullptr;
    ShellList* m_jslDHTMLFiles = nullptr;
    QPlainTextEdit* m_txtCSSPreview = nullptr;
    QPlainTextEdit* m_txtDHTMLPreview = nullptr;
    QMenu* m_pumFiles = nullptr;
    QAction* m_miDesktop = nullptr;
    QAction* m_miFilesTabUpFolder = nullptr;
    QAction* m_miFilesTabRefresh = nullptr;
    QAction* m_miDHTMLTabUpFolder = nullptr;
    QTimer m_revealTimer;
    bool m_revealInTree = false; // keep the tree's current folder in view while it loads
    bool m_linking = false;      // set while the tree and the Files list catch up with each other
};
