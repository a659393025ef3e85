/*
 * Tests for TestInBrowser, which turns the active document into something a browser can show and
 * hands it to the shell. Each test builds a document through the fixture: a new style sheet, a
 * blank document with text, or a file saved in the scratch folder. It then runs either the
 * default-browser path or the favorite-browser path. Finally it checks the bytes of the written
 * test page, the recorded shell calls, and the prompts or dialogs raised. DialogScript swaps in a
 * dialog runner for its lifetime, so modal dialogs are answered by scripted button presses instead
 * of blocking.
 */
#include "DocumentAreaFixture.h"
#include "TestFiles.h"

#include "outside/BrowserTest.h"
#include "platform/DialogRunner.h"
#include "platform/IniFile.h"
#include "platform/Product.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Records which of our dialogs appear and answers each by pressing a button.
class DialogScript {
public:
    // Installs a runner that logs each dialog's object name and lets onShow act on it. It then
    // clicks the next scripted button, found by object name. An empty entry or a used-up script
    // rejects the dialog, as the close box would. The replaced runner is kept and restored by the
    // destructor, so scripts stack: a DialogScript created later in a test answers the dialogs
    // until it is destroyed.
    explicit DialogScript(QStringList presses)
        : m_presses(std::move(presses)), m_previous(setDialogRunner([this](QDialog& dialog) {
              shown << dialog.objectName();
              if (onShow)
                  onShow(dialog);
              // takeFirst consumes the presses in order. For example, {"btnCancel", ""} answers
              // the first dialog with Cancel and the second with a plain rejection.
              const QString press = m_presses.isEmpty() ? QString() : m_presses.takeFirst();
              if (press.isEmpty())
                  return int(QDialog::Rejected);
              QTest::mouseClick(dialog.findChild<QPushButton*>(press), Qt::LeftButton);
              // The answer is whatever result the clicked button made the dialog finish with.
              return dialog.result();
          })) {}
    // Putting back the runner captured at construction keeps later calls from reaching a lambda
    // that holds this destroyed object's pointer.
    ~DialogScript() { setDialogRunner(m_previous); }

    // Object names of every dialog the runner saw, in the order they appeared.
    QStringList shown;
    // Optional hook run before the scripted press, used to act inside the dialog, such as pressing
    // Browse, before it closes.
    std::function<void(QDialog&)> onShow;

private:
    QStringList m_presses;
    std::function<int(QDialog&)> m_previous;
};

class BrowserTestTest : public DocumentAreaTest {
protected:
    // true opens the page through the shell association, so the recorded call has program false.
    // false starts the stored favorite browser with the page as an argument.
    void testWithDefault() { TestInBrowser(*documents, host.get(), true); }
    void testWithFavorite() { TestInBrowser(*documents, host.get(), false); }
    // Every wrapped or converted page is written to this one file in the settings folder.
    QString testPage() const { return settings.file("test.html"); }
    QByteArray testPageBytes() const { return fileBytes(testPage()); }
    QByteArray templateBytes() const {
        return fileBytes(QStringLiteral(RF_SOURCE_DIR) + "/resources/template.dat");
    }
    // Example: the sheet "a\nb" becomes "a\r\nb" and replaces every "%1" in the template bytes.
    QByteArray expectedStyleSheetPage(const QString& sheet) const {
        // The template already has CR LF line ends; the sheet's own line feeds become CR LF.
        QByteArray page = templateBytes();
        return page.replace("%1", QString(sheet).replace("\n", "\r\n").toUtf8());
    }
    // Writes the same Browsers/Favorite key that the preferences dialog stores.
    void setFavorite(const QString& path) {
        WriteIniString(settings.file("ruleforge.ini"), "Browsers", "Favorite", path);
    }
    // A document opened from a file in the scratch folder.
    void openSaved(const QString& name, const QByteArray& bytes) {
        // A failed open is recorded as a fatal failure, but it returns only from this helper.
        ASSERT_TRUE(docs()->OpenDocument(makeFile(scratch.filePath(name), bytes), true));
    }
    void newDocumentWith(const QString& text) {
        // The document has no file name, so its text alone decides how it is previewed.
        docs()->OpenDocument("BlankDocument", false);
        editor()->setText(text);
    }
};

} // namespace

TEST_F(BrowserTestTest, NewStyleSheetIsWrappedIntoTheTemplate) {
    newStyleSheet();
    testWithDefault();
    const QByteArray page = testPageBytes();
    // The blank sheet's text stands where the template's marker was, with its line feeds turned
    // into CR LF.
    EXPECT_EQ(page, expectedStyleSheetPage(BlankStyleSheetText()));
    // The seven lines stand whole, each ended by CR LF, where the marker was.
    const QByteArray lines = "<!-- Style Sheet created with the Quillmoor Ruleforge -->\r\n"
                             "<!-- " +
                             Product::kWebUrl.toUtf8() +
                             " -->\r\n"
                             "<style type=\"text/css\">\r\n<!--\r\n\r\n-->\r\n</style>\r\n</head>";
    EXPECT_TRUE(page.contains(lines));
    EXPECT_FALSE(page.contains("%1"));
    // The default browser gets the test page path in native separators, through the association
    // rather than as a program.
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_FALSE(shell.calls[0].program);
    EXPECT_EQ(shell.calls[0].target, QDir::toNativeSeparators(testPage()));
    EXPECT_TRUE(prompts.records.isEmpty());
}

TEST_F(BrowserTestTest, UnsavedPageIsSentUnchangedWhenItSaysHtml) {
    // An empty script rejects any dialog, and shown stays empty when no dialog appears.
    DialogScript dialogs({});
    newDocumentWith("<HTML>\n<head><style>p { color: red }</style></head>\n</HTML>");
    testWithDefault();
    EXPECT_EQ(testPageBytes(),
              QByteArray("<HTML>\r\n<head><style>p { color: red }</style></head>\r\n</HTML>\r\n"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_EQ(shell.calls[0].target, QDir::toNativeSeparators(testPage()));
}

TEST_F(BrowserTestTest, UnsavedTextWithOtherTagSpellingAsksAndCancelDoesNothing) {
    // "<Html>" matches neither accepted spelling, so the preview-type dialog is asked. Both Cancel
    // and the plain rejection abandon the test without writing or opening anything.
    DialogScript dialogs({"btnCancel", ""});
    newDocumentWith("<Html><body>Hello</body></Html>");
    testWithDefault();
    testWithDefault(); // closed with the close box
    EXPECT_EQ(dialogs.shown, QStringList({"frmCSSPreviewType", "frmCSSPreviewType"}));
    EXPECT_FALSE(QFileInfo::exists(testPage()));
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(BrowserTestTest, SavedPageIsShownAsLastSaved) {
    DialogScript dialogs({});
    // Both the .htm and the .shtml name count as saved pages and are opened straight from disk.
    for (const char* name : {"page.htm", "site.shtml"}) {
        shell.calls.clear();
        openSaved(name, "<html><body>saved</body></html>");
        // The unsaved edit never reaches the browser: the saved file is opened and keeps its saved
        // bytes.
        editor()->replaceSelection("unsaved ");
        testWithDefault();
        ASSERT_EQ(shell.calls.size(), 1);
        EXPECT_EQ(shell.calls[0].target, QDir::toNativeSeparators(scratch.filePath(name)));
    }
    EXPECT_EQ(fileBytes(scratch.filePath("page.htm")), "<html><body>saved</body></html>");
    EXPECT_FALSE(QFileInfo::exists(testPage()));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(BrowserTestTest, SavedStyleSheetIsWrappedWithItsUnsavedEdits) {
    openSaved("site.css", "h1 { color: navy; }\n");
    // The ".css" name picks the style sheet path even though the edited text now starts with
    // "<style>". That text, unsaved edit included, goes into the page unwrapped.
    editor()->setSelectionStart(0);
    editor()->replaceSelection("<style>\n");
    testWithDefault();
    EXPECT_EQ(testPageBytes(), expectedStyleSheetPage("<style>\nh1 { color: navy; }\n"));
}

TEST_F(BrowserTestTest, SavedTextFileAsksAndFollowsTheAnswer) {
    openSaved("notes.txt", "p { margin: 0 }");
    // A ".txt" name leaves the type open. "btnPreviewStyle" answers it as a style sheet.
    DialogScript styleSheet({"btnPreviewStyle"});
    testWithDefault();
    EXPECT_EQ(styleSheet.shown, QStringList{"frmCSSPreviewType"});
    // A bare style sheet goes into a style element of its own.
    EXPECT_EQ(testPageBytes(), expectedStyleSheetPage("<style>p { margin: 0 }</style>"));

    // This script is installed over the first, so the next dialog gets "btnPreviewHTML" and the
    // text is written with CR LF line ends only.
    DialogScript asIs({"btnPreviewHTML"});
    testWithDefault();
    EXPECT_EQ(testPageBytes(), QByteArray("p { margin: 0 }\r\n"));
    // Each run makes one shell call, two in all.
    EXPECT_EQ(shell.calls.size(), 2);
}

TEST_F(BrowserTestTest, FavoriteNeverChosenAsksForItAndCancelEndsSilently) {
    DialogScript dialogs({"btnCancel"});
    newStyleSheet();
    testWithFavorite();
    // With no favorite stored, an information message comes first and the preferences dialog
    // follows.
    EXPECT_EQ(prompts.messageTexts(), QStringList{"Please specify your Favorite browser."});
    EXPECT_EQ(prompts.records[0].message.icon, QMessageBox::Information);
    EXPECT_EQ(dialogs.shown, QStringList{"frmCSSPreferences"});
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(testPage()));
}

TEST_F(BrowserTestTest, FavoriteThatNoLongerExistsIsAskedForOnEveryTest) {
    // Pressing OK without browsing keeps the stale path, so the next run asks again: two messages,
    // two dialogs and no launch.
    DialogScript dialogs({"btnOK", "btnOK"});
    setFavorite(scratch.filePath("gone/browser"));
    newStyleSheet();
    testWithFavorite();
    testWithFavorite();
    EXPECT_EQ(prompts.messageTexts().size(), 2);
    EXPECT_EQ(dialogs.shown.size(), 2);
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(BrowserTestTest, FavoriteChosenDuringTheTestStartsWithTheTestPage) {
    const QString browser = makeProgram(scratch.filePath("Browsers/browser.exe"));
    DialogScript dialogs({"btnOK"});
    // Runs before the scripted OK. It queues the file the prompter will return and presses Browse,
    // so OK stores the new program.
    dialogs.onShow = [&](QDialog& dialog) {
        prompts.files.enqueue(browser);
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnBrowse"), Qt::LeftButton);
    };
    newStyleSheet();
    testWithFavorite();
    EXPECT_EQ(FavoriteBrowser(), browser);
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_TRUE(shell.calls[0].program);
    EXPECT_EQ(shell.calls[0].target, browser);
    // The favorite is started as a program, with the test page's native path as its only argument.
    EXPECT_EQ(shell.calls[0].arguments, QStringList{QDir::toNativeSeparators(testPage())});
}

TEST_F(BrowserTestTest, FavoriteBrowserGetsAPathWithBlanksAsOneArgument) {
    const QString browser = makeProgram(scratch.filePath("browser.exe"));
    setFavorite(browser);
    // Both the folder name and the file name contain blanks.
    openSaved("My Pages/home page.html", "<html></html>");
    testWithFavorite();
    EXPECT_TRUE(prompts.records.isEmpty());
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_EQ(shell.calls[0].arguments,
              QStringList{QDir::toNativeSeparators(scratch.filePath("My Pages/home page.html"))});
}

TEST_F(BrowserTestTest, ABareStyleSheetReachesTheBrowserAsAStyleSheet) {
    // The comment holds "<nav>", which must not make the sheet count as markup of its own.
    const QByteArray sheet = "/* Colours for the <nav> bar */\nnav { color: red }\n";
    openSaved("site.css", sheet);
    testWithDefault();
    const QByteArray page = testPageBytes();
    // Inside a style element "<nav>" is style sheet text, not an element of the page; the
    // template's lines stay as they were, with the sheet where its marker stood.
    EXPECT_EQ(page, expectedStyleSheetPage("<style>" + QString::fromLatin1(sheet) + "</style>"));
    EXPECT_TRUE(page.contains("<title>Style Sheet Test Page - Quillmoor Ruleforge</title>\r\n"
                              "<style>/* Colours for the <nav> bar */\r\n"
                              "nav { color: red }\r\n</style>\r\n</head>\r\n"));
}

TEST_F(BrowserTestTest, ARelativePathReachesTheFavoriteBrowserWhole) {
    const QString browser = makeProgram(scratch.filePath("browser.exe"));
    setFavorite(browser);
    makeFile(scratch.filePath("-page.html"), "<html></html>");
    const QString before = QDir::currentPath();
    // The document is opened below by a relative name resolved against the scratch folder.
    QDir::setCurrent(scratch.path());
    docs()->OpenDocument("-page.html", true);
    testWithFavorite();
    // Restored before the assertions, since a failed ASSERT returns from the test and would skip
    // this line.
    QDir::setCurrent(before);
    ASSERT_EQ(shell.calls.size(), 1);
    // Never "-page.html", which a browser would take for an option.
    EXPECT_EQ(shell.calls[0].arguments,
              QStringList{QDir::toNativeSeparators(scratch.filePath("-page.html"))});
}

TEST_F(BrowserTestTest, TestPageThatCannotBeWrittenStartsNoBrowser) {
    // A folder created at the page's own path keeps the page from being written as a file.
    QDir().mkpath(testPage() + "/blocked"); // a folder where the page should go
    newStyleSheet();
    testWithDefault();
    ASSERT_EQ(prompts.records.size(), 1);
    EXPECT_EQ(prompts.records[0].message.icon, QMessageBox::Critical);
    // The message may name the page in either separator form.
    EXPECT_TRUE(prompts.records[0].message.text.contains(QDir::toNativeSeparators(testPage())) ||
                prompts.records[0].message.text.contains(testPage()));
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(BrowserTestTest, NoActiveDocumentDoesNothing) {
    // With no active document, neither path prompts or launches anything.
    testWithDefault();
    testWithFavorite();
    EXPECT_TRUE(prompts.records.isEmpty());
    EXPECT_TRUE(shell.calls.isEmpty());
}
