#include "platform/AppPaths.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString folder(const QTemporaryDir& root, const QString& relative) {
    const QString path = QDir(root.path()).filePath(relative);
    QDir().mkpath(path);
    return AppPaths::withTrailingSeparator(QDir(path).canonicalPath());
}

} // namespace

// A program whose data travels with it (the build tree, a copy in one folder) reads and
// writes beside itself, as it always has.
TEST(AppPaths, ProgramWithItsDataBesideItKeepsEverythingThere) {
    QTemporaryDir root;
    const QString program = folder(root, "portable");
    EXPECT_EQ(AppPaths::applicationFolderFor(program), program);
    EXPECT_TRUE(AppPaths::keepsFilesBesideProgram(program));
}

// An installed program in <prefix>/bin reads <prefix>/share/quillmoor-ruleforge and never
// writes under the prefix, even where it could (root, or a prefix the user owns).
TEST(AppPaths, InstalledProgramReadsSharedDataAndWritesNothingBesideIt) {
    QTemporaryDir root;
    const QString program = folder(root, "prefix/bin");
    const QString data = folder(root, "prefix/share/quillmoor-ruleforge");
    EXPECT_EQ(AppPaths::applicationFolderFor(program), data);
    EXPECT_FALSE(AppPaths::keepsFilesBesideProgram(program));
}

// The build tree runs like the portable copy: the test programs sit beside the data files.
TEST(AppPaths, BuildTreeRunsFromItsOwnFolder) {
    const QString program = AppPaths::programFolder();
    EXPECT_EQ(AppPaths::applicationFolder(), program);
    EXPECT_TRUE(QDir(program).exists("csstags.dat"));
    EXPECT_TRUE(AppPaths::keepsFilesBesideProgram(program));
}
