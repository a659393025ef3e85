// The document, side panel, insertion and browser commands as the main window runs them:
// each code reaches its area, and the title, menus and menu state follow.
#include "MainWindowFixture.h"

#include "app/CommandTable.h"
#include "app/RecentFiles.h"
#include "platform/AppPaths.h"
#include "platform/DialogRunner.h"
#include "sidepanel/ShellList.h"
#include "sidepanel/SidePanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Command;

using DocumentCommandsTest = MainWindowTest;

TEST_F(DocumentCommandsTest, FileCommandsRunOnTheDocumentsAndTheTitleFollows) {
    // A first new document is Untitled1 and holds the blank style sheet text. The "[*]" in the
    // title is where Qt shows the modified marker.
    window->DispatchCommand(FileNew);
    ASSERT_TRUE(docs()->ActiveDocument());
    EXPECT_EQ(docs()->ActiveDocument()->displayName(), QStringLiteral("Untitled1"));
    EXPECT_EQ(editor()->text(), BlankStyleSheetText());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillmoor Ruleforge - Untitled1[*]"));

    const QString target = scratch.filePath("site.css");
    // prompts.files answers the next file dialog with this path, and its record keeps the dialog's
    // title.
    prompts.files.enqueue(target);
    window->DispatchCommand(FileSaveAs);
    EXPECT_EQ(prompts.records[0].file.title, QStringLiteral("Save As"));
    EXPECT_EQ(fileBytes(target), BlankStyleSheetText().toUtf8());
    EXPECT_EQ(window->recentFiles().entries().value(0), target);
    // The Window menu is rebuilt before it is read. The saved path then appears as its first
    // numbered entry, "&1 ".
    window->mnuWindowPopup();
    EXPECT_EQ(window->windowMenu()->actions()[0]->text(), "&1 " + target);

    editor()->selectAll();
    editor()->replaceSelection("x");
    window->DispatchCommand(FileSave);
    EXPECT_EQ(fileBytes(target), QByteArray("x"));
    // After the close, the next new document is Untitled2: numbering goes on rather than reusing
    // Untitled1.
    window->DispatchCommand(FileClose);
    window->DispatchCommand(FileNew);
    EXPECT_EQ(docs()->ActiveDocument()->displayName(), QStringLiteral("Untitled2"));
    window->DispatchCommand(MiscClose);
    EXPECT_FALSE(docs()->HasActiveDocument());
    // The menu state catches up once the closed window is gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !action(FileSave)->isEnabled(); }, 2000));
}

TEST_F(DocumentCommandsTest, ViewCommandsAndQuickStartReachTheActiveDocument) {
    window->DispatchCommand(FileNew);
    // Each view command toggles the setting from its default: gutter width drops to 0, line
    // numbers go off, word wrap goes on.
    window->DispatchCommand(MiscGutter);
    EXPECT_EQ(editor()->gutterWidth(), 0);
    window->DispatchCommand(MiscLineNumbers);
    EXPECT_FALSE(editor()->lineNumbersShown());
    window->DispatchCommand(MiscWordWrap);
    EXPECT_TRUE(editor()->wordWrap());

    // setDialogRunner returns the runner it replaces, so the old one can be put back afterwards.
    const auto previous = setDialogRunner([](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnNewBlankDocument"), Qt::LeftButton);
        return dialog.result();
    });
    window->DispatchCommand(MiscQuickStart);
    setDialogRunner(previous);
    // The quick start's blank document is a second document, and it is empty, unlike FileNew's
    // blank style sheet text.
    EXPECT_EQ(docs()->documents().size(), 2u);
    EXPECT_EQ(editor()->text(), QString());
}

TEST_F(DocumentCommandsTest, InsertionCommandsAndTheTagPickerWriteIntoTheDocument) {
    window->DispatchCommand(FileNew);
    editor()->setDocumentText("ab");
    // The caret goes between "a" and "b". The scripted dialog answers "note" to both prompts
    // below.
    editor()->setSelectionStart(1);
    const auto previous = setDialogRunner([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("txtNew")->setText("note");
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        return dialog.result();
    });
    window->DispatchCommand(TagsNewClass);
    // The class rule goes in at the caret. The caret is left just after its opening brace, so the
    // ID rule lands inside the class's braces.
    EXPECT_EQ(editor()->text(), QStringLiteral("a.note { }b"));
    window->DispatchCommand(TagsNewID);
    EXPECT_EQ(editor()->text(), QStringLiteral("a.note {#note { } }b"));
    setDialogRunner(previous);
    editor()->setDocumentText("");
    window->DispatchCommand(TagsLinkRel);
    EXPECT_TRUE(editor()->text().startsWith("<LINK REL="));

    // The shipped tag list fills the picker; a change of entry inserts and renews the menus.
    QComboBox* picker = window->tagPicker();
    ASSERT_GT(picker->count(), 1);
    editor()->setDocumentText("");
    editor()->setSelectionLength(0);
    // Copy is switched on by hand, so the check after the pick shows that the picker renewed menu
    // state: nothing is selected, so Copy goes off.
    action(EditCopy)->setEnabled(true);
    picker->setCurrentIndex(1);
    // The picked tag is inserted as an empty rule, "<tag> { }".
    EXPECT_EQ(editor()->text(), picker->itemText(1) + " { }");
    EXPECT_FALSE(action(EditCopy)->isEnabled());
}

TEST_F(DocumentCommandsTest, SidePanelCommandsAreTheWindowsOwn) {
    SidePanel* panel = window->sidePanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel, window->findChild<QTabWidget*>("pcBrowser"));
    QStringList names;
    for (const QAction* item : panel->pumFiles()->actions())
        names << (item->isSeparator() ? QStringLiteral("|") : item->objectName());
    // "|" stands for a separator, so the files menu holds two commands, a separator, then the
    // third.
    EXPECT_EQ(names, QStringList({"miMiscOpenFile", "miMiscInsertIntoDocument", "|",
                                  "miMiscOpenInAssociated"}));

    // A double-click opens the file and the menus follow.
    const QString folder = AppPaths::withTrailingSeparator(scratch.path());
    scratchFile("site.css", "p {}");
    ShellList* list = panel->jslFiles();
    // Folder listing is asynchronous, hence the wait of up to five seconds for the single file.
    list->setFolder(folder);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return list->listedNames() == QStringList{"site.css"}; }, 5000));
    const QPoint at = list->visualRect(list->model()->index(0, 0, list->rootIndex())).center();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(docs()->documents().size(), 1u);
    EXPECT_TRUE(action(FileSave)->isEnabled());

    // The right-click's file goes to the three commands.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(list->viewport(), &event);
    panel->pumFiles()->hide();
    window->DispatchCommand(MiscOpenFile);
    EXPECT_EQ(docs()->documents().size(), 2u);
    window->DispatchCommand(MiscInsertIntoDocument);
    // The file's text now appears twice in the active document, joined by CR LF.
    EXPECT_EQ(editor()->text(), QStringLiteral("p {}\r\np {}"));
    window->DispatchCommand(MiscOpenInAssociated);
    ASSERT_EQ(shell.calls.size(), 1);
    // Opening in the associated program hands the full path to the shell fake rather than opening
    // a document.
    EXPECT_EQ(shell.calls[0].target, folder + "site.css");
}

TEST_F(DocumentCommandsTest, ToolsAndHelpCommandsReachTheirAreas) {
    window->DispatchCommand(FileNew);
    window->DispatchCommand(ToolsTestDefault);
    ASSERT_EQ(shell.calls.size(), 1);
    // The default-browser test opens test.html from the settings folder, in native separators.
    EXPECT_EQ(shell.calls[0].target, QDir::toNativeSeparators(settings.file("test.html")));
    for (int code :
         {int(HelpContents), int(HelpMoreHelpInternet), int(HelpContactUs), int(ToolsTutorial)})
        window->DispatchCommand(code);
    // The four help and tutorial codes add exactly one shell call each, in dispatch order.
    ASSERT_EQ(shell.calls.size(), 5);
    EXPECT_EQ(shell.calls[1].target,
              QDir::toNativeSeparators(AppPaths::applicationFolder() + "help/index.html"));
    EXPECT_EQ(shell.calls[2].target,
              QStringLiteral("https://www.quillmoor.example/ruleforge/help/"));
    EXPECT_EQ(shell.calls[3].target, QStringLiteral("https://www.quillmoor.example/contact/"));
    EXPECT_EQ(shell.calls[4].target,
              QDir::toNativeSeparators(AppPaths::applicationFolder() + "tutorial/index.html"));
    // Without a favourite browser the test asks for one first; the sibling programs are
    // not installed here.
    FakeSystemRegistry registry;
    QStringList dialogs;
    const auto previous = setDialogRunner([&](QDialog& dialog) {
        dialogs << dialog.objectName();
        // Every dialog is rejected and only its object name is recorded.
        return int(QDialog::Rejected);
    });
    window->DispatchCommand(ToolsTestFavorite);
    window->DispatchCommand(ToolsOptions);
    window->DispatchCommand(HelpAbout);
    setDialogRunner(previous);
    // The favourite-browser test opens the preferences dialog, Options opens the same dialog, and
    // About its own.
    EXPECT_EQ(dialogs, QStringList({"frmCSSPreferences", "frmCSSPreferences", "frmCSSAbout"}));
    prompts.records.clear();
    window->DispatchCommand(ToolsLaunchPagewright);
    window->DispatchCommand(ToolsLaunchZonecraft);
    // Each of the two sibling launches shows one message, since neither program is installed.
    EXPECT_EQ(prompts.messageTexts().size(), 2);
    // Codes that are no command do nothing.
    for (int code : {int(HelpCSSHelp), 6004, int(TagsPickerCombo), 9999})
        window->DispatchCommand(code);
    // The counts are unchanged: none of these codes opened anything or called the shell.
    EXPECT_EQ(shell.calls.size(), 5);
    EXPECT_EQ(docs()->documents().size(), 1u);
}

TEST_F(DocumentCommandsTest, ARecentEntryThatIsNoRegularFileIsRefused) {
#ifdef Q_OS_UNIX
    const QString pipe = scratch.filePath("pipe.css");
    // A named pipe is not a regular file, and reading it would wait for a writer. Opening it from
    // the recent list must show one message and open no document.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    window->recentFiles().AddRecentFile(pipe);
    // The recent items menu is rebuilt from the list before its first entry is triggered.
    window->miFileRecentItemsPopup();
    window->recentItemsMenu()->actions()[0]->trigger();
    EXPECT_EQ(prompts.messageTexts().size(), 1);
    EXPECT_TRUE(docs()->documents().empty());
#endif
}
