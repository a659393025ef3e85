// What keeps a designer's files safe: changes made on disk by other programs, encodings
// that cannot hold what was typed, and the unsaved-changes marks.
#include "DocumentAreaFixture.h"

#include "documents/DiskChangeBar.h"
#include "documents/DocumentTabs.h"
#include "documents/EncodingQuestions.h"
#include "documents/FileChangeWatcher.h"
#include "documents/assist/CssAssistant.h"

#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Writes as another program does, from another process.
void writeFromOutside(const QString& path, const QByteArray& text) {
    // The text and the path are passed as the shell's $1 and $2, so the script needs no quoting of
    // their contents. printf '%s' writes the text exactly, with no newline added. Writing from a
    // separate process makes the change come from outside the application, as it would from
    // another editor.
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("printf '%s' \"$1\" > \"$2\""),
                 QStringLiteral("sh"), QString::fromUtf8(text), path});
    // Waiting for the shell to finish means the file is complete before the test looks for the
    // bar.
    ASSERT_TRUE(shell.waitForFinished(5000));
}

} // namespace

// Tests of the bar that appears when an open file changes on disk.
class DiskChangesTest : public DocumentAreaTest {
protected:
    // The file path is stored so that later outside writes, removals and byte checks hit the same
    // file.
    TfrmCSSEdit* openSheet(const QByteArray& text) {
        path = scratchFile(QStringLiteral("site.css"), text);
        return docs()->OpenDocument(path, true);
    }
    // The watcher may have no bar for a document yet, so callers check for null before using it.
    DiskChangeBar* bar(TfrmCSSEdit* document) const {
        return docs()->changeWatcher()->barOf(document);
    }
    QString path;
};

// A clean document changed on disk shows the bar naming the file.
TEST_F(DiskChangesTest, AnOutsideChangeShowsTheBarAndReloadReadsIt) {
    TfrmCSSEdit* document = openSheet("p { color: red; }\n");
    writeFromOutside(path, "p { color: green; }\n");
    // QTRY_VERIFY polls while events run, because the watcher's notice arrives from the system
    // some time after the write.
    QTRY_VERIFY(bar(document) && bar(document)->isVisible());
    EXPECT_EQ(bar(document)->text(),
              QStringLiteral("\"site.css\" was changed by another program."));
    EXPECT_TRUE(bar(document)->reloadButton()->isVisible());
    // Reload reads the new bytes, hides the bar, leaves the document unmodified and asks nothing.
    QTest::mouseClick(bar(document)->reloadButton(), Qt::LeftButton);
    EXPECT_EQ(document->tsmEdit()->text(), QStringLiteral("p { color: green; }\n"));
    EXPECT_FALSE(bar(document)->isVisible());
    EXPECT_FALSE(document->tsmEdit()->isModified());
    EXPECT_TRUE(prompts.records.isEmpty());
    // The next save of the reloaded text asks nothing.
    EXPECT_TRUE(docs()->SaveDocument(document));
    // After a reload the disk text counts as known, so saving over it asks no question.
    EXPECT_TRUE(prompts.records.isEmpty());
}

// A reload brings in a new text without change notices; the check still follows it.
TEST_F(DiskChangesTest, AReloadedSheetIsCheckedAgain) {
    // The sheet starts with one problem, so an empty problem list after the reload proves the
    // check ran on the new text.
    TfrmCSSEdit* document = openSheet("p { colr: red; }\n");
    CssAssistant* checker = document->cssAssistant();
    checker->analyseNow();
    ASSERT_EQ(checker->analysis().problems.size(), 1u);
    writeFromOutside(path, "p { color: green; }\n");
    QTRY_VERIFY(bar(document) && bar(document)->isVisible());
    // The spy is made before the click because the check may run during the reload itself.
    QSignalSpy checked(checker, &CssAssistant::analysed);
    QTest::mouseClick(bar(document)->reloadButton(), Qt::LeftButton);
    // The signal may already have been caught during the click, so waiting happens only when the
    // spy is still empty.
    ASSERT_TRUE(!checked.isEmpty() || checked.wait(5000));
    EXPECT_TRUE(checker->analysis().problems.empty());
}

// Walks through the decisions about an outside change: reloading over unsaved edits, keeping one's
// own text, and saving over the other change.
TEST_F(DiskChangesTest, KeepMineThenSaveAsksBeforeReplacingTheOutsideChange) {
    TfrmCSSEdit* document = openSheet("p { color: red; }\n");
    document->tsmEdit()->append(QStringLiteral("/* mine */\n"));
    writeFromOutside(path, "outside\n");
    QTRY_VERIFY(bar(document) && bar(document)->isVisible());
    // Reload over unsaved changes asks first; No keeps them.
    prompts.buttons.enqueue(QMessageBox::No);
    // The reload question gets No, so the unsaved "mine" edit stays in the editor.
    QTest::mouseClick(bar(document)->reloadButton(), Qt::LeftButton);
    EXPECT_TRUE(document->tsmEdit()->text().contains(QStringLiteral("mine")));
    // Keep Mine hides the bar without reading the disk.
    QTest::mouseClick(bar(document)->keepMineButton(), Qt::LeftButton);
    EXPECT_FALSE(bar(document)->isVisible());
    // Another file of the folder changing brings the kept change back to no one's mind.
    scratchFile(QStringLiteral("other.css"), "x");
    // checkAll looks at the watched files again. The kept change must not bring the bar back just
    // because another file changed.
    docs()->changeWatcher()->checkAll();
    EXPECT_FALSE(bar(document)->isVisible());

    prompts.buttons.enqueue(QMessageBox::No);
    // The save still asks because the disk holds the outside change. No refuses, so the file keeps
    // "outside\n".
    EXPECT_FALSE(docs()->SaveDocument(document));
    // Two questions so far: the reload over unsaved changes and this save.
    ASSERT_EQ(prompts.messageTexts().size(), 2);
    EXPECT_EQ(prompts.messageTexts().last(),
              QStringLiteral("The file \"%1\" was changed by another program since it was opened "
                             "or saved.\n\nSave anyway and replace those changes?")
                  .arg(QDir::toNativeSeparators(path)));
    // The outside text is untouched after the refused save.
    EXPECT_EQ(fileBytes(path), QByteArray("outside\n"));

    prompts.buttons.enqueue(QMessageBox::Yes);
    // Yes writes the editor's text over the outside change.
    EXPECT_TRUE(docs()->SaveDocument(document));
    EXPECT_EQ(fileBytes(path), QByteArray("p { color: red; }\n/* mine */\n"));
    // Saved over with consent: the next save is quiet again.
    EXPECT_TRUE(docs()->SaveDocument(document));
    // The third save asked nothing, so the count of questions is still three.
    EXPECT_EQ(prompts.messageTexts().size(), 3);
}

// A deleted file shows the bar with no reload button, since there is nothing to read.
TEST_F(DiskChangesTest, ARemovedFileIsWrittenAgainOnlyAfterTheQuestion) {
    TfrmCSSEdit* document = openSheet("a {}\n");
    ASSERT_TRUE(QFile::remove(path));
    QTRY_VERIFY(bar(document) && bar(document)->isVisible());
    EXPECT_TRUE(bar(document)->text().contains(QStringLiteral("removed or renamed")));
    // The reload button is hidden because there is no file left to reload.
    EXPECT_FALSE(bar(document)->reloadButton()->isVisible());

    // Saving asks before creating the file again. No leaves no file behind, and Yes writes the
    // document's text.
    prompts.buttons.enqueue(QMessageBox::No);
    EXPECT_FALSE(docs()->SaveDocument(document));
    EXPECT_TRUE(prompts.messageTexts().last().contains(QStringLiteral("removed or renamed")));
    // After No, the file still does not exist.
    EXPECT_FALSE(QFile::exists(path));
    prompts.buttons.enqueue(QMessageBox::Yes);
    EXPECT_TRUE(docs()->SaveDocument(document));
    EXPECT_EQ(fileBytes(path), QByteArray("a {}\n"));
}

// A save made by the application must not count as an outside change.
TEST_F(DiskChangesTest, OurOwnSavesRaiseNoBar) {
    TfrmCSSEdit* document = openSheet("a {}\n");
    document->tsmEdit()->append(QStringLiteral("b {}\n"));
    ASSERT_TRUE(docs()->SaveDocument(document));
    // Let the system's notices of our own write arrive, then look again.
    QCoreApplication::processEvents();
    // checkAll runs after the save's notices have been processed, so any mistaken notice would
    // show here.
    docs()->changeWatcher()->checkAll();
    EXPECT_FALSE(bar(document) && bar(document)->isVisible());
    EXPECT_FALSE(docs()->changeWatcher()->changedOnDisk(document));
}

// A file with the single byte 0xE9 is read as Latin-1, giving "é". A typed euro sign cannot be
// written in Latin-1, so saving asks to switch the file to UTF-8.
TEST_F(DocumentAreaTest, TypedEuroInALatin1FileOffersUtf8AndCancelLeavesTheFile) {
    const QByteArray latin1("p:before { content: \"caf\xE9\"; }\n");
    const QString path = scratchFile(QStringLiteral("old.css"), latin1);
    TfrmCSSEdit* document = docs()->OpenDocument(path, true);
    SyntaxEditor* editor = document->tsmEdit();
    // The byte 0xE9 alone is not valid UTF-8, so the file is opened as Latin-1.
    ASSERT_TRUE(editor->isLatin1());
    EXPECT_EQ(editor->text(), QString::fromLatin1(latin1));
    editor->setFocus();
    // Typed as a keyboard with a euro key types it (QTest's key helpers know ASCII only).
    QKeyEvent euro(QEvent::KeyPress, 0x20AC, Qt::NoModifier, QStringLiteral("€"));
    // The editor has just been opened with its caret at offset 0, so the euro lands at the start
    // of the text.
    QCoreApplication::sendEvent(editor, &euro);
    EXPECT_TRUE(editor->text().startsWith(QStringLiteral("€")));

    // Cancel at the UTF-8 question leaves the file's bytes and the editor's modified flag as they
    // were.
    prompts.buttons.enqueue(QMessageBox::Cancel);
    EXPECT_FALSE(docs()->SaveDocument(document));
    ASSERT_EQ(prompts.messageTexts().size(), 1);
    EXPECT_TRUE(prompts.messageTexts()[0].contains(QStringLiteral("Save it as UTF-8 instead?")));
    EXPECT_EQ(fileBytes(path), latin1);
    EXPECT_TRUE(editor->isModified());

    // Yes writes UTF-8: the euro and the "é" both become multi-byte sequences, and the editor
    // stops being Latin-1.
    prompts.buttons.enqueue(QMessageBox::Yes);
    EXPECT_TRUE(docs()->SaveDocument(document));
    EXPECT_EQ(fileBytes(path), QStringLiteral("€p:before { content: \"café\"; }\n").toUtf8());
    EXPECT_FALSE(editor->isLatin1());
}

// "ü" fits in Latin-1, so the save asks nothing and writes the single byte 0xFC after the existing
// text.
TEST_F(DocumentAreaTest, Latin1CharactersTypedIntoALatin1FileSaveAsLatin1) {
    const QString path = scratchFile(QStringLiteral("old.css"), "a\xE9\n");
    TfrmCSSEdit* document = docs()->OpenDocument(path, true);
    document->tsmEdit()->append(QStringLiteral("ü"));
    EXPECT_TRUE(docs()->SaveDocument(document));
    EXPECT_TRUE(prompts.records.isEmpty());
    // The file keeps its encoding: "é" stays 0xE9 and "ü" is written as 0xFC.
    EXPECT_EQ(fileBytes(path), QByteArray("a\xE9\n\xFC"));
}

// The bytes C3 A9 are UTF-8 for "é".
TEST_F(DocumentAreaTest, ReopenWithAnotherEncodingReadsTheBytesAgain) {
    const QString path = scratchFile(QStringLiteral("u.css"), "caf\xC3\xA9");
    docs()->OpenDocument(path, true);
    ReopenWithEncoding(*docs(), host.get(), SyntaxEditor::Encoding::Latin1);
    // Read again as Latin-1, each of the two bytes C3 and A9 becomes its own character.
    EXPECT_EQ(editor()->text(), QStringLiteral("cafÃ©"));
    EXPECT_EQ(EncodingName(editor()->encoding()), QStringLiteral("Latin-1"));
    ReopenWithEncoding(*docs(), host.get(), SyntaxEditor::Encoding::Utf8);
    EXPECT_EQ(editor()->text(), QStringLiteral("café"));
    // Unsaved changes are not dropped without a question.
    editor()->append(QStringLiteral("x"));
    // With unsaved edits, reopening asks first. No keeps the edited text and skips the reread.
    prompts.buttons.enqueue(QMessageBox::No);
    ReopenWithEncoding(*docs(), host.get(), SyntaxEditor::Encoding::Latin1);
    EXPECT_EQ(editor()->text(), QStringLiteral("caféx"));
}

// The file mixes CRLF and LF line ends, so its style is reported as Mixed.
TEST_F(DocumentAreaTest, ConvertingLineEndsIsOneUndoableStep) {
    const QByteArray mixed("a\r\nb\nc\r\n");
    docs()->OpenDocument(scratchFile(QStringLiteral("m.css"), mixed), true);
    EXPECT_EQ(editor()->lineEndStyle(), LineEndStyle::Mixed);
    // Converting to Unix ends rewrites every CRLF as LF.
    ConvertLineEnds(*docs(), QsciScintilla::EolUnix);
    EXPECT_EQ(editor()->text(), QStringLiteral("a\nb\nc\n"));
    EXPECT_EQ(editor()->lineEndStyle(), LineEndStyle::Lf);
    // A single undo restores all three original line ends, so the conversion counts as one step.
    editor()->undo();
    EXPECT_EQ(editor()->text(), QString::fromLatin1(mixed));
}

// A "*" after the file name marks unsaved changes. Saving clears it, and undoing past the save
// point brings it back.
TEST_F(DocumentAreaTest, TabsMarkUnsavedChanges) {
    const QString path = scratchFile(QStringLiteral("mark.css"), "a {}\n");
    TfrmCSSEdit* document = docs()->OpenDocument(path, true);
    EXPECT_EQ(docs()->pcMain()->tabText(0), QStringLiteral("mark.css"));
    editor()->replaceSelection(QStringLiteral("b {}\n"));
    EXPECT_EQ(docs()->pcMain()->tabText(0), QStringLiteral("mark.css*"));
    ASSERT_TRUE(docs()->SaveDocument(document));
    EXPECT_EQ(docs()->pcMain()->tabText(0), QStringLiteral("mark.css"));
    editor()->undo();
    EXPECT_EQ(docs()->pcMain()->tabText(0), QStringLiteral("mark.css*"));
}

TEST_F(DocumentAreaTest, TabsStepRoundAndCloseOnAMiddleClickWithTheQuestion) {
    newStyleSheet();
    newStyleSheet();
    newStyleSheet();
    QTabBar* tabs = docs()->pcMain();
    ASSERT_EQ(tabs->currentIndex(), 2);
    // With three tabs and the third current, stepping forward wraps round to the first tab, and
    // stepping back from there wraps to the last.
    docs()->tabs()->step(1);
    EXPECT_EQ(docs()->ActiveDocument()->displayName(), QStringLiteral("Untitled1"));
    docs()->tabs()->step(-1);
    EXPECT_EQ(docs()->ActiveDocument()->displayName(), QStringLiteral("Untitled3"));
    EXPECT_TRUE(tabs->isMovable());

    // Only the third document has unsaved text, so only its close asks a question.
    editor()->append(QStringLiteral("x"));
    prompts.buttons.enqueue(QMessageBox::Cancel);
    const QPoint middle = tabs->tabRect(2).center();
    // A middle click closes the tab under the mouse. Cancel at the save question keeps all three
    // documents.
    QTest::mouseClick(tabs, Qt::MiddleButton, {}, middle);
    EXPECT_EQ(prompts.messageTexts(), QStringList{QStringLiteral("Save changes to Untitled3?")});
    EXPECT_EQ(docs()->documents().size(), 3u);
    // The first tab has no changes, so a middle click closes it with no question.
    QTest::mouseClick(tabs, Qt::MiddleButton, {}, tabs->tabRect(0).center());
    EXPECT_EQ(docs()->documents().size(), 2u);
    // Untitled2 is now the first tab, and an untitled document's tooltip is its name.
    EXPECT_EQ(tabs->tabToolTip(0), QStringLiteral("Untitled2"));
}
