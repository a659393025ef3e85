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

QAction* TfrmQuilloHuewrightMain::addCommandAction(int code) {
    const HuewrightCommandInfo* info = findHuewrightCommand(code);
    auto* item = new QAction(QString::fromLatin1(info->caption), this);
    item->setObjectName(QString::fromLatin1(info->name));
    item->setData(code);
    if (info->icon)
        item->setIcon(HuewrightIcon(QString::fromLatin1(info->icon)));
    if (info->keys)
        item->setShortcut(QKeySequence(QString::fromLatin1(info->keys)));
    item->setShortcutContext(Qt::WindowShortcut);
    item->setToolTip(huewrightCommandHint(*info));
    item->setStatusTip(huewrightCommandHint(*info));
    connect(item, &QAction::triggered, this, [this, item] { MenuClick(item); });
    return item;
}

void TfrmQuilloHuewrightMain::createActions() {
    for (const HuewrightCommandInfo& info : huewrightCommandTable())
        m_actions.insert(info.code, addCommandAction(info.code));
    action(WebSafeSnapTo)->setCheckable(true);
    // The keys of the scheme list work only where the list has the focus.
    for (int code : {SchemeRename, SchemeDelete})
        action(code)->setShortcutContext(Qt::WidgetShortcut);
}

QMenu* TfrmQuilloHuewrightMain::menu(const QString& name) const {
    return findChild<QMenu*>(name);
}

void TfrmQuilloHuewrightMain::createMenus() {
    const auto fill = [this](QMenu* menu, std::initializer_list<int> codes) {
        for (int code : codes) {
            if (code == None)
                menu->addSeparator();
            else
                menu->addAction(action(code));
        }
    };
    const auto submenu = [this](const QString& caption, const QString& name) {
        auto* sub = new QMenu(caption, this);
        sub->setObjectName(name);
        return sub;
    };
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mnuMain"));

    m_recentMenu = submenu(QStringLiteral("Recent &Files"), QStringLiteral("miRecentFiles"));
    connect(m_recentMenu, &QMenu::aboutToShow, this, &TfrmQuilloHuewrightMain::BuildRecentMenu);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    fill(file, {New, Open});
    file->addMenu(m_recentMenu);
    file->addSeparator();
    fill(file, {Save, SaveAs, None, Import, Export, None, PrintPreview, Print, None, Exit});

    m_copyBaseMenu = submenu(QStringLiteral("&Copy Base Color"), QStringLiteral("miCopyBaseColor"));
    connect(m_copyBaseMenu, &QMenu::aboutToShow, this,
            [this] { BuildCopyMenu(m_copyBaseMenu, m_session->BaseColor(), *m_session); });
    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    fill(edit, {Undo, Redo, None});
    edit->addMenu(m_copyBaseMenu);
    fill(edit, {None, AddToScheme, None, EditBaseColor});

    QMenu* adjust = bar->addMenu(QStringLiteral("&Adjust"));
    adjust->setObjectName(QStringLiteral("mnuAdjust"));
    fill(adjust,
         {MakeWebsafe, None, WebSafeSnapTo, None, LumInc, LumDec, SatInc, SatDec, None, Random});

    m_schemeCopyMenu =
        submenu(QStringLiteral("&Copy Color"), QStringLiteral("miSchemeCopyContext"));
    connect(m_schemeCopyMenu, &QMenu::aboutToShow, this, [this] {
        const int row = selectedEntry();
        BuildCopyMenu(m_schemeCopyMenu, row < 0 ? clNone : m_session->Entry(row).color, *m_session);
    });
    QMenu* scheme = bar->addMenu(QStringLiteral("&Scheme"));
    scheme->setObjectName(QStringLiteral("mnuScheme"));
    scheme->addMenu(m_schemeCopyMenu);
    scheme->addSeparator();
    fill(scheme, {SchemeWebsafe, None, EditColor, SchemeRename, SchemeDelete, None, SchemeSetAsBase,
                  None, SelectAll});

    QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    fill(tools,
         {ScreenCapture, PhotoColors, ColorMixer, PagePreview, None, HistoryClear, None, Options});

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    fill(help, {HelpContents, HelpOnline, None, About});

    // The list's own keys, F2 and Del, belong to the list.
    m_schemePanel->list()->addAction(action(SchemeRename));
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
    openItems->setObjectName(QStringLiteral("miOpenItems"));
    openItems->setShortcut(QKeySequence()); // Ctrl+O belongs to miOpen alone
    auto* openMenu = new QMenu(this);
    openMenu->setObjectName(QStringLiteral("mnuOpenItems"));
    openMenu->addAction(openItems);
    openMenu->addMenu(m_recentMenu);
    auto* openButton = new QToolButton(bar);
    openButton->setObjectName(QStringLiteral("btnOpen"));
    openButton->setDefaultAction(action(Open));
    openButton->setMenu(openMenu);
    openButton->setPopupMode(QToolButton::MenuButtonPopup);
    bar->addWidget(openButton);
    bar->addAction(action(Save));
    bar->addSeparator();
    for (int code : {ScreenCapture, PhotoColors, ColorMixer, PagePreview})
        bar->addAction(action(code));
    for (QAction* item : bar->actions())
        if (QWidget* button = bar->widgetForAction(item))
            button->setAccessibleName(item->text().remove(u'&').remove(QStringLiteral("...")));
}

void TfrmQuilloHuewrightMain::createPopups() {
    const auto popup = [this](const QString& name) {
        auto* menu = new QMenu(this);
        menu->setObjectName(name);
        return menu;
    };
    m_schemePopup = popup(QStringLiteral("pmScheme"));
    m_schemePopup->addMenu(m_schemeCopyMenu);
    m_schemePopup->addSeparator();
    for (int code : {SchemeWebsafe, None, EditColor, SchemeRename, SchemeDelete, None, SelectAll,
                     None, SchemeSetAsBase}) {
        if (code == None)
            m_schemePopup->addSeparator();
        else
            m_schemePopup->addAction(action(code));
    }

    m_basePopup = popup(QStringLiteral("pmBaseColor"));
    for (int code : {MakeWebsafe, None, LumInc, LumDec, SatInc, SatDec, None, Random, None}) {
        if (code == None)
            m_basePopup->addSeparator();
        else
            m_basePopup->addAction(action(code));
    }
    m_basePopup->addMenu(m_copyBaseMenu);
    m_basePopup->addAction(action(AddToScheme));
    m_basePopup->addAction(action(EditBaseColor));

    m_wheelCopyMenu = popup(QStringLiteral("pmWheelCopy"));
    connect(m_wheelCopyMenu, &QMenu::aboutToShow, this,
            [this] { BuildCopyMenu(m_wheelCopyMenu, m_wheel->clickedColor(), *m_session); });

    QMenu* copyItems = m_schemePanel->copyMenu();
    connect(copyItems, &QMenu::aboutToShow, this, [this, copyItems] {
        const int row = selectedEntry();
        BuildCopyMenu(copyItems, row < 0 ? clNone : m_session->Entry(row).color, *m_session);
    });
}

void TfrmQuilloHuewrightMain::createDisplayKeys() {
    // Ctrl+Shift+F5 to F8 switch the scheme list's looks and the base colour panel.
    for (int key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8}) {
        auto* item = new QAction(this);
        item->setObjectName(QStringLiteral("acDisplayKey%1").arg(key - Qt::Key_F1 + 1));
        item->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key(key)));
        item->setShortcutContext(Qt::WindowShortcut);
        connect(item, &QAction::triggered, this, [this, key] { toggleDisplay(key); });
        addAction(item);
    }
}

void TfrmQuilloHuewrightMain::connectCommandButtons() {
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (button->property(kCommandCodeProperty).isValid())
            connect(button, &QAbstractButton::clicked, this, [this, button] { MenuClick(button); });
    }
}

void TfrmQuilloHuewrightMain::BuildRecentMenu() {
    m_recentMenu->clear();
    TMRUList& recent = m_session->RecentList();
    recent.RemoveMissing();
    for (const QString& path : recent.Items()) {
        // The path is the caption; "&" would otherwise turn into an access key.
        QAction* entry = m_recentMenu->addAction(QString(path).replace(u'&', QStringLiteral("&&")));
        entry->setData(int(OpenRecent));
        entry->setProperty("value", path);
        entry->setObjectName(QStringLiteral("miRecentEntry"));
        connect(entry, &QAction::triggered, this, [this, entry] { MenuClick(entry); });
    }
    if (recent.Count() == 0) {
        QAction* none = m_recentMenu->addAction(QStringLiteral("(none)"));
        none->setEnabled(false);
    }
}
