/*
 * Covers how the document manager handles new, opened and saved documents. It checks untitled
 * numbering, the blank template, the rule for which files count as text, open and save failures
 * with their messages, tab and title updates, dropped files, view toggles that apply to one
 * editor, and the quick start dialog. Questions and file choices go through the fixture's prompts,
 * which answer from queues in order and record what was asked, so each test states both the
 * answers it gives and the messages it expects. On Linux the failure tests make the failure real:
 * a read-only folder with root's override dropped, a file under /proc, or a zero file-size limit.
 */
#include "DocumentAreaFixture.h"
#include "FileSizeLimit.h"

#include "documents/TextFiles.h"
#include "platform/AppPaths.h"
#include "platform/DialogRunner.h"

#include <QDir>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_LINUX
// Root writes into read-only folders regardless, and CI runs as root. For the guard's
// life this thread gives up that override, so folder permissions hold as for a user.
class WithoutPermissionOverride {
public:
    // capget fills m_saved with the thread's current capability sets. Version 3 of the header uses
    // two 32-bit data words.
    WithoutPermissionOverride() {
        syscall(SYS_capget, &m_header, m_saved);
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        // CAP_DAC_OVERRIDE lies in the first word. Clearing it from the effective set makes the
        // kernel apply file and folder permission bits to this thread, while the permitted set
        // still allows restoring it.
        reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &m_header, reduced);
    }
    // Restores the saved sets so the rest of the run keeps its usual rights.
    ~WithoutPermissionOverride() { syscall(SYS_capset, &m_header, m_saved); }

private:
    // Version 3 is used for both capget and capset, so m_saved always holds two words.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
};
#endif

} // namespace

using DocumentsTest = DocumentAreaTest;

// The blank template holds six newlines with none at the end, and the caret goes on line index 4,
// the fifth line.
TEST_F(DocumentsTest, NewStyleSheetIsUntitledWithTheTemplateAndCaretOnLineFive) {
    newStyleSheet();
    TfrmCSSEdit* document = docs()->ActiveDocument();
    ASSERT_TRUE(document);
    EXPECT_EQ(document->displayName(), QStringLiteral("Untitled1"));
    EXPECT_EQ(docs()->pcMain()->tabText(0), QStringLiteral("Untitled1"));
    EXPECT_EQ(host->windowTitle(), QStringLiteral("Quillmoor Ruleforge - Untitled1"));
    EXPECT_EQ(editor()->text(), BlankStyleSheetText());
    EXPECT_EQ(editor()->text().count('\n'), 6);
    EXPECT_FALSE(editor()->text().endsWith('\n'));
    int line = -1, column = -1;
    editor()->getCursorPosition(&line, &column);
    EXPECT_EQ(line, 4);
    // The template is unmodified, so closing asks nothing and leaves no documents.
    docs()->CloseActiveDocument();
    EXPECT_TRUE(prompts.records.isEmpty());
    EXPECT_TRUE(docs()->documents().empty());
}

// Closing a document does not give its number back; the count keeps rising.
TEST_F(DocumentsTest, UntitledNumbersAreNeverReused) {
    newStyleSheet();
    docs()->CloseActiveDocument();
    newStyleSheet();
    docs()->CloseActiveDocument();
    newStyleSheet();
    EXPECT_EQ(docs()->ActiveDocument()->displayName(), QStringLiteral("Untitled3"));
}

// The rows pin the rule down. Short extensions such as .ht, .as, .tx, .s and .c count as text, and
// letter case is ignored. .js, .xml and .gif do not count, nor do a name with no dot or one whose
// only dot is in a folder part.
TEST_F(DocumentsTest, TextFileJudgementKeepsItsSubstringRule) {
    const std::pair<const char*, bool> cases[] = {
        {"site.css", true}, {"a.HTM", true},     {"index.html", true}, {"p.asp", true},
        {"x.shtml", true},  {"x.phtml", true},   {"r.txt", true},      {"s.cgi", true},
        {"t.pl", true},     {"notes.c", true},   {"k.h", true},        {"k.s", true},
        {"k.ht", true},     {"k.as", true},      {"k.tx", true},       {"app.js", false},
        {"d.xml", false},   {"logo.gif", false}, {"README", false},    {"dir.css/file", false},
    };
    for (const auto& [name, text] : cases)
        EXPECT_EQ(IsTextFile(name), text) << name;
}

// A file not judged text brings a question. No returns null and opens no tab.
TEST_F(DocumentsTest, OpeningAPictureAsksFirstAndNoStops) {
    const QString gif = scratchFile("logo.gif", "GIF89a");
    prompts.buttons.enqueue(QMessageBox::No);
    EXPECT_EQ(docs()->OpenDocument(gif, true), nullptr);
    ASSERT_EQ(prompts.messageTexts().size(), 1);
    EXPECT_EQ(prompts.messageTexts()[0],
              "The file \"" + gif +
                  "\" does not appear to be a text based file.\n\nDo you wish to open this "
                  "file anyway?");
    EXPECT_TRUE(docs()->documents().empty());
    EXPECT_EQ(docs()->pcMain()->count(), 0);

    // A .c file counts as text, so it opens with no further question.
    docs()->OpenDocument(scratchFile("notes.c", "int x;"), true);
    EXPECT_EQ(prompts.messageTexts().size(), 1);
    EXPECT_EQ(docs()->documents().size(), 1u);
}

// Three failed opens: a missing file, a missing path, and a folder whose name ends in .css. Each
// shows one message and leaves no document, tab or active document.
TEST_F(DocumentsTest, UnreadableFileShowsTheErrorAndLeavesNothingBehind) {
    EXPECT_EQ(docs()->OpenDocument(scratch.filePath("gone.css"), true), nullptr);
    EXPECT_EQ(docs()->OpenDocument(scratch.path() + "/folder.css", true), nullptr);
    QDir(scratch.path()).mkdir("real.css");
    EXPECT_EQ(docs()->OpenDocument(scratch.filePath("real.css"), true), nullptr);
    EXPECT_EQ(prompts.messageTexts().size(), 3);
    EXPECT_TRUE(prompts.messageTexts()[0].contains("gone.css"));
    EXPECT_TRUE(docs()->documents().empty());
    EXPECT_EQ(docs()->pcMain()->count(), 0);
    EXPECT_FALSE(docs()->HasActiveDocument());
}

// Save As on an untitled sheet proposes its name plus ".css" in the "css" folder under the
// application folder, and asks before overwriting.
TEST_F(DocumentsTest, SaveAsProposesTheCssFolderAndRenamesTheTab) {
    newStyleSheet();
    const QString target = scratch.filePath("site.css");
    prompts.files.enqueue(target);
    QSignalSpy used(docs(), &DocumentManager::fileUsed);
    EXPECT_TRUE(docs()->SaveDocumentAs(docs()->ActiveDocument()));
    const Prompter::FileRequest& request = prompts.records[0].file;
    EXPECT_EQ(request.title, QStringLiteral("Save As"));
    EXPECT_EQ(request.fileName, QStringLiteral("Untitled1.css"));
    EXPECT_EQ(request.folder, AppPaths::applicationFolder() + "css" + QDir::separator());
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_EQ(fileBytes(target), BlankStyleSheetText().toUtf8());
    EXPECT_EQ(docs()->pcMain()->tabText(0), QStringLiteral("site.css"));
    EXPECT_EQ(docs()->pcMain()->tabToolTip(0), target);
    // After the save, the display name becomes the full path, while the tab shows only the file
    // name and gives the path as its tooltip.
    EXPECT_EQ(docs()->ActiveDocument()->displayName(), target);
    // The title follows when the document is next shown.
    EXPECT_EQ(host->windowTitle(), QStringLiteral("Quillmoor Ruleforge - Untitled1"));
    ASSERT_EQ(used.count(), 1); // for the recent files
    EXPECT_EQ(used[0][0].toString(), target);
}

// Closing a document from the middle makes the rightmost remaining one active, here Untitled3 at
// index 1.
TEST_F(DocumentsTest, ClosingShowsTheRightmostRemainingDocument) {
    for (int i = 0; i < 3; ++i)
        newStyleSheet();
    QSignalSpy closed(docs(), &DocumentManager::documentClosed);
    docs()->ShowDocument("Untitled2");
    docs()->CloseActiveDocument();
    EXPECT_EQ(docs()->ActiveDocument()->displayName(), QStringLiteral("Untitled3"));
    EXPECT_EQ(docs()->pcMain()->currentIndex(), 1);
    docs()->CloseActiveDocument();
    docs()->CloseActiveDocument();
    EXPECT_FALSE(docs()->HasActiveDocument());
    // Once the last document is closed, the window title still names Untitled1, which was shown
    // last, and one documentClosed signal has been sent for each of the three closes.
    EXPECT_EQ(host->windowTitle(), QStringLiteral("Quillmoor Ruleforge - Untitled1"));
    EXPECT_EQ(closed.count(), 3); // the main window's menus follow
}

// Cancel at the close question makes closeDocument return false and keeps the document.
TEST_F(DocumentsTest, CancelAtTheCloseQuestionKeepsTheDocument) {
    newStyleSheet();
    editor()->insert("x");
    prompts.buttons.enqueue(QMessageBox::Cancel);
    EXPECT_FALSE(docs()->closeDocument(docs()->ActiveDocument()));
    EXPECT_EQ(docs()->documents().size(), 1u);
    // No closes it without saving.
    prompts.buttons.enqueue(QMessageBox::No);
    docs()->CloseActiveDocument();
    EXPECT_TRUE(docs()->documents().empty());
}

// Dropping two file URLs on an editor opens them as new documents in drop order, after the
// existing one.
TEST_F(DocumentsTest, FilesDroppedOnAnEditorOpenAndLeaveItUnchanged) {
    newStyleSheet();
    SyntaxEditor* target = editor();
    editor()->insert("mine");
    const QString before = target->text();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(scratchFile("one.css", "1")),
                  QUrl::fromLocalFile(scratchFile("two.html", "2"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target->viewport(), &enter);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target->viewport(), &drop);
    // Indexes 1 and 2 follow the sheet that was already open at index 0.
    ASSERT_EQ(docs()->documents().size(), 3u);
    EXPECT_TRUE(docs()->documents()[1]->displayName().endsWith("one.css"));
    EXPECT_TRUE(docs()->documents()[2]->displayName().endsWith("two.html"));
    EXPECT_EQ(target->text(), before);
    target->undo(); // the user's own edit is still the one to take back
    // The undo took back only the inserted "mine", leaving the blank template, so the drop added
    // nothing to this editor's undo history.
    EXPECT_EQ(target->text(), BlankStyleSheetText());
}

// Each toggle acts on the active editor only. A new editor starts with the defaults, and the first
// editor keeps the word wrap it was given.
TEST_F(DocumentsTest, TogglesFlipTheActiveEditorOnly) {
    newStyleSheet();
    EXPECT_EQ(editor()->gutterWidth(), 34);
    docs()->toggleGutter();
    EXPECT_EQ(editor()->gutterWidth(), 0);
    docs()->toggleGutter();
    EXPECT_EQ(editor()->gutterWidth(), 34);
    // While the gutter is shown, setting another width is ignored and the width stays at 34.
    editor()->setGutterWidth(20); // refused, as the original control did
    EXPECT_EQ(editor()->gutterWidth(), 34);
    docs()->toggleLineNumbers();
    EXPECT_FALSE(editor()->lineNumbersShown());
    docs()->toggleWordWrap();
    EXPECT_TRUE(editor()->wordWrap());
    SyntaxEditor* first = editor();
    newStyleSheet();
    EXPECT_EQ(editor()->gutterWidth(), 34);
    EXPECT_TRUE(editor()->lineNumbersShown());
    EXPECT_FALSE(editor()->wordWrap());
    EXPECT_TRUE(first->wordWrap());
}

// Opening the same path twice and then showing it must leave exactly one editor panel visible.
TEST_F(DocumentsTest, TheSameFileTwiceLeavesOnePanelVisible) {
    const QString path = scratchFile("twice.css", "p {}");
    docs()->OpenDocument(path, true);
    docs()->OpenDocument(path, true);
    docs()->ShowDocument(path);
    int visible = 0;
    for (TfrmCSSEdit* document : docs()->documents())
        visible += document->pnlEdit()->isVisible() ? 1 : 0;
    EXPECT_EQ(visible, 1);
    EXPECT_TRUE(docs()->HasActiveDocument());
}

// setDialogRunner swaps how modal dialogs are run for a function that clicks the named button and
// returns the dialog's result. The runner in place before is restored at the end.
TEST_F(DocumentsTest, QuickStartOffersBothKindsOfDocument) {
    const auto press = [](const char* button) {
        return [button](QDialog& dialog) {
            QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
            return dialog.result();
        };
    };
    auto previous = setDialogRunner(press("btnNewBlankDocument"));
    docs()->runQuickStart();
    // The blank document button opens an empty editor rather than the template.
    EXPECT_EQ(editor()->text(), QString());
    setDialogRunner(press("btnNewStyleSheet"));
    docs()->runQuickStart();
    EXPECT_EQ(editor()->text(), BlankStyleSheetText());
    setDialogRunner(press("btnCancel"));
    // Cancel adds no document, so the count stays at the two made above.
    docs()->runQuickStart();
    EXPECT_EQ(docs()->documents().size(), 2u);
    setDialogRunner(previous);
}

// The folder keeps only read and search rights for its owner, so nothing can be created or
// replaced in it while the guard drops root's override.
TEST_F(DocumentsTest, SavingIntoAReadOnlyFolderReportsAndKeepsTheOldFile) {
#ifdef Q_OS_LINUX
    QDir(scratch.path()).mkdir("locked");
    const QString path = scratchFile("locked/sheet.css", "p { color: red; }");
    docs()->OpenDocument(path, true);
    editor()->replaceSelection(QStringLiteral("h1 {} "));
    QFile::setPermissions(scratch.filePath("locked"),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        WithoutPermissionOverride asAUser;
        docs()->SaveDocument(docs()->ActiveDocument());
    }
    // Write rights are restored before the checks, so the scratch folder can still be removed when
    // an assertion fails.
    QFile::setPermissions(scratch.filePath("locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(prompts.messageTexts().size(), 1);
    EXPECT_TRUE(prompts.messageTexts()[0].contains("sheet.css"));
    EXPECT_EQ(fileBytes(path), QByteArray("p { color: red; }"));
    // Only the original file is in the folder, so a failed save leaves no temporary file beside
    // it.
    EXPECT_EQ(QDir(scratch.filePath("locked")).entryList(QDir::Files), QStringList{"sheet.css"});
    EXPECT_TRUE(editor()->isModified()); // the edit is still there to save elsewhere
#endif
}

// Save As to /proc/version must fail: the message names the target, and its contents stay as they
// were.
TEST_F(DocumentsTest, FailedSaveReportsAndKeepsTheOldFile) {
#ifdef Q_OS_LINUX
    // Nothing may be created beside /proc/version, not even by root.
    const QString target = QStringLiteral("/proc/version");
    const QByteArray before = fileBytes(target);
    docs()->OpenDocument(scratchFile("page.txt", "text"), true);
    prompts.files.enqueue(target);
    EXPECT_FALSE(docs()->SaveDocumentAs(docs()->ActiveDocument()));
    ASSERT_EQ(prompts.messageTexts().size(), 1);
    EXPECT_TRUE(prompts.messageTexts()[0].contains("/proc/version"));
    EXPECT_EQ(fileBytes(target), before);
    // The page was opened and never edited, so it stays unmodified after the failed save.
    EXPECT_TRUE(editor()->isModified() == false);
#endif
}

// A zero file-size limit makes any write fail as a full disk would, with the system's "File too
// large" message.
TEST_F(DocumentsTest, SavingOntoAFullDiskReportsAndKeepsTheOldFile) {
    if (!FileSizeLimit::available())
        GTEST_SKIP() << "no file size limit on this system";
    // Under the write buffer's size the bytes only reach the disk at the last flush.
    const QByteArray large = QByteArray("p { margin: 0; }\n").repeated(4096);
    // Two old files are tried: a short one, and one of 17 × 4096 = 69,632 bytes. The large one
    // makes the new text big enough to fail while it is being written, not just at the last flush.
    for (const QByteArray& old : {QByteArray("p { color: red; }"), large}) {
        const QString path = scratchFile("sheet.css", old);
        docs()->OpenDocument(path, true);
        editor()->replaceSelection(QStringLiteral("h1 {} "));
        prompts.records.clear();
        {
            // The limit lasts only for this scope, so the checks after it can read the file.
            const FileSizeLimit fullDisk(0);
            EXPECT_FALSE(docs()->SaveDocument(docs()->ActiveDocument()));
        }
        ASSERT_EQ(prompts.messageTexts().size(), 1) << old.size();
        EXPECT_TRUE(prompts.messageTexts()[0].contains("sheet.css"));
        EXPECT_TRUE(prompts.messageTexts()[0].contains("File too large"))
            << qPrintable(prompts.messageTexts()[0]);
        EXPECT_EQ(fileBytes(path), old);
        EXPECT_EQ(QDir(scratch.path()).entryList(QDir::Files), QStringList{"sheet.css"});
        EXPECT_TRUE(editor()->isModified()); // still to be saved
        // Marking a save point makes the close ask nothing, so the next round starts with no
        // document and no queued questions.
        editor()->SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
        docs()->closeDocument(docs()->ActiveDocument());
    }
}

// A named pipe and a folder named like a sheet are each refused with a message that says what the
// path really is.
TEST_F(DocumentsTest, OnlyRegularFilesOpenAndOthersAreNamedForWhatTheyAre) {
#ifdef Q_OS_UNIX
    // A named pipe would block the window for good waiting for a writer.
    const QString pipe = scratch.filePath("pipe.css");
    // mkfifo makes the named pipe with read and write rights for its owner only, and returns 0
    // when it succeeds.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QDir(scratch.path()).mkdir("folder.css");
    const struct {
        QString path;
        const char* reason;
    } rows[] = {
        {pipe, "It is not a regular file."},
        {scratch.filePath("folder.css"), "It is a folder, not a file."},
    };
    for (const auto& row : rows) {
        prompts.records.clear();
        EXPECT_EQ(docs()->OpenDocument(row.path, true), nullptr);
        ASSERT_EQ(prompts.messageTexts().size(), 1) << qPrintable(row.path);
        // The message quotes the path in native form and then gives the reason.
        EXPECT_EQ(prompts.messageTexts()[0],
                  QStringLiteral("Cannot open file \"%1\". %2")
                      .arg(QDir::toNativeSeparators(row.path), QLatin1String(row.reason)));
        EXPECT_TRUE(docs()->documents().empty());
    }
#endif
}
