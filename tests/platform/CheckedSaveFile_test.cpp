/*
 * Tests that CheckedSaveFile replaces a file only when all of the new content was written, both
 * through the one-call save and through open, write or device(), then commit or cancel. A full
 * disk is simulated with FileSizeLimit(0) for the length of a block, so the save fails. Each test
 * then requires the old bytes, the system's error text and no leftover file in the folder.
 * WriteIniInteger must pass such a failure on as false.
 */
#include "platform/CheckedSaveFile.h"
#include "platform/IniFile.h"

#include "FileSizeLimit.h"
#include "TestSettings.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Gives an empty array when the file cannot be opened, so a missing file never equals expected
// content.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only if the file opened and every byte went out in one write.
bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

TEST(CheckedSaveFile, WritesAndReplaces) {
    TestSettings folder;
    const QString path = folder.file("a.txt");
    ASSERT_TRUE(writeAll(path, "old"));
    QString error;
    EXPECT_TRUE(CheckedSaveFile::save(path, "new bytes", &error)) << qPrintable(error);
    EXPECT_EQ(readAll(path), QByteArray("new bytes"));

    CheckedSaveFile file(path);
    ASSERT_TRUE(file.open());
    EXPECT_TRUE(file.write("part one, "));
    // Bytes written straight to the device join those from write(), and commit keeps both.
    file.device().write("part two");
    EXPECT_TRUE(file.commit());
    EXPECT_EQ(readAll(path), QByteArray("part one, part two"));

    CheckedSaveFile cancelled(path);
    ASSERT_TRUE(cancelled.open());
    cancelled.write("never");
    cancelled.cancel();
    // After cancel, commit reports false and the target keeps what it had.
    EXPECT_FALSE(cancelled.commit());
    EXPECT_EQ(readAll(path), QByteArray("part one, part two"));
    // Only the target remains, so no temporary file is left beside it.
    EXPECT_EQ(QDir(folder.folder()).entryList(QDir::Files), QStringList{"a.txt"});
}

TEST(CheckedSaveFile, AFullDiskKeepsTheOldFileAndGivesTheSystemsReason) {
    if (!FileSizeLimit::available())
        GTEST_SKIP() << "no file size limit on this system";
    TestSettings folder;
    const QString path = folder.file("a.txt");
    // Small saves sit in the write buffer until the last flush; large ones fail on write.
    for (const QByteArray& bytes : {QByteArray("small"), QByteArray(1 << 20, 'x')}) {
        ASSERT_TRUE(writeAll(path, "old contents"));
        QString error;
        bool saved = true;
        {
            // The limit lasts only to the end of this block, so the checks below run without it.
            const FileSizeLimit fullDisk(0);
            saved = CheckedSaveFile::save(path, bytes, &error);
        }
        EXPECT_FALSE(saved) << bytes.size();
        // The text comes from the system for exceeding the file size limit, not from the class.
        EXPECT_EQ(error, QStringLiteral("File too large")) << bytes.size();
        EXPECT_EQ(readAll(path), QByteArray("old contents")) << bytes.size();
        EXPECT_EQ(QDir(folder.folder()).entryList(QDir::Files), QStringList{"a.txt"});
    }
}

TEST(CheckedSaveFile, ASettingsFileOnAFullDiskIsKept) {
    if (!FileSizeLimit::available())
        GTEST_SKIP() << "no file size limit on this system";
    TestSettings folder;
    const QString path = folder.file("ruleforge.ini");
    const QByteArray old = "[Browsers]\r\nFavorite=/usr/bin/browser\r\n";
    ASSERT_TRUE(writeAll(path, old));
    bool written = true;
    {
        const FileSizeLimit fullDisk(0);
        // A one-key write saves the whole file, so the limit makes it fail and the old settings
        // must survive.
        written = WriteIniInteger(path, "Position", "Left", 10);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(readAll(path), old);
}
