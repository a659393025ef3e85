/*
 * Checks the recent-files list. Adding moves an entry to the front and caps the list. Loading
 * reads CR LF lines and drops entries whose file or folder is gone. Destruction writes the list
 * back, again dropping missing entries unless that is turned off. Storage that cannot be read or
 * written is ignored.
 */
#include "CoreTestSupport.h"
#include "TestSettings.h"

#include "colourtool/core/TMRUList.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates an empty file, which is closed when the QFile goes out of scope.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Adding a path that is already listed moves it to the front without a second copy, so the count
// stays 3.
TEST(TMRUList, AddRecentMovesMatchesToTheFrontAndKeepsTwenty) {
    TMRUList list;
    for (int i = 1; i <= 3; ++i)
        list.AddRecent(QStringLiteral("/s/Scheme%1.hws").arg(i));
    EXPECT_EQ(list.items(), QStringList({"/s/Scheme3.hws", "/s/Scheme2.hws", "/s/Scheme1.hws"}));
    list.AddRecent("/s/Scheme3.hws");
    EXPECT_EQ(list.item(0), "/s/Scheme3.hws");
    EXPECT_EQ(list.count(), 3);
    list.AddRecent("/s/Scheme1.hws");
    EXPECT_EQ(list.items(), QStringList({"/s/Scheme1.hws", "/s/Scheme3.hws", "/s/Scheme2.hws"}));

    // A path that differs only in letter case is the same file only where the file
    // system says so; the stored spelling is kept.
    list.AddRecent("/S/SCHEME2.HWS");
    if (FileSystemCaseSensitivity() == Qt::CaseInsensitive) {
        EXPECT_EQ(list.items(),
                  QStringList({"/s/Scheme2.hws", "/s/Scheme1.hws", "/s/Scheme3.hws"}));
    } else {
        EXPECT_EQ(list.count(), 4);
        EXPECT_EQ(list.item(0), "/S/SCHEME2.HWS");
    }

    // Twenty-one adds keep the newest 20: /p21 first, /p2 last and /p1 dropped. item() past the
    // end gives an empty string.
    TMRUList full;
    for (int i = 1; i <= 21; ++i)
        full.AddRecent(QStringLiteral("/p%1").arg(i));
    EXPECT_EQ(full.count(), TMRUList::kMaxEntries);
    EXPECT_EQ(full.item(0), "/p21");
    EXPECT_EQ(full.item(19), "/p2");
    EXPECT_EQ(full.item(20), QString());
}

TEST(TMRUList, LoadsRemovesMissingAndWritesOnDestruction) {
    TestSettings dir;
    const QString present = dir.file("present.hws");
    const QString folder = dir.file("sub") + QDir::separator();
    touch(present);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString storage = HuewrightRecentListPath();
    EXPECT_EQ(storage, dir.file("Huewright.mru"));
    {
        QFile file(storage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Five lines: a file, a missing file, a folder, a missing folder, and the folder written
        // without its trailing separator.
        file.write((present + "\r\n" + dir.file("gone.hws") + "\r\n" + folder + "\r\n" +
                    dir.file("gone") + QDir::separator() + "\r\n" + dir.file("sub") + "\r\n")
                       .toUtf8());
    }
    {
        TMRUList list;
        list.LoadRecentList(storage);
        // A folder counts only when the entry ends in the separator, a file only when not.
        EXPECT_EQ(list.items(), QStringList({present, folder}));
        list.AddRecent(dir.file("new.hws"));
    }
    // The new entry names no file, so destruction drops it before writing.
    EXPECT_EQ(readFile(storage), (present + "\r\n" + folder + "\r\n").toUtf8());

    {
        // With removal turned off, the entry that names no file survives and is written first.
        TMRUList list;
        list.SetRemoveMissingFiles(false);
        list.LoadRecentList(storage);
        list.AddRecent(dir.file("new.hws"));
    }
    EXPECT_EQ(readFile(storage),
              (dir.file("new.hws") + "\r\n" + present + "\r\n" + folder + "\r\n").toUtf8());
}

// A storage path inside a missing folder loads as empty and saving reports false. Destruction then
// creates nothing.
TEST(TMRUList, UnreadableOrUnwritableStorageIsIgnored) {
    TestSettings dir;
    const QString storage = dir.file("missing folder/Huewright.mru");
    {
        TMRUList list;
        list.LoadRecentList(storage);
        EXPECT_EQ(list.count(), 0);
        list.SetRemoveMissingFiles(false);
        list.AddRecent("/x.hws");
        EXPECT_FALSE(list.saveRecentList());
    }
    EXPECT_FALSE(QFile::exists(storage));
}

} // namespace
