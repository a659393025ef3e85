/*
 * Tests ShellOpen, ReportShellError and OpenWithAssociatedProgram. A RecordingShellLauncher
 * records each launch and returns a chosen result, and a ScriptedPrompter records each message
 * shown. ReportShellError turns codes 0 to 32 and negative codes into warning texts, and the
 * tested codes above 32 pass silently. ShellOpen refuses paths over 255 characters and starts
 * programs with their parameters as one argument. Documents, addresses and missing files go to the
 * associated program.
 */
#include "RecordingShellLauncher.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "platform/ShellOpen.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The message shown when a path is over the length limit.
const QString kTooLong = QStringLiteral(
    "The path to the file is too long, please ensure the path is less than 255 characters.");

// The members are remade for each test, so recordings always start empty.
class ShellOpenTest : public testing::Test {
protected:
    ScriptedPrompter prompts;
    RecordingShellLauncher shell;
    QTemporaryDir scratch;
};

} // namespace

TEST_F(ShellOpenTest, ReportShellErrorShowsTheTextOfEveryCode) {
    const struct {
        int code;
        const char* text;
    } rows[] = {
        {0, "The operating system is out of memory or resources."},
        {2, "The specified file was not found."},
        {3, "The specified path was not found."},
        {5, "The operating system denied access to the specified file."},
        {8, "There was not enough memory to complete the operation."},
        {11, "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image)."},
        {26, "A sharing violation occurred."},
        {27, "The filename association is incomplete or invalid."},
        {28, "The DDE transaction could not be completed because the request timed out."},
        {29, "The DDE transaction failed."},
        {30, "The DDE transaction could not be completed because other DDE transactions were "
             "being processed."},
        {31, "There is no application associated with the given filename extension."},
        {32, "The specified dynamic-link library was not found."},
        {1, "An unknown error occurred when trying to load file in associated application."},
        {4, "An unknown error occurred when trying to load file in associated application."},
        {-1, "An unknown error occurred when trying to load file in associated application."},
    };
    for (const auto& row : rows) {
        prompts.records.clear();
        // Every failure code returns false and shows one warning with only an OK button. Codes
        // with no text of their own, such as 1, 4 and -1, share the unknown-error text.
        EXPECT_FALSE(ReportShellError(row.code, nullptr, QStringLiteral("Quillmoor Ruleforge")));
        ASSERT_EQ(prompts.records.size(), 1) << row.code;
        const Prompter::Message& m = prompts.records[0].message;
        EXPECT_EQ(m.text, QStringLiteral("Unable to execute file:\n\n") + row.text) << row.code;
        EXPECT_EQ(m.title, QStringLiteral("Quillmoor Ruleforge"));
        EXPECT_EQ(m.icon, QMessageBox::Warning);
        EXPECT_EQ(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

TEST_F(ShellOpenTest, SuccessCodesShowNothing) {
    for (int code : {33, 42, 1000})
        EXPECT_TRUE(ReportShellError(code, nullptr, QStringLiteral("Error")));
    EXPECT_TRUE(prompts.records.isEmpty());
}

TEST_F(ShellOpenTest, OpenWithAssociatedProgramReportsUnderItsCaption) {
    // The call without a caption uses the program's name as title; the second passes Error
    // instead.
    shell.result = ShellLauncher::NoAssociation;
    EXPECT_FALSE(OpenWithAssociatedProgram(QStringLiteral("/tmp/picture.xyz"), nullptr));
    EXPECT_FALSE(OpenWithAssociatedProgram(QStringLiteral("/tmp/picture.xyz"), nullptr,
                                           QStringLiteral("Error")));
    ASSERT_EQ(prompts.records.size(), 2);
    const QString text = QStringLiteral(
        "Unable to execute file:\n\nThere is no application associated with the given filename "
        "extension.");
    EXPECT_EQ(prompts.records[0].message.text, text);
    EXPECT_EQ(prompts.records[0].message.title, QStringLiteral("Quillmoor Ruleforge"));
    EXPECT_EQ(prompts.records[1].message.title, QStringLiteral("Error"));

    shell.result = ShellLauncher::Started;
    prompts.records.clear();
    EXPECT_TRUE(
        OpenWithAssociatedProgram(QStringLiteral("https://www.quillmoor.example/"), nullptr));
    EXPECT_TRUE(prompts.records.isEmpty());
    // The two failed opens and this one make three launches, and the third was not started as a
    // program.
    ASSERT_EQ(shell.calls.size(), 3);
    EXPECT_FALSE(shell.calls[2].program);
    EXPECT_EQ(shell.calls[2].target, QStringLiteral("https://www.quillmoor.example/"));
}

TEST_F(ShellOpenTest, PathOf255CharactersIsAcceptedAnd256IsRefused) {
    const QString folder = QStringLiteral("/tmp/");
    // 5 characters for /tmp/, 246 letters and 4 for .css make 255.
    const QString at255 = folder + QString(255 - folder.size() - 4, u'a') + QStringLiteral(".css");
    ASSERT_EQ(at255.size(), 255);
    EXPECT_EQ(ShellOpen(at255, QString(), QString(), ShellShow::Normal), ShellLauncher::Started);
    EXPECT_TRUE(prompts.records.isEmpty());
    ASSERT_EQ(shell.calls.size(), 1);

    const QString at256 = folder + QString(256 - folder.size() - 4, u'a') + QStringLiteral(".css");
    // The path is refused before launching: result 2, no new launch, and one information message.
    EXPECT_EQ(ShellOpen(at256, QString(), QString(), ShellShow::Normal), 2);
    EXPECT_EQ(shell.calls.size(), 1);
    ASSERT_EQ(prompts.records.size(), 1);
    EXPECT_EQ(prompts.records[0].message.text, kTooLong);
    EXPECT_EQ(prompts.records[0].message.icon, QMessageBox::Information);
}

TEST_F(ShellOpenTest, TooLongPathIsReportedTwiceByOpenWithAssociatedProgram) {
    // 5 + 251 = 256 characters, one over the limit.
    const QString path = QStringLiteral("/tmp/") + QString(251, u'b');
    EXPECT_FALSE(OpenWithAssociatedProgram(path, nullptr));
    // The length message comes first, then the returned code 2 is reported as file not found.
    EXPECT_EQ(
        prompts.messageTexts(),
        QStringList({kTooLong, "Unable to execute file:\n\nThe specified file was not found."}));
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(ShellOpenTest, ProgramsStartWithTheirParametersAsOneArgument) {
    // The file made here is started as a program, as calls[0].program confirms.
    const QString browser = makeProgram(scratch.filePath("My Browser/browser.exe"));
    const QString page = QStringLiteral("/home/jo/My Pages/test page.html");
    ShellOpen(browser, page, QString(), ShellShow::Normal);
    ShellOpen(browser, QString(), QStringLiteral("/tmp"), ShellShow::Normal);
    ASSERT_EQ(shell.calls.size(), 2);
    EXPECT_TRUE(shell.calls[0].program);
    EXPECT_EQ(shell.calls[0].target, browser);
    // The page path with spaces stays a single argument, not split at its spaces.
    EXPECT_EQ(shell.calls[0].arguments, QStringList{page});
    EXPECT_EQ(shell.calls[1].arguments, QStringList());
    // Empty parameters give no arguments, and the working folder is passed through.
    EXPECT_EQ(shell.calls[1].workingFolder, QStringLiteral("/tmp"));
}

TEST_F(ShellOpenTest, DocumentsAndAddressesOpenInTheirAssociatedProgram) {
    // An executable bit alone (as on a mounted Windows disk) does not make a program.
    const QString sheet = makeFile(scratch.filePath("site.css"), "body { color: red; }");
    QFile(sheet).setPermissions(QFile(sheet).permissions() | QFileDevice::ExeOwner);
    // A file, an address and a missing path each go unchanged to the associated program.
    for (const QString& target : {sheet, QStringLiteral("https://www.quillmoor.example/contact/"),
                                  scratch.filePath("missing.html")}) {
        shell.calls.clear();
        ShellOpen(target, QString(), QString(), ShellShow::Normal);
        ASSERT_EQ(shell.calls.size(), 1) << target.toStdString();
        EXPECT_FALSE(shell.calls[0].program) << target.toStdString();
        EXPECT_EQ(shell.calls[0].target, target);
    }
}
