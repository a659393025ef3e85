// The everyday editing commands driven through the main window, as a person uses them.
#include "MainWindowFixture.h"

#include "app/CommandTable.h"
#include "documents/FindBar.h"
#include "documents/FindInFilesDialog.h"
#include "documents/GoToLineDialog.h"
#include "documents/StatusPanes.h"
#include "platform/DialogRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace Command;

namespace {

// Runs `answer` on the next dialog instead of waiting for a person.
class DialogScript {
public:
    // The previous runner is kept when the answer is installed and put back by the destructor.
    // Leaving the scope therefore ends the script, even when a failed ASSERT returns early from
    // the test.
    explicit DialogScript(std::function<int(QDialog&)> answer)
        : m_previous(setDialogRunner(std::move(answer))) {}
    ~DialogScript() { setDialogRunner(m_previous); }

private:
    std::function<int(QDialog&)> m_previous;
};

// Looks the menu up by object name and returns the captions of its non-separator actions, "&"
// mnemonics included.
QStringList menuCaptions(QMenuBar* bar, const QString& name) {
    QStringList captions;
    for (QAction* a : bar->findChild<QMenu*>(name)->actions())
        if (!a->isSeparator())
            captions << a->text();
    return captions;
}

} // namespace

class EverydayEditingTest : public MainWindowTest {
protected:
    FindBar* bar() const { return window->findBar(); }
    template <typename T> T* barChild(const char* name) const {
        return bar()->findChild<T*>(QString::fromLatin1(name));
    }
};

TEST_F(EverydayEditingTest, RegularExpressionReplaceAllOverThreeDocumentsUndoesPerDocument) {
    const QStringList texts = {
        QStringLiteral("a { color: #f00; }\n"),
        QStringLiteral("b { color: #0f0; }\nc { color: #00f; }\n"),
        QStringLiteral("d { margin: 0; }\n"),
    };
    // Three documents are opened. The third, which holds no colour, stays active.
    for (const QString& text : texts)
        newStyleSheet()->tsmEdit()->setDocumentText(text);
    // Ctrl+H opens the find bar with its replace field showing.
    QTest::keyClick(editor(), Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(bar()->isVisible());
    ASSERT_TRUE(barChild<QLineEdit>("edtReplace")->isVisible());
    barChild<QCheckBox>("chkRegularExpression")->setChecked(true);
    barChild<QLineEdit>("edtFind")->setText(QStringLiteral("color: (#[0-9a-f]{3})"));
    // "\1" refers back to the captured hex value, so only the property name changes.
    barChild<QLineEdit>("edtReplace")->setText(QStringLiteral("background: \\1"));
    barChild<QComboBox>("cboReplaceScope")->setCurrentIndex(int(FindBar::Scope::AllDocuments));
    QTest::mouseClick(barChild<QPushButton>("btnReplaceAll"), Qt::LeftButton);

    const auto& documents = docs()->documents();
    EXPECT_EQ(documents[0]->tsmEdit()->text(), QStringLiteral("a { background: #f00; }\n"));
    EXPECT_EQ(documents[1]->tsmEdit()->text(),
              QStringLiteral("b { background: #0f0; }\nc { background: #00f; }\n"));
    EXPECT_EQ(documents[2]->tsmEdit()->text(), texts[2]);
    // Two colours in the second document plus one in the first make 3 replacements, in 2 of the 3
    // documents.
    EXPECT_EQ(bar()->message(), QStringLiteral("Replaced 3 in 2 of 3 documents"));

    // One Undo in each document takes its whole replacement back, and only its own.
    EXPECT_FALSE(action(EditUndo)->isEnabled()); // nothing changed in the active third
    // Undo acts on the active document. After switching to the second tab, one Undo reverts both
    // of its replacements and leaves no further undo history there.
    docs()->pcMain()->setCurrentIndex(1);
    action(EditUndo)->trigger();
    EXPECT_EQ(documents[1]->tsmEdit()->text(), texts[1]);
    EXPECT_FALSE(documents[1]->tsmEdit()->isUndoAvailable());
    EXPECT_EQ(documents[0]->tsmEdit()->text(), QStringLiteral("a { background: #f00; }\n"));
    docs()->pcMain()->setCurrentIndex(0);
    action(EditUndo)->trigger();
    EXPECT_EQ(documents[0]->tsmEdit()->text(), texts[0]);
}

TEST_F(EverydayEditingTest, GoToLineTakesLineAndColumnAndTheStatusBarSaysWhere) {
    QString text;
    for (int i = 1; i <= 200; ++i)
        text += QStringLiteral("  .item-%1 { margin: 0; }\n").arg(i);
    docs()->OpenDocument(scratchFile(QStringLiteral("long.css"), text.toUtf8()), true);
    QString offered;
    // The script records what the dialog offered, then answers with "line:column".
    DialogScript script([&](QDialog& dialog) {
        auto& goTo = dynamic_cast<GoToLineDialog&>(dialog);
        offered = goTo.positionEdit()->text();
        goTo.positionEdit()->setText(QStringLiteral("120:5"));
        return int(QDialog::Accepted);
    });
    QTest::keyClick(editor(), Qt::Key_G, Qt::ControlModifier);
    // The dialog offers the current caret, 1:1, in the same line:column form.
    EXPECT_EQ(offered, QStringLiteral("1:1"));
    EXPECT_EQ(CaretPosition(*editor()).line, 120);
    EXPECT_EQ(CaretPosition(*editor()).column, 5);
    EXPECT_TRUE(editor()->hasFocus());
    StatusPanes* panes = window->statusPanes();
    EXPECT_EQ(panes->caretPane()->text(), QStringLiteral("Ln 120, Col 5"));
    EXPECT_EQ(panes->encodingPane()->text(), QStringLiteral("UTF-8"));
    EXPECT_EQ(panes->lineEndPane()->text(), QStringLiteral("LF"));
    EXPECT_EQ(panes->selectionPane()->text(), QStringLiteral("Sel 0"));
    // Two Shift+Right presses select 2 characters and move the caret column from 5 to 7.
    QTest::keyClick(editor(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(editor(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(panes->selectionPane()->text(), QStringLiteral("Sel 2"));
    EXPECT_EQ(panes->caretPane()->text(), QStringLiteral("Ln 120, Col 7"));
    // The two panes of the design stay first.
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("sbMainPanel0")));
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("sbMainPanel1")));
}

TEST_F(EverydayEditingTest, StatusPanesOfferReopeningAndConvertingLineEnds) {
    docs()->OpenDocument(scratchFile(QStringLiteral("w.css"), "a {}\r\nb {}\r\n"), true);
    StatusPanes* panes = window->statusPanes();
    // The file's CR LF line ends are reported, and the pane's menu offers the two conversion
    // commands.
    EXPECT_EQ(panes->lineEndPane()->text(), QStringLiteral("CR LF"));
    QMenu* lineEnds = panes->lineEndPane()->menu();
    ASSERT_TRUE(lineEnds);
    EXPECT_EQ(lineEnds->actions(),
              QList<QAction*>({action(EditLineEndsLf), action(EditLineEndsCrLf)}));
    lineEnds->actions().first()->trigger();
    EXPECT_EQ(editor()->text(), QStringLiteral("a {}\nb {}\n"));
    // The pane is refreshed by hand before it is read again after the conversion.
    panes->refresh();
    EXPECT_EQ(panes->lineEndPane()->text(), QStringLiteral("LF"));
    EXPECT_EQ(panes->encodingPane()->menu()->actions(),
              QList<QAction*>({action(FileReopenUtf8), action(FileReopenLatin1)}));
    // The accessible name spells out what the pane shows, "Encoding: " plus its text.
    EXPECT_EQ(panes->encodingPane()->accessibleName(), QStringLiteral("Encoding: UTF-8"));
}

// A large file comes in slices, so its encoding and line ends are told once all of it is in.
TEST_F(EverydayEditingTest, StatusPanesDescribeALargeFileOnceItIsIn) {
    QByteArray bytes;
    // 3 << 20 is 3,145,728 bytes of CR LF rules, enough for the document to load in slices.
    while (bytes.size() < (3 << 20))
        bytes += ".rule { color: red; }\r\n";
    // A lone 0xE9 byte is not valid UTF-8, so the encoding comes out as Latin-1. Placed at the
    // very end, it only counts once the last slice is in.
    bytes += "/* caf\xE9 */\r\n";
    TfrmCSSEdit* document =
        docs()->OpenDocument(scratchFile(QStringLiteral("large.css"), bytes), true);
    // The document is still loading right after the open, and the wait allows up to a minute.
    ASSERT_TRUE(document && document->isLoading());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !document->isLoading(); }, 60000));
    StatusPanes* panes = window->statusPanes();
    EXPECT_EQ(panes->lineEndPane()->text(), QStringLiteral("CR LF"));
    EXPECT_EQ(panes->encodingPane()->text(), QStringLiteral("Latin-1"));
}

TEST_F(EverydayEditingTest, FindBarFindsAsYouTypeCountsAndStepsWithF3) {
    newStyleSheet()->tsmEdit()->setDocumentText(
        QStringLiteral("h1 { color: red; }\nh2 { color: red; }\nh3 { Color: red; }\n"));
    QTest::keyClick(editor(), Qt::Key_F, Qt::ControlModifier);
    auto* field = barChild<QLineEdit>("edtFind");
    ASSERT_TRUE(field->hasFocus());
    EXPECT_FALSE(barChild<QLineEdit>("edtReplace")->isVisible());
    QTest::keyClicks(field, QStringLiteral("color"));
    QTRY_COMPARE(bar()->message(), QStringLiteral("1 of 3"));
    EXPECT_EQ(editor()->selectionStart(), 5);
    // Return steps to the next match, as does F3.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(bar()->message(), QStringLiteral("2 of 3"));
    QTest::keyClick(field, Qt::Key_F3);
    EXPECT_EQ(bar()->message(), QStringLiteral("3 of 3"));
    QTest::keyClick(field, Qt::Key_F3);
    // Stepping past the last match wraps to the first and says so.
    EXPECT_EQ(bar()->message(), QStringLiteral("1 of 3 (wrapped around)"));
    // Shift+F3 steps backwards from match 1 to match 3, again reported as wrapped.
    QTest::keyClick(field, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(bar()->message(), QStringLiteral("3 of 3 (wrapped around)"));
    barChild<QCheckBox>("chkMatchCase")->setChecked(true);
    // With case matched, "Color" no longer counts, leaving 2 matches.
    QTRY_COMPARE(bar()->message(), QStringLiteral("1 of 2"));
    barChild<QCheckBox>("chkRegularExpression")->setChecked(true);
    // An unbalanced "(" is not a valid regular expression, and searching reports it instead of
    // matching.
    field->setText(QStringLiteral("(col"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(bar()->message().startsWith(QStringLiteral("Invalid expression")));
    // Escape hides the bar and gives focus back to the editor.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_TRUE(editor()->hasFocus());
}

TEST_F(EverydayEditingTest, TabKeysSwitchAndCloseThroughTheCloseQuestion) {
    newStyleSheet();
    newStyleSheet();
    newStyleSheet();
    const auto active = [this] { return docs()->ActiveDocument()->displayName(); };
    // Starting from Untitled3, the last tab, Ctrl+Tab wraps to Untitled1. Ctrl+Shift+Tab arrives
    // as Key_Backtab and goes back to Untitled3. Ctrl+PageUp and Ctrl+PageDown step one tab each
    // way.
    QTest::keyClick(editor(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(active(), QStringLiteral("Untitled1"));
    QTest::keyClick(editor(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(active(), QStringLiteral("Untitled3"));
    QTest::keyClick(editor(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(active(), QStringLiteral("Untitled2"));
    QTest::keyClick(editor(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(active(), QStringLiteral("Untitled3"));
    EXPECT_TRUE(editor()->hasFocus());

    editor()->append(QStringLiteral("x"));
    EXPECT_TRUE(window->isWindowModified());
    // Cancel at "Save changes?" keeps all three documents. No at the next close (Ctrl+F4) closes
    // without saving. The unmodified Untitled2 is then closed with Ctrl+W.
    prompts.buttons.enqueue(QMessageBox::Cancel);
    QTest::keyClick(editor(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(prompts.messageTexts(), QStringList{QStringLiteral("Save changes to Untitled3?")});
    EXPECT_EQ(docs()->documents().size(), 3u);
    prompts.buttons.enqueue(QMessageBox::No);
    QTest::keyClick(editor(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(docs()->documents().size(), 2u);
    QTest::keyClick(editor(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(docs()->documents().size(), 1u);
}

TEST_F(EverydayEditingTest, FindInFilesListsLinesAndOpensThemAtTheLine) {
    ASSERT_TRUE(QDir(scratch.path()).mkdir(QStringLiteral("site")));
    scratchFile(QStringLiteral("site/a.css"), "body {\n  color: #333;\n}\n");
    scratchFile(QStringLiteral("site/b.html"), "<p>no colour here</p>\n");
    // The document's file name is compared in native separators.
    const QString a = QDir::toNativeSeparators(scratch.filePath(QStringLiteral("site/a.css")));
    action(EditFindInFiles)->trigger();
    auto* dialog = window->findChild<FindInFilesDialog*>();
    ASSERT_TRUE(dialog && dialog->isVisible());
    dialog->setFolder(scratch.filePath(QStringLiteral("site")));
    dialog->setPattern(QStringLiteral("#333"));
    // search() runs synchronously and returns the match count. b.html holds no "#333".
    ASSERT_EQ(dialog->search(), 1);
    const QTreeWidgetItem* row = dialog->results()->topLevelItem(0);
    EXPECT_EQ(row->text(0), QStringLiteral("a.css"));
    // Columns are file name, line number (2), and the line's text with its leading spaces trimmed.
    EXPECT_EQ(row->text(1), QStringLiteral("2"));
    EXPECT_EQ(row->text(2), QStringLiteral("color: #333;"));
    dialog->openResult(0);
    ASSERT_TRUE(docs()->ActiveDocument());
    EXPECT_EQ(docs()->ActiveDocument()->fileName(), a);
    EXPECT_EQ(CaretPosition(*editor()).line, 2);
    // "  color: " is 9 characters, so the match starts at column 10.
    EXPECT_EQ(CaretPosition(*editor()).column, 10);
    // A second opening goes to the open document instead of opening it again.
    dialog->openResult(0);
    EXPECT_EQ(docs()->documents().size(), 1u);
}

TEST_F(EverydayEditingTest, NewCommandsSitInTheMenusWithIconsAndNames) {
    const QStringList edit = menuCaptions(window->menuBar(), QStringLiteral("mnuEdit"));
    // Captions are compared with their "&" mnemonics.
    for (const char* caption : {"&Find...", "Find &Next", "Find Pre&vious", "R&eplace...",
                                "Find in Fi&les...", "&Go to Line..."})
        EXPECT_TRUE(edit.contains(QString::fromLatin1(caption))) << caption;
    const QStringList file = menuCaptions(window->menuBar(), QStringLiteral("mnuFile"));
    EXPECT_TRUE(file.contains(QStringLiteral("Print Pre&view...")));
    EXPECT_TRUE(file.contains(QStringLiteral("Export as P&DF...")));
    // Every command in the command table has an icon on its action.
    for (const CommandInfo& info : commandTable())
        EXPECT_FALSE(action(info.code)->icon().isNull()) << info.name;
    EXPECT_EQ(action(EditFind)->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    // Close answers to two shortcuts, Ctrl+W first.
    EXPECT_EQ(action(FileClose)->shortcuts(),
              QList<QKeySequence>({QKeySequence(QStringLiteral("Ctrl+W")),
                                   QKeySequence(QStringLiteral("Ctrl+F4"))}));
    // Every focusable find bar widget except labels must carry an accessible name.
    for (QWidget* w : bar()->findChildren<QWidget*>()) {
        if (w->focusPolicy() != Qt::NoFocus && !qobject_cast<QLabel*>(w)) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
    }
}

TEST_F(EverydayEditingTest, PrintPreviewRunsAsADialogAndExportWritesAPdf) {
    newStyleSheet();
    QString title;
    {
        // The inner scope restores the normal runner before the export. The preview only has its
        // title read and is then rejected.
        DialogScript script([&](QDialog& dialog) {
            title = dialog.windowTitle();
            return int(QDialog::Rejected);
        });
        action(FilePrintPreview)->trigger();
    }
    EXPECT_EQ(title, QStringLiteral("Print Preview - Untitled1"));
    const QString pdf = scratch.filePath(QStringLiteral("out.pdf"));
    // The file dialog is answered with this path. Its suggested name is the document's name with
    // ".pdf".
    prompts.files.enqueue(pdf);
    action(FileExportPdf)->trigger();
    ASSERT_EQ(prompts.records.size(), 1);
    EXPECT_EQ(prompts.records[0].file.title, QStringLiteral("Export as PDF"));
    EXPECT_EQ(prompts.records[0].file.fileName, QStringLiteral("Untitled1.pdf"));
    // PDF files begin with the "%PDF" header, which shows a real PDF was written.
    EXPECT_TRUE(fileBytes(pdf).startsWith("%PDF"));
}
