#pragma once

#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <QTimer>

#include <memory>

class DocumentColourLoop;
class DocumentManager;
class FindBar;
class StatusPanes;
class RecentFiles;
class SidePanel;
class TagPicker;
class QAction;
class QComboBox;
class QDockWidget;
class QLabel;
class QMenu;
class QSplitter;
class QToolBar;
class SyntaxEditor;

// The editor's main window: menus and toolbars, the side panel on the left, the
// document area with its tab strip, the status bar; it runs every command.
class TfrmCSS : public QMainWindow {
    Q_OBJECT
public:
    // `arguments`: the command line's file arguments, opened when the window first shows.
    explicit TfrmCSS(const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~TfrmCSS() override;

    void DispatchCommand(int code, const QString& text = QString());
    void UpdateMenuState();
    // Asks every open document to close, newest first; stops at the first refusal and
    // then returns false.
    bool CloseOpenEditors();

    DocumentManager* documents() const { return m_documents; }
    QAction* action(int code) const { return m_actions.value(code); }
    QMenu* windowMenu() const { return m_mnuWindow; }
    QMenu* recentItemsMenu() const { return m_miFileRecentItems; }
    QComboBox* tagPicker() const { return m_miTagsPickerCombo; }
    QTimer* timMenuState() { return &m_timMenuState; }

    // Builds the Window menu's entries as it does on every opening.
    void mnuWindowPopup();
    // Builds the Recent Items entries as it does on every opening.
    void miFileRecentItemsPopup();
    RecentFiles& recentFiles() const { return *m_recentFiles; }
    SidePanel* sidePanel() const { return m_sidePanel; }
    FindBar* findBar() const { return m_findBar; }
    StatusPanes* statusPanes() const { return m_statusPanes; }
    DocumentColourLoop* colourLoop() const { return m_colourLoop; }
    QDockWidget* livePreviewDock() const { return m_dockLivePreview; }
    QDockWidget* contrastAuditDock() const { return m_dockContrastAudit; }

public:
    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void FormClose();
    void MenuClick(QAction* sender);
    void switchToWindowEntry(const QString& hint);
    void runFileCommand(int code, const QString& text);
    void runEditCommand(int code);
    void runTagsCommand(int code);
    void runBuilder(int code);
    void runToolsOrHelpCommand(int code);
    void runMiscCommand(int code);
    // The find, print preview, PDF, encoding and tab commands; false for any other code.
    bool runEverydayCommand(int code);
    bool FormKeyDown(QKeyEvent* event);
    bool FormKeyUp(QKeyEvent* event);
    int keyTableCommand(const QKeyEvent* event) const;

    void createActions();
    void createMenus();
    void createToolBars();
    QWidget* createBackground();
    QToolBar* addBar(const QString& title, const QString& name);
    // The dockable panes: made hidden, shown again if they were open at the last exit.
    void createPanes();
    void restorePanes();
    void savePanes();
    void toggleLivePreview();
    void createContrastAudit();
    void toggleContrastAudit(); // command 7031

    QHash<int, QAction*> m_actions;
    QAction* m_tagPickerAction = nullptr;
    QMenu* m_mnuWindow = nullptr;
    QMenu* m_miFileRecentItems = nullptr;
    QComboBox* m_miTagsPickerCombo = nullptr;
    TagPicker* m_tagPicker = nullptr;
    QSplitter* m_splitMain = nullptr;
    DocumentManager* m_documents = nullptr;
    SidePanel* m_sidePanel = nullptr; // pcBrowser, the left pane
    QLabel* m_statusNotice = nullptr;
    QLabel* m_statusAddress = nullptr;
    FindBar* m_findBar = nullptr;
    StatusPanes* m_statusPanes = nullptr;
    DocumentColourLoop* m_colourLoop = nullptr;
    QDockWidget* m_dockLivePreview = nullptr;
    QDockWidget* m_dockContrastAudit = nullptr;
    std::unique_ptr<RecentFiles> m_recentFiles;
    QTimer m_timMenuState;
    QStringList m_arguments;
    QString m_applicationFolder;
    bool m_shown = false;
    int m_consumedKey = 0; // a key whose command ran at its shortcut check
};
