/*
 * Tests for two dialogs: the preferences dialog that picks the favorite browser, and the
 * preview-type dialog asked about documents of unclear type. PreferencesTest gives each test fresh
 * TestSettings and ScriptedPrompter members. The prompter hands out queued file names and records
 * every request. Buttons are clicked directly by object name without running the dialog modally.
 * The checks cover captions, what Browse asks for, when the ini file is written, and how a failed
 * save is reported.
 */
#include "FileSizeLimit.h"
#include "ScriptedPrompter.h"
#include "TestSettings.h"

#include "outside/BrowserTest.h"
#include "outside/TfrmCSSPreferences.h"
#include "outside/TfrmCSSPreviewType.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PreferencesTest : public testing::Test {
protected:
    QString ini() const { return settings.file("ruleforge.ini"); }
    QString stored() const { return ReadIniString(ini(), "Browsers", "Favorite", "<none>"); }
    static void press(QDialog& dialog, const char* button) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    }

    TestSettings settings;
    ScriptedPrompter prompts;
};

} // namespace

TEST_F(PreferencesTest, ShowsTheStoredBrowserWithItsCaptions) {
    WriteIniString(ini(), "Browsers", "Favorite", "/usr/bin/firefox");
    TfrmCSSPreferences dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Preferences"));
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(),
              QStringLiteral("Favorite Web Browser for Testing:"));
    EXPECT_EQ(dialog.statFavorite()->text(), QStringLiteral("/usr/bin/firefox"));
    EXPECT_EQ(dialog.statFavorite()->size(), QSize(317, 21));
    EXPECT_EQ(dialog.findChild<QPushButton*>("btnOK")->text(), QStringLiteral("Cool"));
    EXPECT_EQ(dialog.findChild<QPushButton*>("btnCancel")->text(), QStringLiteral("No Way!"));
    EXPECT_EQ(dialog.findChild<QPushButton*>("btnBrowse")->size(), QSize(21, 21));
}

TEST_F(PreferencesTest, BrowseAndOkStoreTheChosenProgram) {
    TfrmCSSPreferences dialog;
    // The queued name is the answer to the next file request. The second Browse below finds the
    // queue empty and acts as a cancelled request.
    prompts.files.enqueue("/opt/browsers/my browser");
    press(dialog, "btnBrowse");
    ASSERT_EQ(prompts.records.size(), 1);
    const Prompter::FileRequest& request = prompts.records[0].file;
    EXPECT_EQ(prompts.records[0].kind, QStringLiteral("open"));
#ifdef Q_OS_WIN
    EXPECT_EQ(request.filter, QStringLiteral("Application Files (*.exe)"));
#else
    EXPECT_EQ(request.filter, QStringLiteral("Application Files (*)"));
    // On other systems the request starts in /usr/bin and offers only executable files.
    EXPECT_EQ(request.folder, QStringLiteral("/usr/bin"));
    EXPECT_TRUE(request.executablesOnly);
#endif
    // The chosen path is shown at once, in native separators, but nothing is stored until OK.
    EXPECT_EQ(dialog.statFavorite()->text(), QDir::toNativeSeparators("/opt/browsers/my browser"));
    EXPECT_EQ(stored(), QStringLiteral("<none>")); // nothing written before OK

    press(dialog, "btnBrowse"); // cancelled: the choice stays
    EXPECT_EQ(dialog.statFavorite()->text(), QDir::toNativeSeparators("/opt/browsers/my browser"));
    press(dialog, "btnOK");
    // OK stores the shown path and accepts the dialog. FavoriteBrowser reads back the same key.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored(), QDir::toNativeSeparators("/opt/browsers/my browser"));
    EXPECT_EQ(FavoriteBrowser(), stored());
}

TEST_F(PreferencesTest, OkWritesEvenAnUnchangedChoiceAndCancelWritesNothing) {
    {
        TfrmCSSPreferences dialog;
        prompts.files.enqueue("/usr/bin/chromium");
        press(dialog, "btnBrowse");
        // Cancel throws away a browsed choice, and the ini file is not even created.
        press(dialog, "btnCancel");
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_FALSE(QFileInfo::exists(ini()));
    {
        TfrmCSSPreferences dialog;
        // OK with nothing browsed still writes the key, which becomes the only key in the section.
        press(dialog, "btnOK");
    }
    ASSERT_TRUE(QFileInfo::exists(ini()));
    EXPECT_EQ(IniFile(ini()).keys("Browsers"), QStringList{"Favorite"});
}

TEST_F(PreferencesTest, AChoiceThatCannotBeSavedIsReportedAndTheDialogStays) {
    if (!FileSizeLimit::available())
        GTEST_SKIP() << "no file size limit on this system";
    WriteIniString(ini(), "Browsers", "Favorite", "/usr/bin/firefox");
    const QByteArray before = [this] {
        QFile file(ini());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    TfrmCSSPreferences dialog;
    prompts.files.enqueue("/usr/bin/chromium");
    press(dialog, "btnBrowse");
    {
        // The zero size limit covers only the OK press, so the later reads of the ini file behave
        // normally.
        const FileSizeLimit fullDisk(0);
        press(dialog, "btnOK");
    }
    // On a failed write the dialog is not accepted, the message names the file in native
    // separators, and the file keeps its earlier bytes.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompts.messageTexts(),
              QStringList{QStringLiteral("Cannot save the settings file \"%1\". File too large")
                              .arg(QDir::toNativeSeparators(ini()))});
    EXPECT_EQ(stored(), QStringLiteral("/usr/bin/firefox"));
    QFile file(ini());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST(PreviewType, EachButtonGivesItsAnswer) {
    // Each row pairs a button with the QMessageBox code the dialog finishes with, so a caller can
    // treat the dialog as a three-way question.
    const struct {
        const char* button;
        int result;
    } rows[] = {
        {"btnPreviewStyle", QMessageBox::Yes},
        {"btnPreviewHTML", QMessageBox::No},
        {"btnCancel", QMessageBox::Cancel},
    };
    for (const auto& row : rows) {
        TfrmCSSPreviewType dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Preview As"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(row.button), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), row.result) << row.button;
    }
    TfrmCSSPreviewType dialog;
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(),
              QStringLiteral("The Ruleforge is unsure of the document type. Please select an "
                             "option for preview."));
    EXPECT_EQ(dialog.findChild<QPushButton*>("btnPreviewHTML")->text(),
              QStringLiteral("Send \"as is\" to Browser as an HTML File"));
    // Being the default button, btnPreviewStyle is the one Enter presses.
    EXPECT_TRUE(dialog.findChild<QPushButton*>("btnPreviewStyle")->isDefault());
}
