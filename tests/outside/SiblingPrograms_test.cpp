/*
 * Tests for finding and launching two sibling programs. One is found from an install location in a
 * fake registry and is accepted only when that file exists. The other's folder is cut out of an
 * uninstall command line, and a fixed executable name is appended. A launch either records one
 * program start in the shell fake or shows an information message.
 */
#include "ScratchTest.h"
#include "TestFiles.h"

#include "outside/SiblingPrograms.h"

#include <QWidget>

namespace {

const QString kPagewrightMissing =
    QStringLiteral("Can''t locate the Pagewright. Please ensure it is installed.");
const QString kZonecraftMissing =
    QStringLiteral("Can''t locate the Zonecraft. Please ensure it is installed.");

class SiblingProgramsTest : public ScratchTest {
protected:
    void setInstallLocation(const QString& path) {
        // The fake registry keys each entry as "key|value name".
        registry.values[SiblingKeys::kPagewright + "|" + SiblingKeys::kPagewrightValue] = path;
    }
    void setUninstallString(const QString& text) {
        registry.values[SiblingKeys::kUninstall + "|" + SiblingKeys::kUninstallValue] = text;
    }
    FakeSystemRegistry registry;
    QWidget owner;
};

} // namespace

// The folder is whatever follows the first lower-case ".exe" plus a blank, so "a.exe b.exe c"
// gives "b.exe c". An upper-case ".EXE", a quote after ".exe", or nothing after it gives an empty
// result.
TEST(ZonecraftPath, TextAfterTheFirstExeAndBlankIsTheFolder) {
    const QString sep = QDir::separator();
    const struct {
        const char* uninstall;
        QString expected;
    } rows[] = {
        {"C:\\Quillmoor\\unins.exe C:\\Quillmoor",
         "C:\\Quillmoor" + sep + "QuillmoorZonecraft.exe"},
        {"/opt/q/uninstall.exe /opt/q/my apps", "/opt/q/my apps" + sep + "QuillmoorZonecraft.exe"},
        {"a.exe b.exe c", "b.exe c" + sep + "QuillmoorZonecraft.exe"},
        {"C:\\Quillmoor\\unins.exe", QString()},
        {"C:\\Quillmoor\\UNINS.EXE C:\\Quillmoor", QString()},
        {"\"C:\\Quillmoor\\unins.exe\" C:\\Quillmoor", QString()},
        {"", QString()},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ZonecraftPathFromUninstallString(QString::fromLatin1(row.uninstall)),
                  row.expected)
            << row.uninstall;
}

TEST_F(SiblingProgramsTest, PagewrightIsFoundOnlyWhenItsFileExists) {
    // An empty registry finds nothing, and so does a location whose file is missing.
    EXPECT_EQ(FindPagewright(), QString());
    setInstallLocation(scratch.filePath("Pagewright/missing.exe"));
    EXPECT_EQ(FindPagewright(), QString());
    const QString program = makeProgram(scratch.filePath("Pagewright/Pagewright.exe"));
    setInstallLocation(program);
    EXPECT_EQ(FindPagewright(), program);

    LaunchPagewright(&owner);
    EXPECT_TRUE(prompts.records.isEmpty());
    ASSERT_EQ(shell.calls.size(), 1);
    // Started as a program with no arguments.
    EXPECT_TRUE(shell.calls[0].program);
    EXPECT_EQ(shell.calls[0].target, program);
    EXPECT_EQ(shell.calls[0].arguments, QStringList());
}

TEST_F(SiblingProgramsTest, ZonecraftIsFoundBesideTheUninstaller) {
    const QString folder = QDir::toNativeSeparators(scratch.filePath("Quillmoor Apps"));
    const QString program = makeProgram(folder + "/QuillmoorZonecraft.exe");
    // The command line uses native separators and a folder name with a blank, as in the table
    // cases.
    setUninstallString(folder + "/unins000.exe " + folder);
    EXPECT_EQ(FindZonecraft(), program);
    LaunchZonecraft(&owner);
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_EQ(shell.calls[0].target, program);
}

TEST_F(SiblingProgramsTest, MissingProgramsAreReportedWithTheirMessages) {
    makeProgram(scratch.filePath("QuillmoorZonecraft.exe"));
    // No ".exe " in the command line: the folder cannot be told, whatever is on disk.
    setUninstallString(scratch.filePath("unins000.exe"));
    LaunchZonecraft(&owner);
    LaunchPagewright(&owner);
    // The messages appear in the order the launches were made.
    EXPECT_EQ(prompts.messageTexts(), QStringList({kZonecraftMissing, kPagewrightMissing}));
    EXPECT_EQ(prompts.records[0].message.icon, QMessageBox::Information);
    EXPECT_EQ(prompts.records[0].message.title, QStringLiteral("Quillmoor Ruleforge"));
    EXPECT_TRUE(shell.calls.isEmpty());
}
