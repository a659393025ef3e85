// The menus, the toolbar, the pop-ups and the display keys of the colour tool's main window,
// all built from the command table.
#include "TfrmQuilloHuewrightMain.h"

#include "CopyMenu.h"
#include "HuewrightArt.h"
#include "HuewrightCommands.h"
#include "models/SchemeListView.h"
#include "panels/SchemePanel.h"
#include "widgets/WheelView.h"

#include "colourtool/core/HuewrightSession.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

using namespace HuewrightCommand;

// Expects a code that is in the command table, since the looked-up entry is used directly. The
// action carries the code as its data, and the icon and shortcut are set only when the entry has
// them.
QAction* TfrmQuilloHuewrightMain::addCommandAction(int code) {
    const HuewrightCommandInfo* info = findHuewrightCommand(code);
    auto* item = new QAction(QString::fromLatin1(info->caption), this);
    item->setObjectName(QString::fromLatin1(info->name));
    item->setData(code);
    if (info->icon)
        item->setIcon(HuewrightIcon(QString::fromLatin1(info->icon)));
    if (info->keys)
        item->setShortcut(QKeySequence(QString::fromLatin1(info->keys)));
    // A window shortcut fires wherever the focus is inside this window, including child widgets.
    item->setShortcutContext(Qt::WindowShortcut);
    item->setToolTip(huewrightCommandHint(*info));
    item->setStatusTip(huewrightCommandHint(*info));
    // Passes the action itself, so MenuClick can read the command code from its data.
    connect(item, &QAction::triggered, this, [this, item] { MenuClick(item); });
    return item;
}

// Makes one action per table entry, keyed by code in m_actions. The menus, toolbar and pop-ups
// built later fetch these by code, so this has to run before them.
void TfrmQuilloHuewrightMain::createActions() {
    for (const HuewrightCommandInfo& info : huewrightCommandTable())
        m_actions.insert(info.code, addCommandAction(info.code));
    // Makes WebSafeSnapTo a toggle, which shows a check mark in every menu that holds it.
    action(WebSafeSnapTo)->setCheckable(true);
    // The keys of the scheme list work only where the list has the focus.
    for (int code : {SchemeRename, SchemeDelete})
        action(code)->setShortcutContext(Qt::WidgetShortcut);
}

// Searches the window's children recursively by object name, for example "mnuFile". It returns
// null when nothing matches.
QMenu* TfrmQuilloHuewrightMain::menu(const QString& name) const {
    return findChild<QMenu*>(name);
}

namespace {
// Places of the submenus in a list of codes, beside None for a separator.
constexpr int kRecentMenu = -1;
constexpr int kCopyBaseMenu = -2;
constexpr int kSchemeCopyMenu = -3;
} // namespace

// Walks the codes in order. None becomes a separator, the three negative markers become the shared
// submenus, and every other code becomes that command's action. One QAction added to several menus
// is shared, so its enabled and checked state is the same in the menu bar and in the pop-ups.
void TfrmQuilloHuewrightMain::fillMenu(QMenu* menu, const std::vector<int>& codes) {
    for (int code : codes) {
        if (code == None)
            menu->addSeparator();
        else if (code == kRecentMenu)
            menu->addMenu(m_recentMenu);
        else if (code == kCopyBaseMenu)
            menu->addMenu(m_copyBaseMenu);
        else if (code == kSchemeCopyMenu)
            menu->addMenu(m_schemeCopyMenu);
        else
            menu->addAction(action(code));
    }
}

// Parented to the window, so it is deleted with it. The object name lets menu() and findChild
// locate it.
QMenu* TfrmQuilloHuewrightMain::newMenu(const QString& caption, const QString& name) {
    auto* menu = new QMenu(caption, this);
    menu->setObjectName(name);
    return menu;
}

// Each submenu is refilled on aboutToShow, so it shows the recent list, base colour or selection
// as they are when it opens. createPopups also places these submenus, so this must run first;
// createMenus calls it before anything else.
void TfrmQuilloHuewrightMain::createSubmenus() {
    m_recentMenu = newMenu(QStringLiteral("Recent &Files"), QStringLiteral("miRecentFiles"));
    connect(m_recentMenu, &QMenu::aboutToShow, this, &TfrmQuilloHuewrightMain::buildRecentMenu);
    m_copyBaseMenu = newMenu(QStringLiteral("&Copy Base Color"), QStringLiteral("miCopyBaseColor"));
    connect(m_copyBaseMenu, &QMenu::aboutToShow, this,
            [this] { BuildCopyMenu(m_copyBaseMenu, m_session->baseColor(), *m_session); });
    m_schemeCopyMenu =
        newMenu(QStringLiteral("&Copy Color"), QStringLiteral("miSchemeCopyContext"));
    connect(m_schemeCopyMenu, &QMenu::aboutToShow, this,
            [this] { BuildCopyMenu(m_schemeCopyMenu, selectedColor(), *m_session); });
}

void TfrmQuilloHuewrightMain::createMenus() {
    createSubmenus();
    const struct {
        const char* caption;
        const char* name;
        std::vector<int> codes;
    } menus[] = {
        {"&File",
         "mnuFile",
         {New, Open, kRecentMenu, None, Save, SaveAs, None, Import, Export, None, PrintPreview,
          Print, None, Exit}},
        {"&Edit",
         "mnuEdit",
         {Undo, Redo, None, kCopyBaseMenu, None, AddToScheme, None, EditBaseColor}},
        {"&Adjust",
         "mnuAdjust",
         {MakeWebsafe, None, WebSafeSnapTo, None, LumInc, LumDec, SatInc, SatDec, None, Random}},
        {"&Scheme",
         "mnuScheme",
         {kSchemeCopyMenu, None, SchemeWebsafe, None, EditColor, SchemeRename, SchemeDelete, None,
          SchemeSetAsBase, None, SelectAll}},
        {"&Tools",
         "mnuTools",
         {ScreenCapture, PhotoColors, ColorMixer, PagePreview, None, HistoryClear, None, Options}},
        {"&Help", "mnuHelp", {HelpContents, HelpOnline, None, About}},
    };
    // The bar's menus come from the table above in order, each filled by fillMenu.
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mnuMain"));
    for (const auto& m : menus) {
        QMenu* menu = bar->addMenu(QString::fromLatin1(m.caption));
        menu->setObjectName(QString::fromLatin1(m.name));
        fillMenu(menu, m.codes);
    }
    // The list's own keys, F2 and Del, belong to the list.
    m_schemePanel->list()->addAction(action(SchemeRename));
    // A widget shortcut fires only when a widget the action was added to has focus. The list must
    // hold both actions for its keys to work; the Scheme menu entries still show them.
    m_schemePanel->list()->addAction(action(SchemeDelete));
}

void TfrmQuilloHuewrightMain::createToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("Main"));
    bar->setObjectName(QStringLiteral("tbMain"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(24, 24));
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->addAction(action(New));

    // Open is a button with a drop-down holding Open... and the recent files.
    auto* openItems = addCommandAction(Open);
    // A second action for Open, separate from the one in the File menu. Two window shortcuts on
    // one key would make Qt treat the key as ambiguous and fire neither.
    openItems->setObjectName(QStringLiteral("miOpenItems"));
    openItems->setShortcut(QKeySequence()); // Ctrl+O belongs to miOpen alone
    auto* openMenu = new QMenu(this);
    openMenu->setObjectName(QStringLiteral("mnuOpenItems"));
    openMenu->addAction(openItems);
    openMenu->addMenu(m_recentMenu);
    auto* openButton = new QToolButton(bar);
    openButton->setObjectName(QStringLiteral("btnOpen"));
    // The button's main face triggers the File menu's Open action. MenuButtonPopup puts the
    // drop-down on a separate arrow.
    openButton->setDefaultAction(action(Open));
    openButton->setMenu(openMenu);
    openButton->setPopupMode(QToolButton::MenuButtonPopup);
    bar->addWidget(openButton);
    bar->addAction(action(Save));
    bar->addSeparator();
    for (int code : {ScreenCapture, PhotoColors, ColorMixer, PagePreview})
        bar->addAction(action(code));
    // Only actions shown as a button get a name. The name is the caption without '&' and "...", so
    // "&Open..." becomes "Open".
    for (QAction* item : bar->actions())
        if (QWidget* button = bar->widgetForAction(item))
            button->setAccessibleName(item->text().remove(u'&').remove(QStringLiteral("...")));
}

// The pop-ups reuse the menu bar's actions and submenus, so their state matches the bar's.
void TfrmQuilloHuewrightMain::createPopups() {
    m_schemePopup = newMenu(QString(), QStringLiteral("pmScheme"));
    fillMenu(m_schemePopup, {kSchemeCopyMenu, None, SchemeWebsafe, None, EditColor, SchemeRename,
                             SchemeDelete, None, SelectAll, None, SchemeSetAsBase});
    m_basePopup = newMenu(QString(), QStringLiteral("pmBaseColor"));
    fillMenu(m_basePopup, {MakeWebsafe, None, LumInc, LumDec, SatInc, SatDec, None, Random, None,
                           kCopyBaseMenu, AddToScheme, EditBaseColor});
    m_wheelCopyMenu = newMenu(QString(), QStringLiteral("pmWheelCopy"));
    // Filled from the colour last clicked on the wheel at the moment the menu opens.
    connect(m_wheelCopyMenu, &QMenu::aboutToShow, this,
            [this] { BuildCopyMenu(m_wheelCopyMenu, m_wheel->clickedColor(), *m_session); });
    // The scheme panel's own copy menu is filled the same way, from the selected colour.
    QMenu* copyItems = m_schemePanel->copyMenu();
    connect(copyItems, &QMenu::aboutToShow, this,
            [this, copyItems] { BuildCopyMenu(copyItems, selectedColor(), *m_session); });
}

void TfrmQuilloHuewrightMain::createDisplayKeys() {
    // Ctrl+Shift+F5 to F8 switch the scheme list's looks and the base colour panel.
    for (int key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8}) {
        auto* item = new QAction(this);
        // The name is numbered by function key: Key_F5 - Key_F1 + 1 = 5 gives "acDisplayKey5".
        // This relies on Qt's F-key codes being consecutive.
        item->setObjectName(QStringLiteral("acDisplayKey%1").arg(key - Qt::Key_F1 + 1));
        item->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key(key)));
        item->setShortcutContext(Qt::WindowShortcut);
        connect(item, &QAction::triggered, this, [this, key] { toggleDisplay(key); });
        // Added to the window because an action's shortcut is live only while the action belongs
        // to a visible widget; these keys have no menu entry.
        addAction(item);
    }
}

// Finds only buttons that exist now, so it must run after all panels are built. Only buttons
// carrying the command-code property are wired.
void TfrmQuilloHuewrightMain::connectCommandButtons() {
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (button->property(kCommandCodeProperty).isValid())
            connect(button, &QAbstractButton::clicked, this, [this, button] { MenuClick(button); });
    }
}

// Rebuilt from scratch on every show. RemoveMissing is applied to the session's list before the
// entries are read.
void TfrmQuilloHuewrightMain::buildRecentMenu() {
    m_recentMenu->clear();
    TMRUList& recent = m_session->recentList();
    recent.RemoveMissing();
    for (const QString& path : recent.items()) {
        // The path is the caption; "&" would otherwise turn into an access key.
        QAction* entry = m_recentMenu->addAction(QString(path).replace(u'&', QStringLiteral("&&")));
        entry->setData(int(OpenRecent));
        // The unescaped path goes in "value", because the caption has its '&' doubled.
        entry->setProperty("value", path);
        entry->setObjectName(QStringLiteral("miRecentEntry"));
        connect(entry, &QAction::triggered, this, [this, entry] { MenuClick(entry); });
    }
    // An empty list gets a disabled "(none)" entry so the submenu never opens blank.
    if (recent.count() == 0) {
        QAction* none = m_recentMenu->addAction(QStringLiteral("(none)"));
        none->setEnabled(false);
    }
}
