/*
 * Checks the side panel of tabbed file pages against real folders made in the scratch area. It
 * covers the panel's pages, filter list, toolbars and menu at start, the files each filter lists,
 * library pages that read their folders only when first shown, and previews of text files. It also
 * checks that the DHTML page stays inside its snippet folder, and that opening, inserting and
 * handing files to their associated program go through the commands the main window lends the
 * panel. Listings fill asynchronously, so each check on one waits, bounded, for the names to
 * appear.
 */
#include "DocumentAreaFixture.h"

#include "platform/AppPaths.h"
#include "sidepanel/ShellList.h"
#include "sidepanel/SidePanel.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

namespace {

// QDir::separator() is "/" on Unix and "\" on Windows; the folders the lists report end in it.
QString sep() {
    return QDir::separator();
}

// Separators show as "|", so a menu's whole layout can be compared as one list.
QStringList actionTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* a : actions)
        texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return texts;
}

} // namespace

class SidePanelTest : public DocumentAreaTest {
protected:
    void SetUp() override {
        DocumentAreaTest::SetUp();
        // The panel is given the document area and the three commands; TearDown drops it before
        // the base fixture tears down.
        m_panel = std::make_unique<SidePanel>(
            *documents, SidePanel::FileCommands{&openFile, &insertIntoDocument, &openInAssociated},
            AppPaths::applicationFolder());
        // A fixed size and a pass of the event loop give the lists their geometry before any click
        // point is worked out.
        m_panel->resize(229, 700);
        m_panel->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        // The file menu is hidden first, so no open popup is left when the panel goes.
        m_panel->pumFiles()->hide();
        m_panel.reset();
        DocumentAreaTest::TearDown();
    }

    SidePanel& panel() { return *m_panel; }

    // An installation folder in the scratch area, with its folders and files made from
    // `files` (a name ending in "/" is a folder). Ends in the separator.
    QString installation(const QStringList& files) {
        // Each listed file holds its own name as content, so files can be told apart when
        // previewed or inserted.
        QDir(scratch.path()).mkpath("app");
        for (const QString& name : files) {
            if (name.endsWith('/'))
                QDir(scratch.path()).mkpath("app/" + name);
            else
                scratchFile("app/" + name, name.toUtf8() + "\n");
        }
        return AppPaths::withTrailingSeparator(scratch.filePath("app"));
    }

    // Waits (bounded) until `list` shows exactly `names`, folders first.
    static void expectListing(ShellList* list, const QStringList& names) {
        // The names are compared as one list, so order and count both matter; on a timeout the
        // failure prints what was listed.
        const bool listed = QTest::qWaitFor([&] { return list->listedNames() == names; }, 5000);
        EXPECT_TRUE(listed) << "listed: " << list->listedNames().join(", ").toStdString()
                            << "\nexpected: " << names.join(", ").toStdString();
    }

    QPoint pointOf(ShellList* list, const QString& name) {
        // A name that is not listed fails here; the point returned is the centre of its row, in
        // viewport coordinates.
        const int row = list->listedNames().indexOf(name);
        EXPECT_GE(row, 0) << name.toStdString();
        return list->visualRect(list->model()->index(row, 0, list->rootIndex())).center();
    }
    void showPage(int index) {
        // Processing events lets the newly shown page do its work on showing, such as reading its
        // folder.
        m_panel->setCurrentIndex(index);
        QCoreApplication::processEvents();
    }
    void click(ShellList* list, const QString& name, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, pointOf(list, name));
    }
    void doubleClick(ShellList* list, const QString& name) {
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, pointOf(list, name));
    }
    // A right-click as the desktop delivers it where the menu follows the release: the
    // button, then the context menu event.
    void rightClick(ShellList* list, const QPoint& point) {
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, point);
        QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, point);
        // The context menu event is sent by hand after the release, carrying the point in viewport
        // and global coordinates.
        QContextMenuEvent event(QContextMenuEvent::Mouse, point,
                                list->viewport()->mapToGlobal(point));
        QCoreApplication::sendEvent(list->viewport(), &event);
    }
    QPoint emptySpace(ShellList* list) {
        // Centred across and four pixels above the viewport's bottom edge; with only a few rows
        // listed, this falls below them all.
        return QPoint(list->viewport()->width() / 2, list->viewport()->height() - 4);
    }
    // Chooses `path` as a person does: its folder listed, a click on it, a right-click.
    void choose(const QString& path) {
        const QFileInfo file(path);
        ShellList* list = m_panel->jslFiles();
        // Filter 0 lists all files, so any file's name can be found.
        m_panel->cboFileFilter()->setCurrentIndex(0);
        list->setFolder(file.absolutePath());
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return list->listedNames().contains(file.fileName()); }, 5000));
        click(list, file.fileName());
        // The right-click is what sets the panel's selected shell file; the menu it opens is
        // closed again at once.
        rightClick(list, pointOf(list, file.fileName()));
        m_panel->pumFiles()->hide();
        ASSERT_EQ(m_panel->SelectedShellFile(), path);
    }

    // The main window's file commands as the panel gets them.
    QAction openFile{QStringLiteral("&Open File")};
    QAction insertIntoDocument{QStringLiteral("&Insert Into Current Document")};
    QAction openInAssociated{QStringLiteral("Open In &Associated Program")};
    std::unique_ptr<SidePanel> m_panel;
};

TEST_F(SidePanelTest, StartsOnTheFilesPageWithStyleSheetsOfTheLibraries) {
    SidePanel& p = panel();
    const QString app = AppPaths::applicationFolder();
    EXPECT_EQ(p.objectName(), QStringLiteral("pcBrowser"));
    QStringList pages;
    // Each page is written as object name and tab text, so both are checked in one comparison.
    for (int i = 0; i < p.count(); ++i)
        pages << p.widget(i)->objectName() + ":" + p.tabText(i);
    EXPECT_EQ(pages,
              QStringList({"tsFiles:Files", "tsCSS:CSS", "tsDHTML:DHTML", "tsOutline:Outline"}));
    EXPECT_EQ(p.tabPosition(), QTabWidget::West);
    EXPECT_EQ(p.currentIndex(), 0);
    QStringList entries;
    for (int i = 0; i < p.cboFileFilter()->count(); ++i)
        entries << p.cboFileFilter()->itemText(i);
    EXPECT_EQ(entries,
              QStringList({"All Files (*.*)", "Style Sheets (*.css)", "HTML Files (*.htm, *.html)",
                           "Server HTML Files (*.asp, *.shtml, *.phtml)",
                           "Text Files (*.txt, *.cgi, *.pl)"}));
    // The style sheet filter is the one chosen at start, and the Files list starts in the css
    // folder of the application folder.
    EXPECT_EQ(p.cboFileFilter()->currentText(), QStringLiteral("Style Sheets (*.css)"));
    EXPECT_EQ(p.jslFiles()->folder(), app + "css" + sep());
    EXPECT_EQ(p.jslFiles()->filter(), QStringLiteral("*.css"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !p.jslFiles()->listedNames().isEmpty(); }, 5000));
    for (const QString& name : p.jslFiles()->listedNames())
        EXPECT_TRUE(name.endsWith(".css")) << name.toStdString();
    EXPECT_EQ(p.jslCSSFiles()->folder(), app + "css" + sep());
    EXPECT_EQ(p.jslCSSFiles()->filter(), QStringLiteral("*.css"));
    EXPECT_EQ(p.jslDHTMLFiles()->folder(), app + "dhtml" + sep());
    EXPECT_EQ(p.jslDHTMLFiles()->filter(), QStringLiteral("*.*"));
    // The DHTML list starts at its root folder, so its Up One Folder starts disabled.
    EXPECT_FALSE(p.miDHTMLTabUpFolder()->isEnabled());

    auto* filesBar = p.findChild<QToolBar*>("FilesTab");
    auto* dhtmlBar = p.findChild<QToolBar*>("DHTMLTab");
    ASSERT_TRUE(filesBar && dhtmlBar);
    EXPECT_EQ(actionTexts(filesBar->actions()),
              QStringList({"Desktop", "Up One Folder", "Refresh"}));
    EXPECT_EQ(actionTexts(dhtmlBar->actions()), QStringList({"Up One Folder"}));
    // The file menu holds the three lent commands, with a separator before the last.
    EXPECT_EQ(actionTexts(p.pumFiles()->actions()),
              QStringList({"&Open File", "&Insert Into Current Document", "|",
                           "Open In &Associated Program"}));
    // A screen reader announces the menu by its name when it pops up.
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(p.pumFiles());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
    EXPECT_EQ(menu->text(QAccessible::Name), QStringLiteral("File commands"));
}

TEST_F(SidePanelTest, FileTypeListChoosesWhatTheFilesListShows) {
    SidePanel& p = panel();
    const QString folder =
        installation({"sub/", "a.txt", "b.cgi", "c.pl", "d.css", "e.html", "f.htm", "g.asp",
                      "h.shtml", "i.phtml", "README", "J.CSS"});
    p.jslFiles()->setFolder(folder);
    // Each case is a filter index and the names it shows. The folder sub is listed under every
    // filter, J.CSS shows under the css filter so suffixes match in any case, and under all files
    // README sorts after J.CSS and i.phtml, so names sort without regard to case.
    const std::pair<int, QStringList> cases[] = {
        {4, {"sub", "a.txt", "b.cgi", "c.pl"}},
        {2, {"sub", "e.html", "f.htm"}},
        {3, {"sub", "g.asp", "h.shtml", "i.phtml"}},
        {1, {"sub", "d.css", "J.CSS"}},
        {0,
         {"sub", "a.txt", "b.cgi", "c.pl", "d.css", "e.html", "f.htm", "g.asp", "h.shtml",
          "i.phtml", "J.CSS", "README"}},
    };
    for (const auto& [index, names] : cases) {
        p.cboFileFilter()->setCurrentIndex(index);
        expectListing(p.jslFiles(), names);
    }
}

TEST_F(SidePanelTest, MissingLibrariesStartInTheApplicationFolder) {
    SidePanel& p = panel();
    const QString app = installation({"x.css"});
    // This installation has no css or dhtml folder, so both library lists fall back to the
    // application folder itself.
    p.setUpFolders(app);
    EXPECT_EQ(p.jslCSSFiles()->folder(), app);
    EXPECT_EQ(p.jslDHTMLFiles()->folder(), app);
    expectListing(p.jslCSSFiles(), {"x.css"});
    // The Files list goes to the missing folder all the same, and lists nothing there.
    EXPECT_EQ(p.jslFiles()->folder(), app + "css" + sep());
    EXPECT_EQ(p.jslFiles()->model()->rowCount(p.jslFiles()->rootIndex()), 0);
    EXPECT_TRUE(p.miDHTMLTabUpFolder()->isEnabled());
}

// The library pages are out of sight at start and read their folders only when shown;
// showing them is enough to fill them, as a person sees it.
TEST_F(SidePanelTest, LibraryPagesReadTheirFoldersWhenFirstShown) {
    SidePanel& p = panel();
    const QString app = installation(
        {"css/", "css/more/", "dhtml/", "css/a.css", "css/more/d.css", "dhtml/c.html"});
    p.setUpFolders(app);
    QCoreApplication::processEvents();
    // Neither library page has been shown yet, so neither list has a model.
    EXPECT_EQ(p.jslCSSFiles()->model(), nullptr);
    EXPECT_EQ(p.jslDHTMLFiles()->model(), nullptr);

    // -1 stands for a list with no model yet, so it is never taken for an empty folder.
    const auto rowsShown = [](ShellList* list) {
        return list->model() ? list->model()->rowCount(list->rootIndex()) : -1;
    };
    showPage(1);
    // Two rows: the folder more and a.css; d.css lies inside more and is not listed here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowsShown(p.jslCSSFiles()) == 2; }, 5000))
        << "a folder and a style sheet";
    EXPECT_EQ(p.jslCSSFiles()->accessibleName(), QStringLiteral("Style sheet library"));
    EXPECT_EQ(p.jslDHTMLFiles()->model(), nullptr);
    showPage(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowsShown(p.jslDHTMLFiles()) == 1; }, 5000));
    // The columns of a listing: name, size, type and date.
    EXPECT_EQ(p.jslDHTMLFiles()->model()->columnCount(), 4);

    // A folder changed while the page is hidden is read when the page comes back.
    showPage(0);
    p.jslCSSFiles()->setFolder(app + "css" + sep() + "more");
    showPage(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowsShown(p.jslCSSFiles()) == 1; }, 5000));
    EXPECT_EQ(p.jslCSSFiles()->listedNames(), QStringList{"d.css"});
}

TEST_F(SidePanelTest, ClickPreviewsTextFilesAndLeavesThePreviewForOthers) {
    SidePanel& p = panel();
    const QString app = installation({"css/", "dhtml/"});
    // Mixed CR LF and LF endings; the preview shows plain line breaks and no final one.
    scratchFile("app/css/three.css", "h1 { }\r\np { }\nem { }\r\n");
    scratchFile("app/dhtml/clock.html", "<p>tick</p>\n");
    // Not a text file, so a click on it leaves the DHTML preview as it was.
    scratchFile("app/dhtml/pic.gif", "GIF89a");
    p.setUpFolders(app);

    showPage(1);
    expectListing(p.jslCSSFiles(), {"three.css"});
    click(p.jslCSSFiles(), "three.css");
    EXPECT_EQ(p.txtCSSPreview()->toPlainText(), QStringLiteral("h1 { }\np { }\nem { }"));
    EXPECT_TRUE(p.txtCSSPreview()->isReadOnly());

    showPage(2);
    expectListing(p.jslDHTMLFiles(), {"clock.html", "pic.gif"});
    click(p.jslDHTMLFiles(), "clock.html");
    EXPECT_EQ(p.txtDHTMLPreview()->toPlainText(), QStringLiteral("<p>tick</p>"));
    click(p.jslDHTMLFiles(), "pic.gif");
    EXPECT_EQ(p.txtDHTMLPreview()->toPlainText(), QStringLiteral("<p>tick</p>"));
    EXPECT_EQ(p.txtCSSPreview()->toPlainText(), QStringLiteral("h1 { }\np { }\nem { }"));
    // Clicks only preview: no prompt comes up and no document opens.
    EXPECT_TRUE(prompts.records.isEmpty());
    EXPECT_TRUE(docs()->documents().empty());
}

TEST_F(SidePanelTest, DhtmlUpOneFolderNeverLeavesTheSnippetFolder) {
    SidePanel& p = panel();
    const QString app = installation({"dhtml/sub/", "dhtml/sub/menu.html"});
    p.setUpFolders(app);
    showPage(2);
    ShellList* list = p.jslDHTMLFiles();
    EXPECT_FALSE(p.miDHTMLTabUpFolder()->isEnabled());
    expectListing(list, {"sub"});
    doubleClick(list, "sub");
    EXPECT_EQ(list->folder(), app + "dhtml" + sep() + "sub" + sep());
    EXPECT_TRUE(p.miDHTMLTabUpFolder()->isEnabled());
    expectListing(list, {"menu.html"});
    // Up returns to the snippet folder and turns itself off there; a second trigger leaves the
    // folder where it is.
    p.miDHTMLTabUpFolder()->trigger();
    EXPECT_EQ(list->folder(), app + "dhtml" + sep());
    EXPECT_FALSE(p.miDHTMLTabUpFolder()->isEnabled());
    p.miDHTMLTabUpFolder()->trigger();
    EXPECT_EQ(list->folder(), app + "dhtml" + sep());
    EXPECT_TRUE(docs()->documents().empty());
}

TEST_F(SidePanelTest, DoubleClickOrEnterOpensTheFileAsADocument) {
    SidePanel& p = panel();
    const QString folder = installation({"site.css", "page.html"});
    p.jslFiles()->setFolder(folder);
    p.cboFileFilter()->setCurrentIndex(0);
    expectListing(p.jslFiles(), {"page.html", "site.css"});
    QSignalSpy opened(&p, &SidePanel::documentOpened);
    doubleClick(p.jslFiles(), "site.css");
    ASSERT_EQ(docs()->documents().size(), 1u);
    EXPECT_EQ(docs()->ActiveDocument()->fileName(), folder + "site.css");
    EXPECT_EQ(opened.count(), 1); // the main window's menus follow

    click(p.jslFiles(), "page.html");
    // Return on the selected file opens it just as a double-click does.
    QTest::keyClick(p.jslFiles(), Qt::Key_Return);
    ASSERT_EQ(docs()->documents().size(), 2u);
    EXPECT_EQ(docs()->ActiveDocument()->fileName(), folder + "page.html");
    EXPECT_TRUE(prompts.records.isEmpty());
}

TEST_F(SidePanelTest, RightClickNeedsASelectionAndNamesTheFirstSelectedFile) {
    SidePanel& p = panel();
    const QString folder = installation({"a.css", "b.css", "c.css"});
    ShellList* list = p.jslFiles();
    list->setFolder(folder);
    expectListing(list, {"a.css", "b.css", "c.css"});

    // No selection: no menu, and the chosen file stays as it was.
    choose(folder + "b.css");
    list->clearSelection();
    rightClick(list, emptySpace(list));
    EXPECT_FALSE(p.pumFiles()->isVisible());
    EXPECT_EQ(p.SelectedShellFile(), folder + "b.css");

    click(list, "c.css");
    // Ctrl-click adds a.css to the selection. The right-click on c.css still names a.css, the
    // first of the two in list order rather than in click order.
    click(list, "a.css", Qt::ControlModifier);
    rightClick(list, pointOf(list, "c.css"));
    EXPECT_TRUE(p.pumFiles()->isVisible());
    EXPECT_EQ(p.SelectedShellFile(), folder + "a.css");
    EXPECT_TRUE(openFile.isEnabled());
    // Insert stays disabled while there is no document to insert into; once a new style sheet is
    // open, the next right-click enables it.
    EXPECT_FALSE(insertIntoDocument.isEnabled());
    EXPECT_TRUE(openInAssociated.isEnabled());
    p.pumFiles()->hide();

    newStyleSheet();
    rightClick(list, pointOf(list, "a.css"));
    EXPECT_TRUE(insertIntoDocument.isEnabled());
    p.pumFiles()->hide();

    // Empty space with a selection: the menu shows with nothing to choose.
    rightClick(list, emptySpace(list));
    EXPECT_TRUE(p.pumFiles()->isVisible());
    // A right-click on empty space with a selection clears the selected shell file, so every
    // command is disabled.
    EXPECT_EQ(p.SelectedShellFile(), QString());
    for (const QAction* command : {&openFile, &insertIntoDocument, &openInAssociated})
        EXPECT_FALSE(command->isEnabled()) << command->text().toStdString();
}

TEST_F(SidePanelTest, CommandsActOnTheSelectedShellFile) {
    SidePanel& p = panel();
    const QString path = AppPaths::withTrailingSeparator(scratch.path()) + "lib.css";
    scratchFile("lib.css", "p { }\n");
    choose(path);
    p.insertSelectedFile(); // no document: nothing at all
    EXPECT_TRUE(prompts.records.isEmpty());

    p.openSelectedFile();
    ASSERT_EQ(docs()->documents().size(), 1u);
    EXPECT_EQ(docs()->ActiveDocument()->fileName(), path);

    shell.result = ShellLauncher::NoAssociation;
    p.openSelectedInAssociatedProgram();
    ASSERT_EQ(shell.calls.size(), 1);
    // The launcher gets the file as its target, with no program named.
    EXPECT_EQ(shell.calls[0].target, path);
    EXPECT_FALSE(shell.calls[0].program);
    EXPECT_TRUE(prompts.records.isEmpty()); // a failure shows nothing

    // A right-click on empty space chooses nothing.
    rightClick(p.jslFiles(), emptySpace(p.jslFiles()));
    p.pumFiles()->hide();
    ASSERT_EQ(p.SelectedShellFile(), QString());
    // With no file chosen, open and open-in-program do nothing: there is still one document and
    // one shell call.
    p.openSelectedFile();
    p.openSelectedInAssociatedProgram();
    EXPECT_EQ(docs()->documents().size(), 1u);
    EXPECT_EQ(shell.calls.size(), 1);
}

TEST_F(SidePanelTest, InsertPutsEveryLineWithCrLfAtTheCaret) {
    SidePanel& p = panel();
    newStyleSheet();
    editor()->setDocumentText("abcd");
    editor()->setSelectionStart(2);
    // Inserted at caret 2 of "abcd": every line, the last included, ends in CR LF, and "cd"
    // follows.
    EXPECT_TRUE(p.InsertFileIntoDocument(scratchFile("three.css", "one\ntwo\r\nthree")));
    EXPECT_EQ(editor()->text(), QStringLiteral("abone\r\ntwo\r\nthree\r\ncd"));
    EXPECT_TRUE(prompts.records.isEmpty());

    // The file ends in a lone CR, so it is one line, x, which gets CR LF; the two selected
    // characters "bc" are replaced.
    scratchFile("tail.txt", "x\r");
    choose(AppPaths::withTrailingSeparator(scratch.path()) + "tail.txt");
    editor()->setDocumentText("abcd");
    editor()->setSelectionStart(1);
    editor()->setSelectionLength(2);
    p.insertSelectedFile();
    EXPECT_EQ(editor()->text(), QStringLiteral("ax\r\nd"));
}

TEST_F(SidePanelTest, InsertAsksFirstForAFileThatIsNotText) {
    SidePanel& p = panel();
    newStyleSheet();
    editor()->setDocumentText("ab");
    const QString gif = scratchFile("logo.gif", "GIF");
    // The queued No answers the prompt, so the insert returns false and the editor is unchanged.
    prompts.buttons.enqueue(QMessageBox::No);
    EXPECT_FALSE(p.InsertFileIntoDocument(gif));
    ASSERT_EQ(prompts.messageTexts().size(), 1);
    EXPECT_EQ(prompts.messageTexts()[0],
              "The file \"" + gif +
                  "\" does not appear to be a text based file.\n\nDo you wish to insert this "
                  "file anyway?");
    EXPECT_EQ(prompts.records[0].message.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(editor()->text(), QStringLiteral("ab"));

    prompts.buttons.enqueue(QMessageBox::Yes);
    EXPECT_TRUE(p.InsertFileIntoDocument(gif));
    // With Yes the three bytes go in at caret 0 as one line ending in CR LF.
    EXPECT_EQ(editor()->text(), QStringLiteral("GIF\r\nab"));
}

TEST_F(SidePanelTest, InsertOfAnUnreadableFileReportsAndChangesNothing) {
    SidePanel& p = panel();
    newStyleSheet();
    editor()->setDocumentText("ab");
    // A file that does not exist gives one critical message naming it, and the editor stays
    // unmodified.
    EXPECT_FALSE(p.InsertFileIntoDocument(scratch.filePath("gone.css")));
    ASSERT_EQ(prompts.messageTexts().size(), 1);
    EXPECT_TRUE(prompts.messageTexts()[0].contains("gone.css"));
    EXPECT_EQ(prompts.records[0].message.icon, QMessageBox::Critical);
    EXPECT_EQ(editor()->text(), QStringLiteral("ab"));
    EXPECT_FALSE(editor()->isModified());
}

TEST_F(SidePanelTest, FolderTreeAndFilesListFollowEachOther) {
    SidePanel& p = panel();
    const QString folder = installation({"sub/", "sub/inner.css", "top.css"});
    auto* tree = p.jstTree();
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    ASSERT_TRUE(model);

    // Choosing a folder in the tree lists it.
    tree->setCurrentIndex(model->index(QDir::cleanPath(folder)));
    EXPECT_EQ(p.jslFiles()->folder(), folder);
    expectListing(p.jslFiles(), {"sub", "top.css"});

    // Entering a folder in the list moves the tree along; Up One Folder comes back.
    doubleClick(p.jslFiles(), "sub");
    EXPECT_EQ(p.jslFiles()->folder(), folder + "sub" + sep());
    EXPECT_EQ(model->filePath(tree->currentIndex()), QDir::cleanPath(folder + "sub"));
    p.miFilesTabUpFolder()->trigger();
    EXPECT_EQ(p.jslFiles()->folder(), folder);

    // Refresh reads the disk again and keeps the folder and the filter.
    scratchFile("app/new.css", "");
    // new.txt is made too, to show that the refresh keeps the css filter: only new.css joins the
    // list.
    scratchFile("app/new.txt", "");
    p.miFilesTabRefresh()->trigger();
    EXPECT_EQ(p.jslFiles()->folder(), folder);
    expectListing(p.jslFiles(), {"sub", "new.css", "top.css"});
    // The tree's model is looked up again after the refresh before its current item is read.
    model = qobject_cast<QFileSystemModel*>(tree->model());
    EXPECT_EQ(model->filePath(tree->currentIndex()), QDir::cleanPath(folder));

    p.miDesktop()->trigger();
    // Desktop goes to the user's desktop folder, or to the home folder when there is none.
    QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!QFileInfo(desktop).isDir())
        desktop = QDir::homePath();
    EXPECT_EQ(p.jslFiles()->folder(), AppPaths::withTrailingSeparator(desktop));
}
