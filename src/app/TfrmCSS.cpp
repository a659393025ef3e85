/*
 * Builds and runs the program's main window: the document manager, side panel, find bar and status
 * panes are made and laid out in a splitter, then the document manager's signals are wired to the
 * title, the unsaved mark, the recent-files list and menu enabling. Menu and popup entries carry a
 * command code in their data, and MenuClick hands it to DispatchCommand or, for window entries, to
 * the document switch. The first showing restores placement and panes before the window appears
 * and opens the command-line files after. Closing asks each document newest first, and only a full
 * close saves the recent list.
 */
#include "TfrmCSS.h"

#include "BackgroundPicture.h"
#include "CommandTable.h"
#include "DocumentColourLoop.h"
#include "MainWindowPlacement.h"
#include "RecentFiles.h"

#include "documents/DocumentManager.h"
#include "documents/FindBar.h"
#include "documents/StatusPanes.h"
#include "documents/SyntaxEditor.h"
#include "documents/TagPicker.h"
#include "documents/TfrmCSSEdit.h"
#include "platform/AppFolders.h"
#include "platform/AppPaths.h"
#include "platform/Product.h"
#include "sidepanel/SidePanel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSplitter>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>

// The pictures and icons are compiled into a static library, so they are registered
// by hand before first use.
static void registerPictures() {
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(icons);
}

TfrmCSS::TfrmCSS(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), m_recentFiles(std::make_unique<RecentFiles>()), m_arguments(arguments) {
    registerPictures();
    setObjectName(QStringLiteral("frmCSS"));
    resize(800, 600);
    setAcceptDrops(true);

    m_documents = new DocumentManager(this, createBackground());
    // The side panel and the status panes are handed action pointers below, so the actions must
    // exist before them.
    createActions();
    // The side panel also points its CSS and DHTML pages at their libraries.
    m_sidePanel =
        new SidePanel(*m_documents,
                      {action(Command::MiscOpenFile), action(Command::MiscInsertIntoDocument),
                       action(Command::MiscOpenInAssociated)},
                      AppPaths::applicationFolder());
    auto* documentSide = new QWidget;
    auto* documentLayout = new QVBoxLayout(documentSide);
    documentLayout->setContentsMargins(0, 0, 0, 0);
    documentLayout->setSpacing(0);
    // The background takes all spare height; the find bar and pcMain keep their own sizes beneath
    // it.
    documentLayout->addWidget(m_documents->pnlBkg(), 1);
    m_findBar = new FindBar(*m_documents);
    // A replace can change the selection and undo state, so the menus are refreshed after it.
    connect(m_findBar, &FindBar::replaced, this, &TfrmCSS::UpdateMenuState);
    documentLayout->addWidget(m_findBar);
    documentLayout->addWidget(m_documents->pcMain());

    m_splitMain = new QSplitter(Qt::Horizontal);
    m_splitMain->setObjectName(QStringLiteral("splitMain"));
    m_splitMain->setHandleWidth(3);
    m_splitMain->setOpaqueResize(true);
    m_splitMain->addWidget(m_sidePanel);
    m_splitMain->addWidget(documentSide);
    // Only the document side grows with the window; the starting split of 229 and 571 adds up to
    // the 800 pixels of width set above.
    m_splitMain->setStretchFactor(1, 1);
    m_splitMain->setSizes({229, 571});
    setCentralWidget(m_splitMain);

    createMenus();
    createToolBars();
    createPanes();

    m_statusNotice = new QLabel;
    m_statusNotice->setObjectName(QStringLiteral("sbMainPanel0"));
    m_statusNotice->setFixedWidth(300);
    m_statusAddress = new QLabel;
    m_statusAddress->setObjectName(QStringLiteral("sbMainPanel1"));
    m_statusAddress->setMinimumWidth(50);
    statusBar()->setObjectName(QStringLiteral("sbMain"));
    statusBar()->addWidget(m_statusNotice);
    statusBar()->addWidget(m_statusAddress, 1);
    m_statusPanes =
        new StatusPanes(*m_documents, statusBar(),
                        {action(Command::FileReopenUtf8), action(Command::FileReopenLatin1)},
                        {action(Command::EditLineEndsLf), action(Command::EditLineEndsCrLf)});

    m_timMenuState.setObjectName(QStringLiteral("timMenuState"));
    m_timMenuState.setInterval(200);
    // Stopping in the handler makes the timer fire once per start; documentClosed restarts it, so
    // several closes within 200 ms give one update.
    connect(&m_timMenuState, &QTimer::timeout, this, [this] {
        m_timMenuState.stop();
        UpdateMenuState();
    });
    // "[*]" is where the window shows the active document's unsaved-changes mark.
    connect(m_documents, &DocumentManager::captionChanged, this,
            [this](const QString& caption) { setWindowTitle(caption + QStringLiteral("[*]")); });
    connect(m_documents, &DocumentManager::editorActivity, this, &TfrmCSS::UpdateMenuState);
    connect(m_documents, &DocumentManager::modifiedChanged, this, [this] {
        SyntaxEditor* editor = m_documents->activeEditor();
        // Only the unsaved-changes mark is touched here, not the menus.
        setWindowModified(editor && editor->isModified());
    });
    connect(m_documents, &DocumentManager::documentClosed, this,
            [this] { m_timMenuState.start(); });
    connect(m_documents, &DocumentManager::fileUsed, this,
            [this](const QString& path) { m_recentFiles->AddRecentFile(path); });
    connect(m_miFileRecentItems, &QMenu::aboutToShow, this, &TfrmCSS::miFileRecentItemsPopup);
    connect(m_sidePanel, &SidePanel::documentOpened, this, &TfrmCSS::UpdateMenuState);
    // Made before the first UpdateMenuState below, which asks it whether the colour commands are
    // enabled.
    m_colourLoop = new DocumentColourLoop(*m_documents, this);
    m_documents->setEditorContextActions({action(Command::EditColourInHuewright)});
    connect(m_documents, &DocumentManager::editColourRequested, this,
            [this] { DispatchCommand(Command::EditColourInHuewright); });
    m_tagPicker = new TagPicker(m_miTagsPickerCombo, *m_documents, this);
    connect(m_tagPicker, &TagPicker::ruleInserted, this, &TfrmCSS::UpdateMenuState);

    // Filters the whole application's events; the destructor removes it again.
    qApp->installEventFilter(this);
    FormCreate();
    UpdateMenuState();
}

TfrmCSS::~TfrmCSS() {
    qApp->removeEventFilter(this);
}

QWidget* TfrmCSS::createBackground() {
    auto* background = new QWidget;
    background->setObjectName(QStringLiteral("pnlBkgPicture"));
    background->setAutoFillBackground(true);
    QPalette palette = background->palette();
    palette.setColor(QPalette::Window, Qt::black);
    background->setPalette(palette);
    auto* image = new BackgroundPicture(background);
    image->move(4, 4);
    return background;
}

void TfrmCSS::FormCreate() {
    // The application folder is read first because the tag picker's file is found in it.
    m_applicationFolder = ApplicationFolder();
    m_recentFiles->LoadRecentFiles(RecentFiles::defaultPath());
    setWindowTitle(Product::kName);
    m_statusNotice->setText(QStringLiteral("Style sheets, crafted with care."));
    m_statusAddress->setText(Product::kWebAddress);
    m_tagPicker->LoadTagPicker(m_applicationFolder + QStringLiteral("csstags.dat"));
}

void TfrmCSS::setVisible(bool visible) {
    // The placement goes on before the first showing, so the window appears where it
    // belongs instead of jumping there; the rest of the first showing follows it.
    const bool first = visible && !m_shown;
    // m_shown lets this happen once; later hiding and showing pass straight to QMainWindow.
    if (first) {
        m_shown = true;
        RestoreWindowPlacement(this);
        restorePanes();
    }
    QMainWindow::setVisible(visible);
    // Files open only after the window is on screen, so any question they ask appears over it.
    if (first)
        FormShow();
}

void TfrmCSS::FormShow() {
    for (const QString& argument : m_arguments) {
        // Arguments that are not existing files, such as folders or missing paths, are passed
        // over.
        if (!QFileInfo(argument).isFile())
            continue;
        const QString longName = LongFileName(argument);
        // When LongFileName gives nothing, the argument opens as written.
        m_documents->OpenDocument(longName.isEmpty() ? argument : longName, true);
    }
    restorePanes();
    UpdateMenuState();
}

void TfrmCSS::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

bool TfrmCSS::FormCloseQuery() {
    // The closing flag is raised for the whole walk and lowered again only when a document
    // refused, so the program carries on as before.
    m_documents->SetClosingApplication(true);
    const bool closed = CloseOpenEditors();
    // Also when a document refused: the window then stays open in the normal state.
    savePanes();
    SaveWindowPlacement(this);
    if (!closed)
        m_documents->SetClosingApplication(false);
    return closed;
}

void TfrmCSS::FormClose() {
    // Reached only after FormCloseQuery succeeded, so the recent list is written only when the
    // window really closes.
    savePanes();
    m_recentFiles->SaveRecentFiles(RecentFiles::defaultPath());
}

bool TfrmCSS::CloseOpenEditors() {
    // Newest first, as the documents were created; a refusal ends the walk and the
    // documents closed before it stay closed.
    const std::vector<TfrmCSSEdit*> open = m_documents->documents();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (!m_documents->closeDocument(*it))
            return false;
    return true;
}

void TfrmCSS::MenuClick(QAction* sender) {
    // Window entries carry the document name in their tool tip; every other entry goes to
    // DispatchCommand with its description, which holds the path for recent-file entries.
    const int code = sender->data().toInt();
    if (code == Command::WindowEntry) {
        switchToWindowEntry(sender->toolTip());
        return;
    }
    DispatchCommand(code, sender->property("description").toString());
}

void TfrmCSS::switchToWindowEntry(const QString& hint) {
    m_documents->ShowDocument(hint);
    if (SyntaxEditor* editor = m_documents->activeEditor())
        editor->setFocus();
}

void TfrmCSS::UpdateMenuState() {
    using namespace Command;
    SyntaxEditor* editor = m_documents->activeEditor();
    const bool active = editor != nullptr;
    const bool selection = active && editor->hasSelectedText();
    // Codes without an action are skipped rather than failing.
    const auto enable = [this](std::initializer_list<int> codes, bool on) {
        for (int code : codes)
            if (QAction* a = action(code))
                a->setEnabled(on);
    };
    enable({FileClose, FileSave, FileSaveAs, FileSaveAll, FileSavePopup, FilePrint,
            FilePrintPreview, FileExportPdf},
           active);
    // A document never saved has no file name, so it cannot be reopened in another encoding.
    const bool onDisk = active && !m_documents->ActiveDocument()->fileName().isEmpty();
    enable({FileReopenUtf8, FileReopenLatin1}, onDisk);
    enable({EditFind, EditFindNext, EditFindPrevious, EditReplace, EditGoToLine, EditLineEndsLf,
            EditLineEndsCrLf},
           active);
    enable({WindowNextDocument, WindowPreviousDocument}, m_documents->documents().size() > 1);
    setWindowModified(active && editor->isModified());
    enable({EditRedo}, active && editor->isRedoAvailable());
    enable({EditUndo}, active && editor->isUndoAvailable());
    enable({EditCopy, EditCut, EditIndent, EditUnindent}, selection);
    enable({EditPaste, EditDelete, EditSelectAll, EditComplete}, active);
    enable({TagsNewClass, TagsNewID, TagsFont, TagsColor, TagsAlignment, TagsMargins, TagsPadding,
            TagsBorder, TagsLinkRel},
           active);
    m_miTagsPickerCombo->setEnabled(active);
    enable({ToolsTestFavorite, ToolsTestDefault}, active);
    enable({MiscGutter, MiscWordWrap, MiscLineNumbers, MiscClose}, active);
    enable({EditColourInHuewright}, m_colourLoop->canEditColour());
    enable({ToolsCollectColours}, active);
    enable({ToolsApplySchemeChanges}, m_colourLoop->canApplySchemeChanges());
    // The check mark follows the live-preview pane, so that pane must exist before the first call
    // at the end of the constructor.
    action(ViewLivePreview)->setChecked(m_dockLivePreview->isVisible());
}

void TfrmCSS::mnuWindowPopup() {
    // Rebuilt at each opening; clear removes the previous entries, and numbering from 1 gives each
    // its ampersand shortcut, as in "&1 main.css".
    m_mnuWindow->clear();
    int number = 0;
    for (TfrmCSSEdit* document : m_documents->documents()) {
        const QString name = document->displayName();
        QAction* entry = m_mnuWindow->addAction(QStringLiteral("&%1 %2").arg(++number).arg(name));
        entry->setData(int(Command::WindowEntry));
        entry->setToolTip(name);
        entry->setProperty("description", name);
        connect(entry, &QAction::triggered, this, [this, entry] { MenuClick(entry); });
    }
    // With no documents, a disabled None entry keeps the menu from opening empty.
    if (number == 0) {
        QAction* none = m_mnuWindow->addAction(QStringLiteral("None"));
        none->setData(0);
        none->setEnabled(false);
    }
}

void TfrmCSS::miFileRecentItemsPopup() {
    m_miFileRecentItems->clear();
    // Free slots are empty strings and are skipped, so the menu shows the filled ones most recent
    // first.
    for (const QString& path : m_recentFiles->entries()) {
        if (path.isEmpty())
            continue;
        QAction* entry = m_miFileRecentItems->addAction(action(Command::FileNew)->icon(), path);
        entry->setData(int(Command::OpenRecent));
        entry->setToolTip(path);
        entry->setProperty("description", path);
        connect(entry, &QAction::triggered, this, [this, entry] { MenuClick(entry); });
    }
}

void TfrmCSS::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag carrying URLs is accepted here; local files are picked out only on the drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TfrmCSS::dropEvent(QDropEvent* event) {
    const QStringList files = droppedLocalFiles(event->mimeData());
    // A drop with no local file is left unaccepted.
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    // Only the first file of a drop on the window opens; the editors take whole drops.
    m_documents->OpenDocument(files.first(), true);
    UpdateMenuState();
}
