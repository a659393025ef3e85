/*
 * Tests the recent-files list alone, its file format and its use by the main window. entries()
 * returns the list's slots, including empty ones (the test reading 500 still gets exactly 20), so
 * listed() drops the empty slots before comparing. A saved file stores Count as the highest slot
 * index beside Recent0 to Recent19, and loading reads Recent0 up to Recent at that index. The last
 * test shows the main window adding files when they are opened or saved and reopening one from the
 * menu, and the list being saved again when the window closes.
 */
#include "MainWindowFixture.h"

#include "app/CommandTable.h"
#include "app/RecentFiles.h"
#include "platform/IniFile.h"

#include <QMenu>

namespace {

// Keeps only the filled slots, in list order.
QStringList listed(const RecentFiles& recent) {
    QStringList paths;
    for (const QString& path : recent.entries())
        if (!path.isEmpty())
            paths << path;
    return paths;
}

} // namespace

// Adding a path that is already listed moves it to the front and does not add a second copy.
TEST(RecentFiles, ReopeningMovesToTheFrontWithoutRepeating) {
    RecentFiles recent;
    recent.AddRecentFile("/w/A.css");
    recent.AddRecentFile("/w/B.css");
    recent.AddRecentFile("/w/A.css");
    EXPECT_EQ(listed(recent), QStringList({"/w/A.css", "/w/B.css"}));
    recent.AddRecentFile("/w/C.css");
    recent.AddRecentFile("/w/B.css");
    EXPECT_EQ(listed(recent), QStringList({"/w/B.css", "/w/C.css", "/w/A.css"}));
}

// Twenty-one paths, 0 to 20, go into twenty slots: the newest is at the front and the oldest, 0,
// is gone.
TEST(RecentFiles, TwentyFirstFileDropsTheOldest) {
    RecentFiles recent;
    for (int i = 0; i <= 20; ++i)
        recent.AddRecentFile(QStringLiteral("/w/%1.css").arg(i));
    const QStringList paths = listed(recent);
    ASSERT_EQ(paths.size(), 20);
    EXPECT_EQ(paths.front(), QStringLiteral("/w/20.css"));
    EXPECT_FALSE(paths.contains("/w/0.css"));
}

// On Windows the two spellings are the same file, and the earlier spelling is the one kept;
// elsewhere case matters and both are listed, newest first.
TEST(RecentFiles, PathsCompareAsTheFileSystemDoes) {
    RecentFiles recent;
    recent.AddRecentFile("/web/A.css");
    recent.AddRecentFile("/Web/a.css");
#ifdef Q_OS_WIN
    EXPECT_EQ(listed(recent), QStringList({"/web/A.css"}));
#else
    EXPECT_EQ(listed(recent), QStringList({"/Web/a.css", "/web/A.css"}));
#endif
}

// A single entry still writes all twenty slots: Count 19, plus Recent0 to Recent19, makes 21 keys.
TEST(RecentFiles, FileHoldsCountNineteenAndTwentySlots) {
    TestSettings settings;
    const QString path = settings.file("RuleforgeMRU.dat");
    RecentFiles recent;
    recent.AddRecentFile("/w/x.css");
    recent.SaveRecentFiles(path);
    IniFile ini(path);
    EXPECT_EQ(ini.readInteger("RecentFiles", "Count", 0), 19);
    EXPECT_EQ(ini.keys("RecentFiles").size(), 21);
    EXPECT_EQ(ini.readString("RecentFiles", "Recent0"), QStringLiteral("/w/x.css"));

    RecentFiles loaded;
    loaded.LoadRecentFiles(path);
    EXPECT_EQ(loaded.entries(), recent.entries());
}

// Count holds the highest index to read, so Count 1 reads both Recent0 and Recent1, and a missing
// Count or 0 yields nothing; 500 is cut down to the twenty slots.
TEST(RecentFiles, CountBoundsWhatIsRead) {
    TestSettings settings;
    const QString path = settings.file("mru.dat");
    WriteIniString(path, "RecentFiles", "Recent0", "/w/a.css");
    WriteIniString(path, "RecentFiles", "Recent1", "/w/b.css");
    RecentFiles recent;
    recent.LoadRecentFiles(path); // no Count: nothing
    EXPECT_TRUE(listed(recent).isEmpty());
    WriteIniInteger(path, "RecentFiles", "Count", 0);
    recent.LoadRecentFiles(path);
    EXPECT_TRUE(listed(recent).isEmpty());
    WriteIniInteger(path, "RecentFiles", "Count", 1);
    recent.LoadRecentFiles(path);
    EXPECT_EQ(listed(recent), QStringList({"/w/a.css", "/w/b.css"}));
    WriteIniInteger(path, "RecentFiles", "Count", 500);
    recent.LoadRecentFiles(path);
    EXPECT_EQ(recent.entries().size(), 20);
}

using RecentMenuTest = MainWindowTest;

// Each open adds a document, even for a file already open, so a, b and a again make three. Save As
// renames the active copy of a to c, so the menu lists c, a, b.
TEST_F(RecentMenuTest, OpenAndSaveFeedTheMenuAndItReopens) {
    const QString a = scratchFile("a.css", "a");
    const QString b = scratchFile("b.css", "b");
    docs()->OpenDocument(a, true);
    docs()->OpenDocument(b, true);
    docs()->OpenDocument(a, true);
    const QString c = scratch.filePath("c.css");
    prompts.files.enqueue(c);
    window->DispatchCommand(Command::FileSaveAs);
    window->miFileRecentItemsPopup();
    QStringList captions;
    for (QAction* entry : window->recentItemsMenu()->actions())
        captions << entry->text();
    EXPECT_EQ(captions, QStringList({c, a, b}));

    // Reopening b from the menu makes a fourth document and moves b to the front, so the list
    // saved on close begins b, c, a.
    window->recentItemsMenu()->actions()[2]->trigger();
    EXPECT_EQ(docs()->ActiveDocument()->displayName(), b);
    EXPECT_EQ(docs()->documents().size(), 4u);

    ASSERT_TRUE(window->close());
    RecentFiles saved;
    saved.LoadRecentFiles(RecentFiles::defaultPath());
    EXPECT_EQ(saved.entries().mid(0, 3), QStringList({b, c, a}));
}
