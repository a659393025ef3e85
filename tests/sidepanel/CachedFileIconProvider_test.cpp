/*
 * Compares the shared cached icon provider with Qt's stock QAbstractFileIconProvider on real files
 * in a temporary folder. Two rounds are run, so answers taken from the cache must match the stock
 * ones too. A folders-only provider gives an empty type and a null icon for files, and the stock
 * answers for folders.
 */
#include "sidepanel/CachedFileIconProvider.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CachedFileIconProviderTest : public testing::Test {
protected:
    // A name ending in "/" is made as a folder and any other as a file holding `bytes`; the path
    // is returned either way.
    QString make(const QString& name, const QByteArray& bytes = "x\n") {
        const QString path = folder.filePath(name);
        if (name.endsWith('/')) {
            QDir().mkpath(path);
        } else {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        return path;
    }
    QTemporaryDir folder;
};

} // namespace

// Worked out once a type, the answers are still the stock provider's answers for each file.
TEST_F(CachedFileIconProviderTest, AnswersAsTheStockProviderDoes) {
    // The files differ by suffix and by content, and two have no suffix at all, so types judged by
    // name and by content both come into play.
    const QStringList files = {make("a.css"),     make("b.css"),      make("page.html", "<html>\n"),
                               make("notes.txt"), make("README"),     make("script", "#!/bin/sh\n"),
                               make("sub/"),      make("app.desktop")};
    const QAbstractFileIconProvider stock;
    const CachedFileIconProvider& cached =
        CachedFileIconProvider::shared(CachedFileIconProvider::Shown::FilesAndFolders);
    for (int round = 0; round < 2; ++round) {
        for (const QString& path : files) {
            const QFileInfo info(path);
            EXPECT_EQ(cached.type(info), stock.type(info)) << path.toStdString();
            EXPECT_EQ(cached.icon(info).isNull(), stock.icon(info).isNull()) << path.toStdString();
            EXPECT_EQ(cached.icon(info).name(), stock.icon(info).name()) << path.toStdString();
        }
    }
    // The two .css files get one cached icon, so their cache keys match.
    EXPECT_EQ(cached.icon(QFileInfo(files[0])).cacheKey(),
              cached.icon(QFileInfo(files[1])).cacheKey());
}

TEST_F(CachedFileIconProviderTest, AFolderTreeAsksNothingAboutFiles) {
    const CachedFileIconProvider& folders =
        CachedFileIconProvider::shared(CachedFileIconProvider::Shown::FoldersOnly);
    const QAbstractFileIconProvider stock;
    const QFileInfo file(make("a.css"));
    EXPECT_TRUE(folders.type(file).isEmpty());
    EXPECT_TRUE(folders.icon(file).isNull());
    const QFileInfo sub(make("sub/"));
    EXPECT_EQ(folders.type(sub), stock.type(sub));
    EXPECT_EQ(folders.icon(sub).name(), stock.icon(sub).name());
}
