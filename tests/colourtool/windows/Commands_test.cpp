/*
 * Checks the tool window's command table and menus: every listed command code has its named action
 * with caption, shortcut and tooltip, and each menu and pop-up holds its items in a set order.
 * captions() reads a menu as shown, with separators as "|", and opened() first emits aboutToShow
 * so menus that fill themselves on showing are read after filling. The other tests dispatch
 * commands by code and check what reaches the session, the clipboard, the prompt recorder and the
 * shell recorder.
 */
#include "HuewrightTestSupport.h"

#include "colourtool/windows/CopyMenu.h"
#include "colourtool/windows/models/SchemeListView.h"
#include "colourtool/windows/panels/SchemePanel.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

using namespace HuewrightCommand;

namespace {

class CommandsTest : public HuewrightWindowTest {
protected:
    // The captions of a menu's items as shown, "|" for a separator.
    static QStringList captions(const QMenu* menu) {
        QStringList list;
        for (const QAction* item : menu->actions())
            list << (item->isSeparator() ? QStringLiteral("|") : item->text());
        return list;
    }
    static QStringList opened(QMenu* menu) {
        // Menus that build their items from aboutToShow are empty until it fires, so the signal is
        // emitted by hand.
        emit menu->aboutToShow();
        return captions(menu);
    }
};

TEST_F(CommandsTest, EveryCommandHasItsCaptionKeysAndName) {
    // Each row ties a command code to its action's object name, caption and shortcut; an empty
    // keys string means no shortcut, as QKeySequence of an empty string is empty.
    const struct {
        int code;
        const char* name;
        const char* caption;
        const char* keys;
    } rows[] = {
        {10100, "miNew", "&New Color Scheme", "Ctrl+N"},
        {10101, "miOpen", "&Open...", "Ctrl+O"},
        {10102, "miSave", "&Save", "Ctrl+S"},
        {10103, "miSaveAs", "Save &As...", ""},
        {10104, "miImport", "Import...", ""},
        {10105, "miExport", "Export...", ""},
        {10106, "miPrintPreview", "P&rint Preview...", "Ctrl+Alt+P"},
        {10107, "miPrint", "&Print...", "Ctrl+P"},
        {10150, "miUndo", "&Undo", "Ctrl+Z"},
        {10151, "miRedo", "&Redo", "Ctrl+Q"},
        {10153, "miAddToScheme", "&Add Base Color to Scheme", "Ctrl+Alt+A"},
        {10154, "miEditBaseColor", "Edit Base Color...", ""},
        {10199, "miExit", "E&xit", ""},
        {10201, "miMakeWebsafe", "Make Color &Websafe", "Ctrl+W"},
        {10202, "miSatInc", "Increase &Saturation", "Ctrl+Alt+S"},
        {10203, "miSatDec", "D&ecrease Saturation", "Ctrl+Alt+E"},
        {10204, "miLumInc", "&Lighten", "Ctrl+Alt+L"},
        {10205, "miLumDec", "&Darken", "Ctrl+Alt+D"},
        {10206, "miRandom", "&Random Color Pick !", "Ctrl+R"},
        {10207, "miWebSafeSnapTo", "Toggle &Snap To Websafe Color", ""},
        {20100, "miScreenCap", "&Capture Color from Screen...", ""},
        {20101, "miPhotoColors", "Select Colors from &Photo...", ""},
        {20102, "miColorMixer", "Color &Mixer...", ""},
        {20103, "miPreview", "Page P&review...", ""},
        {20104, "miHistoryClear", "Clear Color &History", ""},
        {20199, "miOptions", "&Options", ""},
        {41101, "miHelpContents", "&Help Contents...", "F1"},
        {41102, "miHelpOnline", "&Online Help...", ""},
        {41199, "miAbout", "&About...", ""},
        {42000, "miSetAsBaseColor", "Set As Base Color", ""},
        {42001, "miSchemeWebsafe", "Make Color &Websafe", ""},
        {42002, "miSchemeRename", "&Rename Color", "F2"},
        {42003, "miSchemeDelete", "&Delete Color", "Del"},
        {42004, "miSchemeSetAsBase", "Set as &Base Color", ""},
        {42005, "miSelectAll", "Select &All", "Ctrl+A"},
        {42006, "miEditColor", "Edit Color...", ""},
    };
    for (const auto& row : rows) {
        const QAction* item = action(row.code);
        // Streams the code so a missing action names its row.
        ASSERT_NE(item, nullptr) << row.code;
        EXPECT_EQ(item->objectName(), QString::fromLatin1(row.name));
        EXPECT_EQ(item->text(), QString::fromLatin1(row.caption));
        EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromLatin1(row.keys))) << row.name;
        // Every action carries some tooltip, even those without a shortcut.
        EXPECT_FALSE(item->toolTip().isEmpty());
    }
    // Where there is a shortcut, the tooltip adds it in brackets after the caption, without the
    // ampersand.
    EXPECT_EQ(action(Undo)->toolTip(), QStringLiteral("Undo (Ctrl+Z)"));
}

TEST_F(CommandsTest, MenusHoldTheirItemsInOrder) {
    const auto menu = [this](const char* name) { return window->menu(QString::fromLatin1(name)); };
    // Recent Files shows up by caption because the submenu's action stands in the File menu.
    EXPECT_EQ(captions(menu("mnuFile")),
              QStringList({"&New Color Scheme", "&Open...", "Recent &Files", "|", "&Save",
                           "Save &As...", "|", "Import...", "Export...", "|", "P&rint Preview...",
                           "&Print...", "|", "E&xit"}));
    EXPECT_EQ(captions(menu("mnuEdit")),
              QStringList({"&Undo", "&Redo", "|", "&Copy Base Color", "|",
                           "&Add Base Color to Scheme", "|", "Edit Base Color..."}));
    EXPECT_EQ(captions(menu("mnuAdjust")),
              QStringList({"Make Color &Websafe", "|", "Toggle &Snap To Websafe Color", "|",
                           "&Lighten", "&Darken", "Increase &Saturation", "D&ecrease Saturation",
                           "|", "&Random Color Pick !"}));
    // The scheme menu and the scheme pop-up hold the same items, but Select All comes last in the
    // menu and Set as Base Color last in the pop-up.
    EXPECT_EQ(captions(menu("mnuScheme")),
              QStringList({"&Copy Color", "|", "Make Color &Websafe", "|", "Edit Color...",
                           "&Rename Color", "&Delete Color", "|", "Set as &Base Color", "|",
                           "Select &All"}));
    EXPECT_EQ(captions(menu("mnuTools")),
              QStringList({"&Capture Color from Screen...", "Select Colors from &Photo...",
                           "Color &Mixer...", "Page P&review...", "|", "Clear Color &History", "|",
                           "&Options"}));
    EXPECT_EQ(captions(menu("mnuHelp")),
              QStringList({"&Help Contents...", "&Online Help...", "|", "&About..."}));
    EXPECT_EQ(captions(window->schemePopup()),
              QStringList({"&Copy Color", "|", "Make Color &Websafe", "|", "Edit Color...",
                           "&Rename Color", "&Delete Color", "|", "Select &All", "|",
                           "Set as &Base Color"}));
    // The base-colour pop-up mixes the adjust items with the edit items.
    EXPECT_EQ(
        captions(window->basePopup()),
        QStringList({"Make Color &Websafe", "|", "&Lighten", "&Darken", "Increase &Saturation",
                     "D&ecrease Saturation", "|", "&Random Color Pick !", "|", "&Copy Base Color",
                     "&Add Base Color to Scheme", "Edit Base Color..."}));
}

TEST_F(CommandsTest, AnUnknownCodeSaysWhichControlCarriedIt) {
    // An unknown code shows an information message that quotes the control text passed with it.
    window->DispatchCommand(12345, QStringLiteral("btnMystery"));
    ASSERT_EQ(prompts.messageTexts().size(), 1);
    EXPECT_EQ(prompts.messageTexts().first(),
              QStringLiteral("Menu Item ID Undefined for \"btnMystery\", Please report this error. "
                             "Press CTRL-C now to copy this message."));
    EXPECT_EQ(prompts.last()->message.icon, QMessageBox::Information);
    EXPECT_EQ(prompts.last()->message.title, QStringLiteral("Quillmoor Huewright"));
}

TEST_F(CommandsTest, CopyMenusPutTheValueAloneOnTheClipboard) {
    // 0x3A, 0x7F and 0xC0 are 58, 127 and 192, the third item's values.
    session().SetBaseColor(Hex("#3A7FC0"));
    QMenu* copyBase = window->findChild<QMenu*>(QStringLiteral("miCopyBaseColor"));
    EXPECT_EQ(opened(copyBase),
              QStringList({"&1 Copy To Clipboard: 3A7FC0", "&2 Copy To Clipboard: #3A7FC0",
                           "&3 Copy To Clipboard: 58,127,192"}));
    // Index 1 is the #-prefixed form; the clipboard gets only the value, not the caption around
    // it.
    copyBase->actions().at(1)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("#3A7FC0"));

    for (const char* hex : {"#111111", "#222222", "#333333"})
        session().AddToScheme(Hex(hex));
    // Row 1 is the second colour, #222222, which the first copy item shows.
    window->schemePanel()->list()->selectRows({1});
    QMenu* schemeCopy = window->findChild<QMenu*>(QStringLiteral("miSchemeCopyContext"));
    const QStringList items = opened(schemeCopy);
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], QStringLiteral("&1 Copy To Clipboard: 222222"));
    EXPECT_EQ(items[3], QStringLiteral("&4 Copy All Hex Colors"));
    // Copy All ignores the selection and writes every scheme colour, each followed by CRLF, the
    // last one included.
    schemeCopy->actions().at(3)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("#111111\r\n#222222\r\n#333333\r\n"));
    // The copy button's pop-up has the fourth item too; the wheel's does not.
    EXPECT_EQ(opened(window->schemePanel()->copyMenu()).size(), 4);
    EXPECT_EQ(opened(window->wheelCopyMenu()).size(), 3);
}

TEST_F(CommandsTest, SetAsBaseColorItemReadsItsStoredText) {
    QMenu popup;
    // The item keeps its colour as text in its tooltip, "clRed" here, and reads it back when
    // triggered.
    QAction* item = AddSetAsBaseColorItem(&popup, clRed, session());
    EXPECT_EQ(item->text(), QStringLiteral("Set As Base Color"));
    EXPECT_EQ(item->toolTip(), QStringLiteral("clRed"));
    item->trigger();
    EXPECT_EQ(session().baseColor(), clRed);
    // Setting the base colour from the item adds one entry to the fixture's empty history.
    EXPECT_EQ(session().history().size(), 1);
    // The third argument is the stored text: a $-marked hex integer with red in its lowest byte,
    // so 00C07F3A gives red 3A, green 7F and blue C0.
    window->DispatchCommand(SetAsBaseColor, QString(), QStringLiteral("$00C07F3A"));
    EXPECT_EQ(session().baseColor(), Hex("#3A7FC0"));
    // Text that does not parse as an integer shows this message.
    window->DispatchCommand(SetAsBaseColor, QString(), QStringLiteral("nonsense"));
    EXPECT_EQ(prompts.messageTexts().last(),
              QStringLiteral("'nonsense' is not a valid integer value"));
}

TEST_F(CommandsTest, RecentFilesListsExistingSchemesOrNone) {
    window->buildRecentMenu();
    QMenu* recent = window->findChild<QMenu*>(QStringLiteral("miRecentFiles"));
    // A fresh session has no recent files, so the menu holds one disabled "(none)" item.
    ASSERT_EQ(recent->actions().size(), 1);
    EXPECT_EQ(recent->actions()[0]->text(), QStringLiteral("(none)"));
    EXPECT_FALSE(recent->actions()[0]->isEnabled());

    session().AddToScheme(Hex("#3A7FC0"));
    const QString path = scratchPath(QStringLiteral("one.hws"));
    session().saveSchemeAs(path);
    // gone.hws is listed but never written, so the rebuilt menu leaves it out and shows only the
    // saved file.
    session().recentList().AddRecent(scratchPath(QStringLiteral("gone.hws")));
    window->buildRecentMenu();
    ASSERT_EQ(recent->actions().size(), 1);
    EXPECT_EQ(recent->actions()[0]->text(), path);
    // New drops the current file name; afterwards it is the saved path again only because the
    // recent item reopened it.
    run(New);
    recent->actions()[0]->trigger();
    EXPECT_EQ(session().FileName(), path);
}

TEST_F(CommandsTest, HelpOpensTheToolsPageAndAboutShowsTheVersion) {
    run(HelpContents);
    // The shell recorder keeps each open request in order.
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_TRUE(shell.calls[0].target.endsWith(QStringLiteral("help/huewright.html")));
    run(HelpOnline);
    EXPECT_TRUE(shell.calls[1].target.startsWith(QStringLiteral("https://")));
    QStringList texts;
    QString title;
    // The scripted handler stands in for the About dialog's exec: it reads the title and every
    // label, then accepts.
    ScriptedDialogs dialogs([&](QDialog& about) {
        title = about.windowTitle();
        for (const QLabel* label : about.findChildren<QLabel*>())
            texts << label->text();
        return int(QDialog::Accepted);
    });
    run(About);
    EXPECT_EQ(title, QStringLiteral("About"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Quillmoor Huewright")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Version 3.0")));
}

} // namespace
