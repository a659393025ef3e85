/*
 * Tests for opening the help index, the tutorial and the online pages, and for the About box.
 * HelpTest adds an owner widget for messages to the scratch folder, prompter and shell recorder it
 * takes from ScratchTest. Each test checks the targets passed to the shell and any messages
 * raised; the About test also drives the dialog through a replaced dialog runner.
 */
#include "ScratchTest.h"

#include "outside/Help.h"
#include "outside/MakerPages.h"
#include "outside/TfrmCSSAbout.h"
#include "platform/AppPaths.h"
#include "platform/DialogRunner.h"
#include "platform/ShellOpen.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
class HelpTest : public ScratchTest {
protected:
    QWidget owner;
};
} // namespace

TEST_F(HelpTest, HelpOpensTheShippedIndexPageInTheBrowser) {
    // The index must exist beside the application, or the test stops and prints the path.
    const QString index = HelpIndexPath(AppPaths::applicationFolder());
    ASSERT_TRUE(QFileInfo::exists(index)) << index.toStdString();
    OpenHelpContents(&owner, AppPaths::applicationFolder());
    EXPECT_TRUE(prompts.records.isEmpty());
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_FALSE(shell.calls[0].program);
    EXPECT_EQ(shell.calls[0].target, index);
}

TEST_F(HelpTest, MissingHelpNamesTheFullExpectedPath) {
    // With a folder ending in a separator, the expected message shows "help/index.html" directly
    // under it, in native separators.
    const QString folder = AppPaths::withTrailingSeparator(scratch.path());
    OpenHelpContents(&owner, folder);
    const QString expected = QDir::toNativeSeparators(scratch.path() + "/help/index.html");
    EXPECT_EQ(prompts.messageTexts(),
              QStringList{QStringLiteral("Can't locate the Help File:\n\n") + expected});
    EXPECT_EQ(prompts.records[0].message.icon, QMessageBox::Critical);
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(HelpTest, OnlinePagesAndTutorialOpenInTheDefaultBrowser) {
    OpenWithAssociatedProgram(MakerPages::kOnlineHelp, &owner);
    OpenWithAssociatedProgram(MakerPages::kContact, &owner);
    OpenTutorial(&owner, AppPaths::applicationFolder());
    ASSERT_EQ(shell.calls.size(), 3);
    EXPECT_EQ(shell.calls[0].target,
              QStringLiteral("https://www.quillmoor.example/ruleforge/help/"));
    EXPECT_EQ(shell.calls[1].target, QStringLiteral("https://www.quillmoor.example/contact/"));
    EXPECT_EQ(shell.calls[2].target,
              QDir::toNativeSeparators(AppPaths::applicationFolder() + "tutorial/index.html"));
    // Every target is opened through the association, none as a program.
    for (const auto& call : shell.calls)
        EXPECT_FALSE(call.program);
    EXPECT_TRUE(prompts.records.isEmpty());
}

TEST_F(HelpTest, FailedOnlinePageIsReported) {
    // The fake shell fails the next call, and the message states the cause after a fixed heading.
    shell.result = ShellLauncher::NoAssociation;
    OpenWithAssociatedProgram(MakerPages::kContact, &owner);
    EXPECT_EQ(prompts.messageTexts(),
              QStringList{"Unable to execute file:\n\nThere is no application associated with "
                          "the given filename extension."});
}

TEST_F(HelpTest, AboutShowsVersionAndOpensTheWebSite) {
    int shown = 0;
    // Plays the About dialog: it checks the captions, activates the URL label by a click and by
    // Space, then presses OK. Each activation opens the web site, so two shell calls result.
    auto previous = setDialogRunner([&](QDialog& dialog) {
        ++shown;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About"));
        EXPECT_EQ(dialog.findChild<QLabel*>("lblVersion")->text(), QStringLiteral(" Version 5.0"));
        auto* url = dialog.findChild<QLabel*>("lblUrl");
        EXPECT_EQ(url->text(), QStringLiteral("www.quillmoor.example"));
        // The dialog has to be visible for the label to take focus and receive the key press.
        dialog.show();
        QTest::mouseClick(url, Qt::LeftButton);
        url->setFocus();
        QTest::keyClick(url, Qt::Key_Space);
        auto* ok = dialog.findChild<QPushButton*>("btnOk");
        EXPECT_EQ(ok->text(), QStringLiteral("Cool!"));
        QTest::mouseClick(ok, Qt::LeftButton);
        return dialog.result();
    });
    ShowAbout(&owner);
    // Restored right after use, because the runner refers to this test's local counter.
    setDialogRunner(previous);
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(shell.calls.size(), 2);
    EXPECT_EQ(shell.calls[0].target, QStringLiteral("https://www.quillmoor.example/"));
    EXPECT_FALSE(shell.calls[0].program);
}

TEST(AboutPicture, IsCompiledInAndDrawnBehindTheControls) {
    TfrmCSSAbout about;
    about.adjustSize();
    // After adjustSize the dialog is exactly as wide as the picture.
    EXPECT_EQ(about.width(), TfrmCSSAbout::PictureWidth);
    const QImage image = about.grab().toImage();
    // The picture's dark tile sits at the left of the card; the plain paper would be light.
    const QColor tile = image.pixelColor(60, 80);
    EXPECT_LT(tile.lightness(), 80) << tile.name().toStdString();
    // The version label lies below the picture, not over it.
    EXPECT_GT(about.findChild<QLabel*>("lblVersion")->y(), TfrmCSSAbout::PictureHeight);
}
