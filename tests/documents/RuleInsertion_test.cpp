/*
 * Tests the commands that insert a new class rule, a new ID rule or a LINK REL tag into the active
 * document, and the TagPicker combo box, all through the DocumentAreaTest fixture. No name dialog
 * is ever run for real: NameDialogAnswer swaps in a dialog runner that records the dialog's texts,
 * types a name and clicks one button, then puts the previous runner back when it is destroyed.
 * Each test first opens a fresh style sheet with a chosen selection, and then checks the text, the
 * caret and the modified flag that the command leaves behind.
 */
#include "DocumentAreaFixture.h"

#include "documents/RuleInsertion.h"
#include "documents/TagPicker.h"
#include "documents/TfrmCSSNewItem.h"
#include "platform/DialogRunner.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// Answers the name dialog: types `name` and presses `button`, recording what it showed.
class NameDialogAnswer {
public:
    // The texts are read before the name is typed, so they show the dialog as it first appears.
    // Returning dialog.result() after the click gives the command the accepted or rejected code it
    // would get from a real run.
    NameDialogAnswer(const QString& name, const char* button) {
        m_previous = setDialogRunner([this, name, button](QDialog& dialog) {
            ++shown;
            caption = dialog.windowTitle();
            prompt = dialog.findChild<QLabel*>("lblPrompt")->text();
            note = dialog.findChild<QLabel*>("lblNote")->text();
            okText = dialog.findChild<QPushButton*>("btnOk")->text();
            cancelText = dialog.findChild<QPushButton*>("btnCancel")->text();
            okIsDefault = dialog.findChild<QPushButton*>("btnOk")->isDefault();
            dialog.findChild<QLineEdit*>("txtNew")->setText(name);
            QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
            return dialog.result();
        });
    }
    // Putting the previous runner back keeps one test's answers from reaching dialogs in the tests
    // that follow.
    ~NameDialogAnswer() { setDialogRunner(m_previous); }

    int shown = 0;
    QString caption, prompt, note, okText, cancelText;
    bool okIsDefault = false;

private:
    std::function<int(QDialog&)> m_previous;
};

} // namespace

class RuleInsertionTest : public DocumentAreaTest {
protected:
    void newClass() { InsertNewClass(*documents, host.get()); }
    void newId() { InsertNewID(*documents, host.get()); }

    // A document holding `text` with `length` characters selected from `start`.
    void documentWith(const QString& text, int start, int length = 0) {
        // newStyleSheet opens a new document, and editor() then refers to that document's editor,
        // so the text and selection are set on it.
        newStyleSheet();
        editor()->setDocumentText(text);
        editor()->setSelectionStart(start);
        editor()->setSelectionLength(length);
    }
    void expectCaret(int offset) {
        EXPECT_EQ(editor()->selectionStart(), offset);
        EXPECT_EQ(editor()->selectionLength(), 0);
    }
    QString tagFile(const QByteArray& bytes) { return scratchFile("csstags.dat", bytes); }
};

// The selection is replaced by a "." or "#" rule with the name as typed, spaces included, and the
// caret lands just after "{". For example, "main" over the 5 characters from 4 gives "#main { }"
// at offset 4, with "{" at 10, so the caret is at 11. An empty name still inserts ". { }".
TEST_F(RuleInsertionTest, NewClassAndNewIdWriteAnEmptyRuleAndLeaveTheCaretAfterTheBrace) {
    struct Case {
        bool id; // New ID, else New Class
        int start, length;
        QString name;
        QString expected;
        int caret;
    };
    const QString base = QStringLiteral("0123456789abcdefghij");
    const Case cases[] = {
        {false, 10, 0, "note", "0123456789.note { }abcdefghij", 17},
        {true, 4, 5, "main", "0123#main { }9abcdefghij", 11},
        {false, 0, 0, "", ". { }0123456789abcdefghij", 3},
        {true, 20, 0, " two words ", "0123456789abcdefghij# two words  { }", 34},
        // One character outside the basic plane moves the caret by one.
        {false, 2, 0, QString::fromUtf8("\xF0\x9F\x98\x80x"),
         QString::fromUtf8("01.\xF0\x9F\x98\x80x { }23456789abcdefghij"), 7},
    };
    for (const Case& c : cases) {
        documentWith(base, c.start, c.length);
        NameDialogAnswer answer(c.name, "btnOk");
        c.id ? newId() : newClass();
        EXPECT_EQ(answer.shown, 1);
        EXPECT_EQ(editor()->text(), c.expected) << c.name.toStdString();
        // In the emoji case, "." sits at 2, the emoji at 3 and "x" at 4, so "{" is at 6 and the
        // caret at 7. The emoji counts as one character, not two UTF-16 units.
        expectCaret(c.caret);
        EXPECT_TRUE(editor()->isModified());
    }
}

TEST_F(RuleInsertionTest, NameDialogShowsTheTextsOfEachCommand) {
    documentWith("x", 0);
    {
        NameDialogAnswer answer("a", "btnCancel");
        newClass();
        EXPECT_EQ(answer.caption, QStringLiteral("Insert New Class"));
        EXPECT_EQ(answer.prompt, QStringLiteral("Please enter a unique name for your new CLASS.\n"
                                                "(i.e. headline, note, footnote, etc...)"));
        EXPECT_EQ(answer.note,
                  QStringLiteral("NOTE: You can use a class as many times as you wish thoughout "
                                 "your document. Please refer to the Help file for Rules and Tags "
                                 "you will need after your Style Sheet is complete."));
        EXPECT_EQ(answer.okText, QStringLiteral("Cool"));
        EXPECT_EQ(answer.cancelText, QStringLiteral("No Way!"));
        // The OK button is the default, so pressing Enter in the name field accepts the name.
        EXPECT_TRUE(answer.okIsDefault);
    }
    NameDialogAnswer answer("a", "btnCancel");
    newId();
    EXPECT_EQ(answer.caption, QStringLiteral("Insert New ID"));
    EXPECT_EQ(answer.prompt, QStringLiteral("Please enter a unique name for your new ID.\n"
                                            "(i.e. myID1, myID2, myID3, etc...)"));
    EXPECT_EQ(answer.note, QStringLiteral("NOTE: You can ONLY use an ID once in your document per "
                                          "rule. Please refer to the Help file for Rules and Tags "
                                          "you will need after your Style Sheet is complete."));
}

TEST_F(RuleInsertionTest, CancelOrTheCloseBoxLeavesTheDocumentAlone) {
    documentWith("p { }", 2, 1);
    {
        NameDialogAnswer answer("note", "btnCancel");
        newClass();
        EXPECT_EQ(answer.shown, 1);
    }
    // This runner types a name but never clicks a button; it only shows the dialog and closes it.
    // Qt's QDialog treats that close as a rejection, so the command must leave the text, the
    // selection and the modified flag as they were.
    const auto previous = setDialogRunner([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("txtNew")->setText("main");
        dialog.show();
        dialog.close();
        return dialog.result();
    });
    newId();
    setDialogRunner(previous);
    EXPECT_EQ(editor()->text(), QStringLiteral("p { }"));
    EXPECT_FALSE(editor()->isModified());
    EXPECT_EQ(editor()->selectionStart(), 2);
    EXPECT_EQ(editor()->selectionLength(), 1);
}

TEST_F(RuleInsertionTest, LinkRelReplacesTheSelectionWithTheTagOnOneLine) {
    // The selected "XX" at offset 6 is replaced by the tag on one line, and the caret ends up just
    // past the tag's closing ">".
    documentWith("<head>XX</head>", 6, 2);
    InsertLinkRelTag(*documents);
    const QString tag =
        QStringLiteral("<LINK REL=\"stylesheet\" TYPE=\"text/css\" HREF=\"\" TITLE=\"\">");
    EXPECT_EQ(editor()->text(), "<head>" + tag + "</head>");
    expectCaret(6 + tag.size());
}

TEST_F(RuleInsertionTest, NoDocumentDoesNothing) {
    // With no document open, none of the three commands shows the dialog or creates a document.
    NameDialogAnswer answer("x", "btnOk");
    newClass();
    newId();
    InsertLinkRelTag(*documents);
    EXPECT_EQ(answer.shown, 0);
    EXPECT_TRUE(docs()->documents().empty());
}

TEST_F(RuleInsertionTest, TagPickerFillsQuietlyAndInsertsOnlyOnAChangeOfEntry) {
    QComboBox combo;
    TagPicker tags(&combo, *documents, host.get());
    QSignalSpy inserted(&tags, &TagPicker::ruleInserted);
    documentWith("p", 0);
    // The file's CRLF line ends are stripped from the entries. Filling the combo moves it to its
    // first entry, yet no rule is inserted and no signal is sent.
    tags.LoadTagPicker(tagFile("h1\r\nbody\r\ndiv.note p\r\n"));
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentText(), QStringLiteral("h1"));
    EXPECT_EQ(combo.itemText(2), QStringLiteral("div.note p"));
    EXPECT_FALSE(tags.LoadingTags());
    EXPECT_EQ(editor()->text(), QStringLiteral("p"));
    EXPECT_EQ(inserted.count(), 0);

    combo.setCurrentIndex(1);
    // The rule is inserted at the caret (offset 0), and the caret stops right after "{": "body"
    // takes 0 to 3, the space 4 and "{" 5, so the caret is at 6.
    EXPECT_EQ(editor()->text(), QStringLiteral("body { }p"));
    expectCaret(6);
    EXPECT_EQ(inserted.count(), 1); // the main window's menus follow

    // The entry already shown inserts nothing; a refill inserts nothing either.
    combo.setCurrentIndex(1);
    EXPECT_EQ(editor()->text(), QStringLiteral("body { }p"));
    tags.LoadTagPicker(tagFile("em\nstrong\n"));
    EXPECT_EQ(editor()->text(), QStringLiteral("body { }p"));
    // After the refill the combo shows entry 0 ("em"), so choosing 1 ("strong") is a change of
    // entry. It replaces the selected "body" and puts the caret at 8, after "strong {".
    editor()->setSelectionStart(0);
    editor()->setSelectionLength(4);
    combo.setCurrentIndex(1);
    EXPECT_EQ(editor()->text(), QStringLiteral("strong { } { }p"));
    expectCaret(8);
}

TEST_F(RuleInsertionTest, MissingTagFileLeavesThePickerEmpty) {
    QComboBox combo;
    TagPicker tags(&combo, *documents, host.get());
    // Loading a file that does not exist clears the entries left by the earlier load. It records
    // no prompt and does not stay in the loading state.
    tags.LoadTagPicker(tagFile("h1\n"));
    tags.LoadTagPicker(scratch.filePath("none.dat"));
    EXPECT_EQ(combo.count(), 0);
    EXPECT_TRUE(prompts.records.isEmpty());
    EXPECT_FALSE(tags.LoadingTags());
}

TEST_F(RuleInsertionTest, TheShippedTagListFillsThePicker) {
    QComboBox combo;
    TagPicker tags(&combo, *documents, host.get());
    tags.LoadTagPicker();
    // The bundled list needs no file path. Checking for "\r" makes sure CRLF line ends are not
    // left in any entry.
    EXPECT_GT(combo.count(), 10);
    for (int i = 0; i < combo.count(); ++i)
        EXPECT_FALSE(combo.itemText(i).contains(u'\r')) << i;
}
