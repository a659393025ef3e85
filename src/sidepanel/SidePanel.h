#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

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
class ShellList;
class TfrmCSS;

// The left pane of the main window: the Files page (folder tree, file-type filter and
// file list), the CSS page (the style sheet library with a preview) and the DHTML page
// (the snippet library with a preview, which the panel's button never leaves upwards).
// A double-click opens a file or enters a folder; a right-click offers the main
// window's commands 7020 to 7022 on the chosen file.
class SidePanel : public QObject {
    Q_OBJECT
public:
    // Fills the three pages of `window.pcBrowser()` and points them at the libraries
    // of `applicationFolder` (the window's application folder when empty). The panel
    // is owned by the window.
    explicit SidePanel(TfrmCSS& window, const QString& applicationFolder = QString());

    // Points the lists at the "css" and "dhtml" folders of `applicationFolder` and
    // sets their filters, as at start.
    void SetUpFolders(const QString& applicationFolder);

    // Runs 7020 (open), 7021 (insert into the current document) and 7022 (open in the
    // associated program) on the window's SelectedShellFile; false for other codes.
    bool runCommand(int code);
    // Inserts the lines of `path` at the active document's selection, each followed by
    // CR LF. False when nothing was inserted.
    bool InsertFileIntoDocument(const QString& path);

    ShellList* jslFiles() const { return m_jslFiles; }
    ShellList* jslCSSFiles() const { return m_jslCSSFiles; }
    ShellList* jslDHTMLFiles() const { return m_jslDHTMLFiles; }
    QTreeView* jstTree() const { return m_jstTree; }
    QComboBox* cboFileFilter() const { return m_cboFileFilter; }
    QPlainTextEdit* txtCSSPreview() const { return m_txtCSSPreview; }
    QPlainTextEdit* txtDHTMLPreview() const { return m_txtDHTMLPreview; }
    QMenu* pumFiles() const { return m_pumFiles; }
    QAction* miDesktop() const { return m_miDesktop; }
    QAction* miFilesTabUpFolder() const { return m_miFilesTabUpFolder; }
    QAction* miFilesTabRefresh() const { return m_miFilesTabRefresh; }
    QAction* miDHTMLTabUpFolder() const { return m_miDHTMLTabUpFolder; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFilesPage(QWidget* page);
    QToolBar* buildFilesToolBar(QWidget* page);
    void buildFolderTree();
    void buildLibraryPage(QWidget* page, ShellList* list, QPlainTextEdit* preview, int listHeight,
                          QToolBar* toolBar);
    QToolBar* buildToolBar(const QString& name);
    void buildPopupMenu();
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

    TfrmCSS& m_window;
    QString m_applicationFolder;
    QTreeView* m_jstTree = nullptr;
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
