// The side panel's pages and their set-up at start.
#include "SidePanel.h"

#include "CachedFileIconProvider.h"
#include "CssOutlinePage.h"
#include "FileTypes.h"
#include "ShellList.h"

#include "platform/AppFolders.h"
#include "platform/DeferredIcon.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Read when first shown: the pages other than the first keep their pictures until then.
QIcon panelIcon(const char* name, QStyle::StandardPixmap fallback) {
    // Built lazily through DeferredIcon, with the lambda holding the name as a QString rather than
    // the char pointer. It tries the desktop theme's icon first, then the program's own
    // ":/icons/<name>.svg" if that resource exists, then the style's standard pixmap. For example,
    // "go-up" on a theme without it and with no go-up.svg gives SP_FileDialogToParent.
    return DeferredIcon([icon = QString::fromLatin1(name), fallback] {
        const QString own = QStringLiteral(":/icons/%1.svg").arg(icon);
        return QIcon::fromTheme(
            icon, QFile::exists(own) ? QIcon(own) : QApplication::style()->standardIcon(fallback));
    });
}

// Constructing the layout with the page installs it as the page's layout. Zero margins and spacing
// keep toolbars, splitters and lists flush with the tab's edges.
QVBoxLayout* pageLayout(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// Made without a parent; it becomes owned once buildLibraryPage puts it in a splitter. The
// vertical scroll bar is always shown, so the text width stays the same for short and long files.
QPlainTextEdit* previewBox(const char* name, const QString& accessibleName) {
    auto* preview = new QPlainTextEdit;
    preview->setObjectName(QString::fromLatin1(name));
    preview->setReadOnly(true);
    preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    preview->setAccessibleName(accessibleName);
    // Read-only, but the keyboard can still reach it and select text to copy.
    preview->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return preview;
}

// Plain concatenation, so applicationFolder must end in a separator: "/opt/app/" with "css" gives
// "/opt/app/css". When that folder is missing, the application folder itself is used.
QString libraryFolder(const QString& applicationFolder, const char* library) {
    const QString folder = applicationFolder + QLatin1String(library);
    return FolderExists(folder) ? folder : applicationFolder;
}

} // namespace

// The lists and previews are made before the pages that place them. buildFilesPage creates the
// filter combo before setUpFolders uses it. The combo's change signal is connected last, so the
// Files list's filter at start is the one setUpFolders sets.
SidePanel::SidePanel(DocumentManager& documents, const FileCommands& commands,
                     const QString& applicationFolder, QWidget* parent)
    : QTabWidget(parent), m_documents(documents), m_commands(commands) {
    setObjectName(QStringLiteral("pcBrowser"));
    setTabPosition(QTabWidget::West);
    setDocumentMode(true);
    // Tabs are indexed in the order they are added (Files 0, CSS 1, DHTML 2, Outline 3), and the
    // setTabIcon calls below rely on that order.
    QWidget* filesPage = addPage("tsFiles", QStringLiteral("Files"));
    QWidget* cssPage = addPage("tsCSS", QStringLiteral("CSS"));
    QWidget* dhtmlPage = addPage("tsDHTML", QStringLiteral("DHTML"));
    m_jslFiles = new ShellList(QStringLiteral("jslFiles"));
    m_jslCSSFiles = new ShellList(QStringLiteral("jslCSSFiles"));
    m_jslDHTMLFiles = new ShellList(QStringLiteral("jslDHTMLFiles"));
    m_txtCSSPreview = previewBox("txtCSSPreview", QStringLiteral("Style sheet preview"));
    m_txtDHTMLPreview = previewBox("txtDHTMLPreview", QStringLiteral("DHTML preview"));
    m_jslFiles->setAccessibleName(QStringLiteral("Files"));
    m_jslCSSFiles->setAccessibleName(QStringLiteral("Style sheet library"));
    m_jslDHTMLFiles->setAccessibleName(QStringLiteral("DHTML library"));

    buildFilesPage(filesPage);
    buildLibraryPage(cssPage, m_jslCSSFiles, m_txtCSSPreview, 221, nullptr);
    // The DHTML toolbar is built here so its Up action can be kept. Passing it to buildLibraryPage
    // also makes that splitter Splitter3.
    QToolBar* dhtmlBar = buildToolBar(QStringLiteral("DHTMLTab"));
    m_miDHTMLTabUpFolder = dhtmlBar->addAction(panelIcon("go-up", QStyle::SP_FileDialogToParent),
                                               QStringLiteral("Up One Folder"), this,
                                               &SidePanel::miDHTMLTabUpFolderClick);
    m_miDHTMLTabUpFolder->setObjectName(QStringLiteral("miDHTMLTabUpFolder"));
    buildLibraryPage(dhtmlPage, m_jslDHTMLFiles, m_txtDHTMLPreview, 191, dhtmlBar);
    setTabIcon(0, panelIcon("folder", QStyle::SP_DirIcon));
    setTabIcon(1, panelIcon("text-css", QStyle::SP_FileIcon));
    setTabIcon(2, panelIcon("text-html", QStyle::SP_FileDialogContentsView));
    // The rules of the active document, beside the libraries.
    m_outlinePage = new CssOutlinePage(documents);
    addTab(m_outlinePage, QStringLiteral("Outline"));
    setTabIcon(3, panelIcon("view-list-tree", QStyle::SP_FileDialogDetailedView));

    buildPopupMenu(commands);

    // The Files list gets no preview, so a single click there does nothing. Double-click and
    // right-click work on all three lists.
    connectList(m_jslFiles, nullptr);
    connectList(m_jslCSSFiles, m_txtCSSPreview);
    connectList(m_jslDHTMLFiles, m_txtDHTMLPreview);
    // A DHTML folder change re-checks whether Up may climb further. A Files folder change moves
    // the tree to match.
    connect(m_jslDHTMLFiles, &ShellList::folderChanged, this, &SidePanel::jsLinkDHTMLChange);
    connect(m_jslFiles, &ShellList::folderChanged, this, &SidePanel::showFolderInTree);

    setUpFolders(applicationFolder);
    connect(m_cboFileFilter, &QComboBox::currentIndexChanged, this,
            &SidePanel::cboFileFilterChange);
}

// Also callable after construction, when the combo's signal is connected. The blocker keeps the
// index change from running cboFileFilterChange, so the explicit "*.css" filter below is the one
// that holds.
void SidePanel::setUpFolders(const QString& applicationFolder) {
    m_applicationFolder = applicationFolder;
    {
        const QSignalBlocker quiet(m_cboFileFilter);
        m_cboFileFilter->setCurrentIndex(1);
    }
    m_jslFiles->setFilter(QStringLiteral("*.css"));
    // The Files list goes to the "css" folder even when it is missing.
    m_jslFiles->setFolder(applicationFolder + QStringLiteral("css"));
    m_jslCSSFiles->setFilter(QStringLiteral("*.css"));
    m_jslCSSFiles->setFolder(libraryFolder(applicationFolder, "css"));
    // The DHTML library lists every name matching "*.*", not only style sheets.
    m_jslDHTMLFiles->setFilter(QStringLiteral("*.*"));
    m_jslDHTMLFiles->setFolder(libraryFolder(applicationFolder, "dhtml"));
}

// The page is made without a parent; addTab reparents it to the panel.
QWidget* SidePanel::addPage(const char* name, const QString& caption) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    addTab(page, caption);
    return page;
}

void SidePanel::buildPopupMenu(const FileCommands& commands) {
    // The main window's own commands, so the menu and the dispatcher stay one.
    m_pumFiles = new QMenu(this);
    m_pumFiles->setObjectName(QStringLiteral("pumFiles"));
    // What a screen reader says when the menu pops up; a popup shows no title.
    m_pumFiles->setAccessibleName(QStringLiteral("File commands"));
    // Null actions are skipped, and the menu does not take ownership of the actions it is given.
    for (QAction* command : {commands.openFile, commands.insertIntoDocument})
        if (command)
            m_pumFiles->addAction(command);
    m_pumFiles->addSeparator();
    if (commands.openInAssociated)
        m_pumFiles->addAction(commands.openInAssociated);
    // Each time the menu opens, pumFilesPopup enables the commands for the file chosen by the last
    // right-click.
    connect(m_pumFiles, &QMenu::aboutToShow, this, &SidePanel::pumFilesPopup);
}

// The name serves as window title, object name and accessible name. PreventContextMenu keeps a
// right-click on the bar from being passed on to a parent's context menu.
QToolBar* SidePanel::buildToolBar(const QString& name) {
    auto* bar = new QToolBar(name);
    bar->setObjectName(name);
    bar->setFixedHeight(26);
    bar->setIconSize(QSize(16, 16));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->setAccessibleName(name);
    return bar;
}

void SidePanel::installTreeModel() {
    // A fresh model reads the folders again (Refresh); the old one and the selection
    // model the view made for it go with it.
    QFileSystemModel* previous = m_treeModel;
    // Taken before setModel, which gives the view a new selection model without deleting the old
    // one.
    QItemSelectionModel* previousSelection = m_jstTree->selectionModel();
    m_treeModel = new QFileSystemModel(m_jstTree);
    m_treeModel->setReadOnly(true);
    m_treeModel->setIconProvider(
        &CachedFileIconProvider::shared(CachedFileIconProvider::Shown::FoldersOnly));
    m_treeModel->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    // The tree starts at the computer's drives (the top of the disk here).
    m_treeModel->setRootPath(QString());
    m_jstTree->setModel(m_treeModel);
    // Deleted only after setModel, so the view never points at a freed model. On the first call
    // both pointers are null and the deletes do nothing.
    delete previousSelection;
    delete previous;
    // Only the name column stays; QFileSystemModel's size, type and date columns are hidden.
    for (int column = 1; column < m_treeModel->columnCount(); ++column)
        m_jstTree->hideColumn(column);
    // Connected afresh on each install, because the previous selection model was deleted along
    // with its connections.
    connect(m_jstTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &SidePanel::jstTreeFolderChosen);
    // Rows arrive in batches and are sorted after; one reveal once they settle.
    const auto again = [this] {
        // start() on a running timer restarts it, so rows arriving every few milliseconds keep
        // pushing the reveal back until they pause for 50 ms.
        if (m_revealInTree)
            m_revealTimer.start();
    };
    connect(m_treeModel, &QAbstractItemModel::rowsInserted, this, again);
    connect(m_treeModel, &QAbstractItemModel::layoutChanged, this, again);
}

QToolBar* SidePanel::buildFilesToolBar() {
    QToolBar* bar = buildToolBar(QStringLiteral("FilesTab"));
    m_miDesktop = bar->addAction(panelIcon("user-desktop", QStyle::SP_DesktopIcon),
                                 QStringLiteral("Desktop"), this, &SidePanel::miDesktopClick);
    m_miDesktop->setObjectName(QStringLiteral("miDesktop"));
    m_miFilesTabUpFolder =
        bar->addAction(panelIcon("go-up", QStyle::SP_FileDialogToParent),
                       QStringLiteral("Up One Folder"), this, &SidePanel::miFilesTabUpFolderClick);
    m_miFilesTabUpFolder->setObjectName(QStringLiteral("miFilesTabUpFolder"));
    m_miFilesTabRefresh =
        bar->addAction(panelIcon("view-refresh", QStyle::SP_BrowserReload),
                       QStringLiteral("Refresh"), this, &SidePanel::miFilesTabRefreshClick);
    m_miFilesTabRefresh->setObjectName(QStringLiteral("miFilesTabRefresh"));
    return bar;
}

void SidePanel::buildFolderTree() {
    m_jstTree = new QTreeView;
    m_jstTree->setObjectName(QStringLiteral("jstTree"));
    m_jstTree->setAccessibleName(QStringLiteral("Folders"));
    m_jstTree->setHeaderHidden(true);
    m_jstTree->setUniformRowHeights(true);
    m_jstTree->setSortingEnabled(true);
    m_jstTree->sortByColumn(0, Qt::AscendingOrder);
    // Folders can be dragged out of the tree, but nothing can be dropped onto it or renamed in
    // place.
    m_jstTree->setDragEnabled(true);
    m_jstTree->setDragDropMode(QAbstractItemView::DragOnly);
    m_jstTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    installTreeModel();
    // Both the tree and its viewport are filtered, because mouse presses and wheel turns go to the
    // viewport while key presses go to the tree. eventFilter needs all three to stop the automatic
    // reveal.
    m_jstTree->installEventFilter(this);
    m_jstTree->viewport()->installEventFilter(this);
    m_revealTimer.setSingleShot(true);
    m_revealTimer.setInterval(50);
    connect(&m_revealTimer, &QTimer::timeout, this, &SidePanel::revealTreeFolder);
}

void SidePanel::buildFilesPage(QWidget* page) {
    QToolBar* bar = buildFilesToolBar();
    buildFolderTree();
    m_cboFileFilter = new QComboBox;
    m_cboFileFilter->setObjectName(QStringLiteral("cboFileFilter"));
    m_cboFileFilter->setAccessibleName(QStringLiteral("File type"));
    // Filled in kFileTypes order, so a combo index is also an index into kFileTypes, as
    // cboFileFilterChange assumes.
    for (const FileType& type : kFileTypes)
        m_cboFileFilter->addItem(QString::fromLatin1(type.entry));
    m_cboFileFilter->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_cboFileFilter->setMinimumContentsLength(8);
    auto* pnlComboHost = new QWidget;
    pnlComboHost->setObjectName(QStringLiteral("pnlComboHost"));
    pnlComboHost->setFixedHeight(24);
    pageLayout(pnlComboHost)->addWidget(m_cboFileFilter);

    auto* upper = new QWidget;
    QVBoxLayout* upperLayout = pageLayout(upper);
    upperLayout->addWidget(m_jstTree, 1);
    upperLayout->addWidget(pnlComboHost);
    auto* splitter1 = new QSplitter(Qt::Vertical);
    splitter1->setObjectName(QStringLiteral("Splitter1"));
    splitter1->setChildrenCollapsible(false);
    splitter1->addWidget(upper);
    splitter1->addWidget(m_jslFiles);
    splitter1->setStretchFactor(1, 1);
    // The upper pane starts at 170 pixels of tree plus the 24-pixel combo host, 194 in all. The
    // file list starts at 300 and, with stretch factor 1, takes any extra height.
    splitter1->setSizes({170 + 24, 300});

    QVBoxLayout* layout = pageLayout(page);
    layout->addWidget(bar);
    layout->addWidget(splitter1, 1);
}

void SidePanel::buildLibraryPage(QWidget* page, ShellList* list, QPlainTextEdit* preview,
                                 int listHeight, QToolBar* toolBar) {
    auto* splitter = new QSplitter(Qt::Vertical);
    // Whether a toolbar is given tells the DHTML page (Splitter3) from the CSS page (Splitter2).
    splitter->setObjectName(toolBar ? QStringLiteral("Splitter3") : QStringLiteral("Splitter2"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(list);
    splitter->addWidget(preview);
    splitter->setStretchFactor(1, 1);
    // listHeight is the list's starting height in pixels (221 for CSS, 191 for DHTML). The preview
    // starts at 300 and receives extra height.
    splitter->setSizes({listHeight, 300});
    QVBoxLayout* layout = pageLayout(page);
    if (toolBar)
        layout->addWidget(toolBar);
    layout->addWidget(splitter, 1);
}

void SidePanel::connectList(ShellList* list, QPlainTextEdit* preview) {
    // The lambdas capture the list pointer and use the panel as context, so they are disconnected
    // when the panel is destroyed.
    connect(list, &ShellList::listDoubleClicked, this, [this, list] { listDblClick(*list); });
    connect(list, &ShellList::contextPopup, this,
            [this, list](const QPoint& point, const QPoint& globalPoint) {
                listContextPopup(*list, point, globalPoint);
            });
    if (preview)
        connect(list, &ShellList::listClicked, this,
                [this, list, preview] { listClick(*list, *preview); });
}
