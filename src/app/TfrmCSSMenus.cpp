// The menus and toolbars of the main window, built from the command table.
#include "CommandTable.h"
#include "TfrmCSS.h"

#include "platform/DeferredIcon.h"

#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// Most commands wait in menus that are not open at start: their pictures are read when
// first shown.
QIcon themedIcon(const char* name) {
    // Names arrive as C strings from the command table and from the calls in this file, and are
    // read as Latin-1.
    return DeferredThemedIcon(QString::fromLatin1(name));
}

} // namespace

// One action is made for each command table entry and stored under its code. createMenus and
// createToolBars fetch actions through action(code), and QHash::value gives a null pointer for a
// code not yet stored, so this must run before them. eventFilter also scans these actions'
// shortcuts to see whether a key belongs to another command.
void TfrmCSS::createActions() {
    for (const CommandInfo& info : commandTable()) {
        // An entry without an icon name gets an empty icon instead of a deferred one.
        auto* action = new QAction(info.icon ? themedIcon(info.icon) : QIcon(),
                                   QString::fromLatin1(info.caption), this);
        action->setObjectName(QString::fromLatin1(info.name));
        // The command code is kept in the action's data, so it can be read back from the action
        // alone. The Save list's face in createToolBars is given its code the same way.
        action->setData(info.code);
        // An entry with an alternate shortcut gets both; the first one in the list is the one
        // menus display.
        if (info.alternate.isEmpty())
            action->setShortcut(info.shortcut);
        else
            action->setShortcuts({info.shortcut, info.alternate});
        // WindowShortcut lets the keys fire wherever the focus is inside this window, docked panes
        // included. eventFilter still takes some combinations at ShortcutOverride before these
        // shortcuts see them.
        action->setShortcutContext(Qt::WindowShortcut);
        const QString hint = commandHint(info);
        // With a hint of "Save the document" and the shortcut Ctrl+S, the tooltip reads "Save the
        // document (Ctrl+S)". Without a shortcut it is the hint alone, and the status tip is
        // always the bare hint.
        action->setToolTip(info.shortcut.isEmpty()
                               ? hint
                               : QStringLiteral("%1 (%2)").arg(
                                     hint, info.shortcut.toString(QKeySequence::NativeText)));
        action->setStatusTip(hint);
        // A hidden command keeps its entry in m_actions and can still be run by its code through
        // DispatchCommand.
        action->setVisible(info.visible);
        // The lambda captures the action pointer, so MenuClick is told which action fired.
        connect(action, &QAction::triggered, this, [this, action] { MenuClick(action); });
        // If a code appeared twice in the table, only the later action would remain in the hash.
        m_actions.insert(info.code, action);
    }
}

QToolBar* TfrmCSS::addBar(const QString& title, const QString& name) {
    QToolBar* bar = addToolBar(title);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setIconSize(QSize(20, 20));
    return bar;
}

// Recent Items is created before the File menu because the same QMenu object is also placed in the
// toolbar's Open list, so createToolBars has to run after this.
void TfrmCSS::createMenus() {
    using namespace Command;
    // In each list, None marks a separator. Every other code adds the shared action, so a command
    // shows the same enabled and checked state in each menu and toolbar that holds it.
    const auto fill = [this](QMenu* menu, std::initializer_list<int> codes) {
        for (int code : codes) {
            if (code == None)
                menu->addSeparator();
            else
                menu->addAction(action(code));
        }
    };
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("Main"));

    m_miFileRecentItems = new QMenu(QStringLiteral("Recent Items"), this);
    m_miFileRecentItems->setObjectName(QStringLiteral("miFileRecentItems"));
    m_miFileRecentItems->setIcon(themedIcon("ruleforge-recent"));

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    fill(file, {MiscQuickStart, FileNew, FileOpen, FileClose, None, FileSave, FileSaveAs,
                FileSaveAll, None});
    // The encoding choices sit in a submenu between the save commands and the print commands.
    QMenu* reopen =
        file->addMenu(themedIcon("document-revert"), QStringLiteral("Reopen with &Encoding"));
    reopen->setObjectName(QStringLiteral("miFileReopenWith"));
    fill(reopen, {FileReopenUtf8, FileReopenLatin1});
    file->addSeparator();
    fill(file, {FilePrint, FilePrintPreview, FileExportPdf, None});
    file->addMenu(m_miFileRecentItems);
    file->addSeparator();
    file->addAction(action(Exit));

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    fill(edit, {EditUndo,    EditRedo,        None,
                EditCut,     EditCopy,        EditPaste,
                EditDelete,  EditSelectAll,   None,
                EditFind,    EditFindNext,    EditFindPrevious,
                EditReplace, EditFindInFiles, EditGoToLine,
                None,        EditIndent,      EditUnindent,
                None,        EditComplete,    EditColourInHuewright});
    QMenu* lineEnds =
        edit->addMenu(themedIcon("ruleforge-line-ends"), QStringLiteral("Conver&t Line Ends"));
    lineEnds->setObjectName(QStringLiteral("miEditLineEnds"));
    fill(lineEnds, {EditLineEndsLf, EditLineEndsCrLf});

    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    fill(view, {MiscGutter, MiscWordWrap, MiscLineNumbers, None, ViewLivePreview, ViewContrastAudit,
                None, WindowNextDocument, WindowPreviousDocument});

    QMenu* tags = bar->addMenu(QStringLiteral("T&ags"));
    tags->setObjectName(QStringLiteral("mnuTags"));
    fill(tags, {TagsNewClass, TagsNewID, None, TagsFont, TagsColor, TagsAlignment, TagsMargins,
                TagsPadding, TagsBorder, None, TagsLinkRel});

    QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    tools->setToolTip(QStringLiteral("Test In Browser"));
    fill(tools, {ToolsTestFavorite, ToolsTestDefault, None, ToolsLaunchPagewright,
                 ToolsLaunchZonecraft, Huewright, ToolsCollectColours, ToolsApplySchemeChanges,
                 None, ToolsTutorial, None, ToolsOptions});

    // The Window menu has no fixed entries; mnuWindowPopup builds them each time the menu is about
    // to show.
    m_mnuWindow = bar->addMenu(QStringLiteral("&Window"));
    m_mnuWindow->setObjectName(QStringLiteral("mnuWindow"));
    connect(m_mnuWindow, &QMenu::aboutToShow, this, &TfrmCSS::mnuWindowPopup);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    fill(help,
         {HelpContents, HelpCSSHelp, HelpMoreHelpInternet, None, HelpContactUs, None, HelpAbout});
}

namespace {

// A toolbar button that only opens its list; pressing it never runs a command.
QToolButton* dropDown(QToolBar* bar, QAction* face) {
    // InstantPopup opens the face action's menu on press. autoRaise keeps the flat look of the
    // other toolbar buttons.
    auto* button = new QToolButton(bar);
    button->setDefaultAction(face);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setAutoRaise(true);
    bar->addWidget(button);
    return button;
}

// Makes the face of a drop-down: an action owned by owner, with the caption, the hint as tooltip
// and the list attached as its menu.
QAction* listAction(QObject* owner, const QString& name, const QString& caption,
                    const QString& hint, const char* icon, QMenu* menu) {
    auto* face = new QAction(themedIcon(icon), caption, owner);
    face->setObjectName(name);
    face->setToolTip(hint);
    face->setMenu(menu);
    return face;
}

} // namespace

// The toolbars reuse the actions from createActions and the Recent Items menu from createMenus, so
// both of those must already have run.
void TfrmCSS::createToolBars() {
    using namespace Command;

    QToolBar* fileBar = addBar(QStringLiteral("File"), QStringLiteral("tbFile"));
    auto* newMenu = new QMenu(this);
    newMenu->addAction(action(MiscQuickStart));
    newMenu->addAction(action(FileNew));
    dropDown(fileBar, listAction(this, QStringLiteral("miNewItems"), QStringLiteral("New"),
                                 QStringLiteral("New"), "document-new", newMenu));
    // Open's list ends in the Recent Items submenu, the same menu object the File menu shows.
    auto* openMenu = new QMenu(this);
    openMenu->addAction(action(FileOpen));
    openMenu->addSeparator();
    openMenu->addMenu(m_miFileRecentItems);
    dropDown(fileBar,
             listAction(this, QStringLiteral("miFileOpenItems"), QStringLiteral("Open Items"),
                        QStringLiteral("Open"), "document-open", openMenu));
    auto* saveMenu = new QMenu(this);
    saveMenu->addAction(action(FileSave));
    saveMenu->addAction(action(FileSaveAs));
    saveMenu->addAction(action(FileSaveAll));
    // Save's face is the only list face given a command code and entered in m_actions, so
    // action(FileSavePopup) finds it like any table command.
    QAction* savePopup = listAction(this, QStringLiteral("miFileSavePopup"), QStringLiteral("Save"),
                                    QStringLiteral("Save"), "document-save", saveMenu);
    savePopup->setData(int(FileSavePopup));
    m_actions.insert(FileSavePopup, savePopup);
    dropDown(fileBar, savePopup);

    QToolBar* editBar = addBar(QStringLiteral("Edit"), QStringLiteral("tbEdit"));
    // As in the menus, None in this list becomes a separator.
    for (int code : {EditUndo, EditRedo, None, EditCut, EditCopy, EditPaste, None, FilePrint}) {
        if (code == None)
            editBar->addSeparator();
        else
            editBar->addAction(action(code));
    }

    QToolBar* tagsBar = addBar(QStringLiteral("Tags"), QStringLiteral("tbTags"));
    tagsBar->addAction(action(TagsNewClass));
    tagsBar->addAction(action(TagsNewID));
    auto* tagsLabel = new QLabel(QStringLiteral(" &Tags "), tagsBar);
    tagsBar->addWidget(tagsLabel);
    // The combo is kept in m_miTagsPickerCombo for tagPicker(). Through the buddy set below, the
    // label's &T mnemonic moves the focus to it.
    m_miTagsPickerCombo = new QComboBox(tagsBar);
    m_miTagsPickerCombo->setObjectName(QStringLiteral("miTagsPickerCombo"));
    m_miTagsPickerCombo->setFixedWidth(100);
    m_miTagsPickerCombo->setMaxVisibleItems(20);
    m_miTagsPickerCombo->setToolTip(QStringLiteral("Tags"));
    m_miTagsPickerCombo->setAccessibleName(QStringLiteral("Tags"));
    tagsLabel->setBuddy(m_miTagsPickerCombo);
    // addWidget returns the action that stands for the combo in the bar. The combo's visibility
    // there is changed through that action, so it is kept.
    m_tagPickerAction = tagsBar->addWidget(m_miTagsPickerCombo);
    m_tagPickerAction->setObjectName(QStringLiteral("miTagsPickerComboAction"));
    tagsBar->addSeparator();
    for (int code : {TagsFont, TagsColor, TagsAlignment, TagsMargins, TagsPadding, TagsBorder})
        tagsBar->addAction(action(code));
    tagsBar->addSeparator();
    auto* viewMenu = new QMenu(this);
    for (int code : {MiscWordWrap, MiscGutter, MiscLineNumbers})
        viewMenu->addAction(action(code));
    dropDown(tagsBar, listAction(this, QStringLiteral("miViewItems"), QStringLiteral("View"),
                                 QStringLiteral("View"), "ruleforge-view", viewMenu));
    auto* testMenu = new QMenu(this);
    testMenu->addAction(action(ToolsTestFavorite));
    testMenu->addAction(action(ToolsTestDefault));
    dropDown(tagsBar,
             listAction(this, QStringLiteral("miTestInBrowsers"),
                        QStringLiteral("Test In Browsers"), QStringLiteral("Test in Browser"),
                        "ruleforge-test-in-browsers", testMenu));
    tagsBar->addAction(action(HelpMoreHelpInternet));
    tagsBar->addSeparator();
    // The expanding spacer pushes the Close button to the right end of the bar.
    auto* spacer = new QWidget(tagsBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    tagsBar->addWidget(spacer);
    tagsBar->addAction(action(MiscClose));

    // The Tools bar is left empty and hidden. The Editor bar repeats the view toggles and Close,
    // but it starts hidden too.
    QToolBar* toolsBar = addBar(QStringLiteral("Tools"), QStringLiteral("tbTools"));
    toolsBar->hide();
    QToolBar* editorBar = addBar(QStringLiteral("Editor"), QStringLiteral("tbEditor"));
    for (int code : {MiscGutter, MiscWordWrap, MiscLineNumbers, MiscClose})
        editorBar->addAction(action(code));
    editorBar->hide();
}
