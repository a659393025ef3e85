#include "TfrmCSS.h"

#include "AppFolders.h"
#include "CommandTable.h"
#include "RecentFiles.h"
#include "WindowPlacement.h"

#include "builders/RunBuilderDialog.h"
#include "colourtool/windows/ShowHuewright.h"
#include "documents/DocumentManager.h"
#include "documents/RuleInsertion.h"
#include "documents/SyntaxEditor.h"
#include "documents/TfrmCSSEdit.h"
#include "outside/OutsideCommands.h"
#include "platform/Product.h"
#include "sidepanel/SidePanel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSplitter>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

// The pictures and icons are compiled into a static library, so they are registered
// by hand before first use.
static void registerPictures() {
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(icons);
}

namespace {

QPixmap picture(const QString& name, const QSize& fallbackSize, qreal pixelRatio) {
    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
    const QSize size = renderer.isValid() ? renderer.defaultSize() : fallbackSize;
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

} // namespace

TfrmCSS::TfrmCSS(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), m_recentFiles(std::make_unique<RecentFiles>()), m_arguments(arguments) {
    registerPictures();
    setObjectName(QStringLiteral("frmCSS"));
    resize(800, 600);
    setAcceptDrops(true);

    m_pcBrowser = new QTabWidget;
    m_pcBrowser->setObjectName(QStringLiteral("pcBrowser"));
    m_pcBrowser->setTabPosition(QTabWidget::West);
    m_pcBrowser->setDocumentMode(true);
    for (const auto& [name, caption] : {std::pair{"tsFiles", "Files"}, std::pair{"tsCSS", "CSS"},
                                        std::pair{"tsDHTML", "DHTML"}}) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(name));
        m_pcBrowser->addTab(page, QString::fromLatin1(caption));
    }

    m_documents = new DocumentManager(this, createBackground());
    auto* documentSide = new QWidget;
    auto* documentLayout = new QVBoxLayout(documentSide);
    documentLayout->setContentsMargins(0, 0, 0, 0);
    documentLayout->setSpacing(0);
    documentLayout->addWidget(m_documents->pnlBkg(), 1);
    documentLayout->addWidget(m_documents->pcMain());

    m_splitMain = new QSplitter(Qt::Horizontal);
    m_splitMain->setObjectName(QStringLiteral("splitMain"));
    m_splitMain->setHandleWidth(3);
    m_splitMain->setOpaqueResize(true);
    m_splitMain->addWidget(m_pcBrowser);
    m_splitMain->addWidget(documentSide);
    m_splitMain->setStretchFactor(1, 1);
    m_splitMain->setSizes({229, 571});
    setCentralWidget(m_splitMain);

    createActions();
    createMenus();
    createToolBars();

    m_statusNotice = new QLabel;
    m_statusNotice->setObjectName(QStringLiteral("sbMainPanel0"));
    m_statusNotice->setFixedWidth(300);
    m_statusAddress = new QLabel;
    m_statusAddress->setObjectName(QStringLiteral("sbMainPanel1"));
    m_statusAddress->setMinimumWidth(50);
    statusBar()->setObjectName(QStringLiteral("sbMain"));
    statusBar()->addWidget(m_statusNotice);
    statusBar()->addWidget(m_statusAddress, 1);

    m_timMenuState.setObjectName(QStringLiteral("timMenuState"));
    m_timMenuState.setInterval(200);
    connect(&m_timMenuState, &QTimer::timeout, this, [this] {
        m_timMenuState.stop();
        UpdateMenuState();
    });
    connect(m_documents, &DocumentManager::captionChanged, this, &QWidget::setWindowTitle);
    connect(m_documents, &DocumentManager::editorActivity, this, &TfrmCSS::UpdateMenuState);
    connect(m_documents, &DocumentManager::documentClosed, this,
            [this] { m_timMenuState.start(); });
    connect(m_documents, &DocumentManager::fileUsed, this,
            [this](const QString& path) { m_recentFiles->AddRecentFile(path); });
    connect(m_miFileRecentItems, &QMenu::aboutToShow, this, &TfrmCSS::miFileRecentItemsPopup);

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
    auto* image = new QLabel(background);
    image->setObjectName(QStringLiteral("imgBKG"));
    image->setPixmap(picture(QStringLiteral("background"), QSize(420, 300), devicePixelRatioF()));
    image->setAttribute(Qt::WA_TranslucentBackground);
    image->adjustSize();
    image->move(4, 4);
    return background;
}

void TfrmCSS::FormCreate() {
    m_applicationFolder = ApplicationFolder();
    m_recentFiles->LoadRecentFiles(RecentFiles::defaultPath());
    setWindowTitle(Product::kName);
    m_statusNotice->setText(QStringLiteral("Style sheets, crafted with care."));
    m_statusAddress->setText(Product::kWebAddress);
    LoadTagPicker(*this);
    // The side panel also points its CSS and DHTML pages at their libraries.
    m_sidePanel = new SidePanel(*this);
}

void TfrmCSS::setVisible(bool visible) {
    // The placement goes on before the first showing, so the window appears where it
    // belongs instead of jumping there; the rest of the first showing follows it.
    const bool first = visible && !m_shown;
    if (first) {
        m_shown = true;
        RestoreWindowPlacement(this);
    }
    QMainWindow::setVisible(visible);
    if (first)
        FormShow();
}

void TfrmCSS::FormShow() {
    for (const QString& argument : m_arguments) {
        if (!QFileInfo(argument).isFile())
            continue;
        const QString longName = LongFileName(argument);
        m_documents->OpenDocument(longName.isEmpty() ? argument : longName, true);
    }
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
    m_documents->CloseRefused = false;
    m_documents->ClosingApplication = true;
    CloseOpenEditors();
    SaveWindowPlacement(this);
    if (m_documents->CloseRefused) {
        m_documents->ClosingApplication = false;
        return false;
    }
    return true;
}

void TfrmCSS::FormClose() {
    m_recentFiles->SaveRecentFiles(RecentFiles::defaultPath());
}

void TfrmCSS::CloseOpenEditors() {
    // Newest first, as the documents were created; a refusal ends the walk and the
    // documents closed before it stay closed.
    const std::vector<TfrmCSSEdit*> open = m_documents->documents();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        m_documents->closeDocument(*it);
        if (m_documents->CloseRefused)
            break;
    }
}

void TfrmCSS::MenuClick(QAction* sender) {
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

void TfrmCSS::DispatchCommand(int code, const QString& text) {
    using namespace Command;
    switch (code) {
    case FileNew:
        m_documents->OpenDocument(QStringLiteral("BlankStyleSheet"), false);
        break;
    case FileOpen:
        m_documents->openWithDialog();
        break;
    case FileClose:
    case MiscClose:
        m_documents->CloseActiveDocument();
        break;
    case FileSave:
        if (TfrmCSSEdit* document = m_documents->ActiveDocument())
            m_documents->SaveDocument(document);
        break;
    case FileSaveAs:
        if (TfrmCSSEdit* document = m_documents->ActiveDocument())
            m_documents->SaveDocumentAs(document);
        break;
    case FileSaveAll:
        m_documents->SaveAllDocuments();
        break;
    case Exit:
        close();
        break;
    case FilePrint:
        m_documents->printActive();
        break;
    case OpenRecent:
        m_documents->OpenDocument(text, true);
        break;
    case EditRedo:
    case EditUndo:
    case EditCut:
    case EditCopy:
    case EditPaste:
    case EditDelete:
    case EditSelectAll:
    case EditIndent:
    case EditUnindent:
        runEditCommand(code);
        break;
    case TagsFont:
    case TagsColor:
    case TagsAlignment:
    case TagsMargins:
    case TagsPadding:
    case TagsBorder:
        runBuilder(code);
        break;
    case TagsNewClass:
    case TagsNewID:
    case TagsLinkRel:
        RunInsertionCommand(*this, code);
        break;
    case MiscOpenFile:
    case MiscInsertIntoDocument:
    case MiscOpenInAssociated:
        m_sidePanel->runCommand(code);
        break;
    case MiscQuickStart:
        m_documents->runQuickStart();
        break;
    case MiscGutter:
        m_documents->toggleGutter();
        break;
    case MiscLineNumbers:
        m_documents->toggleLineNumbers();
        break;
    case MiscWordWrap:
        m_documents->toggleWordWrap();
        break;
    case Huewright:
        ShowHuewright(this, Product::kName);
        break;
    default:
        RunOutsideCommand(*this, code, text);
        break;
    }
    UpdateMenuState();
    if (m_documents->HasActiveDocument())
        m_documents->FocusActiveEditor();
}

void TfrmCSS::runBuilder(int code) {
    using namespace Command;
    static const QHash<int, BuilderKind> kinds = {
        {TagsFont, BuilderKind::Font},           {TagsColor, BuilderKind::ColorAndBackground},
        {TagsAlignment, BuilderKind::Alignment}, {TagsMargins, BuilderKind::Margins},
        {TagsPadding, BuilderKind::Padding},     {TagsBorder, BuilderKind::Borders},
    };
    // The dialog's declarations replace the selection of the document active when it
    // closes; with none open there is nothing to write into.
    RunBuilderDialog(kinds.value(code), this, [this](const QString& declarations) {
        if (SyntaxEditor* editor = m_documents->activeEditor())
            editor->replaceSelection(declarations);
    });
}

void TfrmCSS::runEditCommand(int code) {
    using namespace Command;
    SyntaxEditor* editor = m_documents->activeEditor();
    if (!editor)
        return;
    // A read-only editor still copies; everything that would change it does nothing.
    if (editor->isReadOnly() && code != EditCopy && code != EditSelectAll)
        return;
    switch (code) {
    case EditRedo:
        editor->redo();
        break;
    case EditUndo:
        editor->undo();
        break;
    case EditCut:
        editor->cut();
        break;
    case EditCopy:
        editor->copy();
        break;
    case EditPaste:
        editor->paste();
        break;
    case EditDelete:
        editor->deleteSelectionOrNext();
        break;
    case EditSelectAll:
        editor->selectAll(true);
        break;
    case EditIndent:
        editor->blockIndent();
        break;
    case EditUnindent:
        editor->blockUnindent();
        break;
    default:
        break;
    }
    UpdateMenuState();
}

void TfrmCSS::UpdateMenuState() {
    using namespace Command;
    SyntaxEditor* editor = m_documents->activeEditor();
    const bool active = editor != nullptr;
    const bool selection = active && editor->hasSelectedText();
    const auto enable = [this](std::initializer_list<int> codes, bool on) {
        for (int code : codes)
            if (QAction* a = action(code))
                a->setEnabled(on);
    };
    enable({FileClose, FileSave, FileSaveAs, FileSaveAll, FileSavePopup, FilePrint}, active);
    enable({EditRedo}, active && editor->isRedoAvailable());
    enable({EditUndo}, active && editor->isUndoAvailable());
    enable({EditCopy, EditCut, EditIndent, EditUnindent}, selection);
    enable({EditPaste, EditDelete, EditSelectAll}, active);
    enable({TagsNewClass, TagsNewID, TagsFont, TagsColor, TagsAlignment, TagsMargins, TagsPadding,
            TagsBorder, TagsLinkRel},
           active);
    m_miTagsPickerCombo->setEnabled(active);
    enable({ToolsTestFavorite, ToolsTestDefault}, active);
    enable({MiscGutter, MiscWordWrap, MiscLineNumbers, MiscClose}, active);
}

void TfrmCSS::mnuWindowPopup() {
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
    if (number == 0) {
        QAction* none = m_mnuWindow->addAction(QStringLiteral("None"));
        none->setData(0);
        none->setEnabled(false);
    }
}

void TfrmCSS::miFileRecentItemsPopup() {
    m_miFileRecentItems->clear();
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
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TfrmCSS::dropEvent(QDropEvent* event) {
    const QStringList files = droppedLocalFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    // Only the first file of a drop on the window opens; the editors take whole drops.
    m_documents->OpenDocument(files.first(), true);
    UpdateMenuState();
}
