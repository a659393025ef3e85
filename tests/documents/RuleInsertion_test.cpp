#include "MainWindowFixture.h"

#include "app/CommandTable.h"
#include "documents/RuleInsertion.h"
#include "documents/TfrmCSSNewItem.h"
#include "platform/DialogRunner.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Command;

namespace {

// Answers the name dialog: types `name` and presses `button`, recording what it showed.
class NameDialogAnswer {
public:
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
    ~NameDialogAnswer() { setDialogRunner(m_previous); }

    int shown = 0;
    QString caption, prompt, note, okText, cancelText;
    bool okIsDefault = false;

private:
    std::function<int(QDialog&)> m_previous;
};

} // namespace

class RuleInsertionTest : public MainWindowTest {
protected:
    // A document holding `text` with `length` characters selected from `start`.
    void documentWith(const QString& text, int start, int length = 0) {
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

TEST_F(RuleInsertionTest, NewClassAndNewIdWriteAnEmptyRuleAndLeaveTheCaretAfterTheBrace) {
    struct Case {
        int code;
        int start, length;
        QString name;
        QString expected;
        int caret;
    };
    const QString base = QStringLiteral("0123456789abcdefghij");
    const Case cases[] = {
        {TagsNewClass, 10, 0, "note", "0123456789.note { }abcdefghij", 17},
        {TagsNewID, 4, 5, "main", "0123#main { }9abcdefghij", 11},
        {TagsNewClass, 0, 0, "", ". { }0123456789abcdefghij", 3},
        {TagsNewID, 20, 0, " two words ", "0123456789abcdefghij# two words  { }", 34},
        // One character outside the basic plane moves the caret by one.
        {TagsNewClass, 2, 0, QString::fromUtf8("\xF0\x9F\x98\x80x"),
         QString::fromUtf8("01.\xF0\x9F\x98\x80x { }23456789abcdefghij"), 7},
    };
    for (const Case& c : cases) {
        documentWith(base, c.start, c.length);
        NameDialogAnswer answer(c.name, "btnOk");
        EXPECT_TRUE(RunInsertionCommand(*window, c.code));
        EXPECT_EQ(answer.shown, 1);
        EXPECT_EQ(editor()->text(), c.expected) << c.name.toStdString();
        expectCaret(c.caret);
        EXPECT_TRUE(editor()->isModified());
    }
}

TEST_F(RuleInsertionTest, NameDialogShowsTheTextsOfEachCommand) {
    documentWith("x", 0);
    {
        NameDialogAnswer answer("a", "btnCancel");
        RunInsertionCommand(*window, TagsNewClass);
        EXPECT_EQ(answer.caption, QStringLiteral("Insert New Class"));
        EXPECT_EQ(answer.prompt, QStringLiteral("Please enter a unique name for your new CLASS.\n"
                                                "(i.e. headline, note, footnote, etc...)"));
        EXPECT_EQ(answer.note,
                  QStringLiteral("NOTE: You can use a class as many times as you wish thoughout "
                                 "your document. Please refer to the Help file for Rules and Tags "
                                 "you will need after your Style Sheet is complete."));
        EXPECT_EQ(answer.okText, QStringLiteral("Cool"));
        EXPECT_EQ(answer.cancelText, QStringLiteral("No Way!"));
        EXPECT_TRUE(answer.okIsDefault);
    }
    NameDialogAnswer answer("a", "btnCancel");
    RunInsertionCommand(*window, TagsNewID);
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
        RunInsertionCommand(*window, TagsNewClass);
        EXPECT_EQ(answer.shown, 1);
    }
    const auto previous = setDialogRunner([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("txtNew")->setText("main");
        dialog.show();
        dialog.close();
        return dialog.result();
    });
    RunInsertionCommand(*window, TagsNewID);
    setDialogRunner(previous);
    EXPECT_EQ(editor()->text(), QStringLiteral("p { }"));
    EXPECT_FALSE(editor()->isModified());
    EXPECT_EQ(editor()->selectionStart(), 2);
    EXPECT_EQ(editor()->selectionLength(), 1);
}

TEST_F(RuleInsertionTest, LinkRelReplacesTheSelectionWithTheTagOnOneLine) {
    documentWith("<head>XX</head>", 6, 2);
    EXPECT_TRUE(RunInsertionCommand(*window, TagsLinkRel));
    const QString tag =
        QStringLiteral("<LINK REL=\"stylesheet\" TYPE=\"text/css\" HREF=\"\" TITLE=\"\">");
    EXPECT_EQ(editor()->text(), "<head>" + tag + "</head>");
    expectCaret(6 + tag.size());
}

TEST_F(RuleInsertionTest, OtherCodesAndNoDocumentDoNothing) {
    NameDialogAnswer answer("x", "btnOk");
    EXPECT_FALSE(RunInsertionCommand(*window, TagsFont));
    EXPECT_FALSE(RunInsertionCommand(*window, MiscOpenFile));
    for (int code : {TagsNewClass, TagsNewID, TagsLinkRel})
        EXPECT_TRUE(RunInsertionCommand(*window, code));
    EXPECT_EQ(answer.shown, 0);
    EXPECT_TRUE(docs()->documents().empty());
}

TEST_F(RuleInsertionTest, TagPickerFillsQuietlyAndInsertsOnlyOnAChangeOfEntry) {
    documentWith("p", 0);
    LoadTagPicker(*window, tagFile("h1\r\nbody\r\ndiv.note p\r\n"));
    QComboBox* picker = window->tagPicker();
    ASSERT_EQ(picker->count(), 3);
    EXPECT_EQ(picker->currentText(), QStringLiteral("h1"));
    EXPECT_EQ(picker->itemText(2), QStringLiteral("div.note p"));
    EXPECT_FALSE(window->LoadingTags);
    EXPECT_EQ(editor()->text(), QStringLiteral("p"));

    picker->setCurrentIndex(1);
    EXPECT_EQ(editor()->text(), QStringLiteral("body { }p"));
    expectCaret(6);

    // The entry already shown inserts nothing; a refill connects nothing twice.
    picker->setCurrentIndex(1);
    EXPECT_EQ(editor()->text(), QStringLiteral("body { }p"));
    LoadTagPicker(*window, tagFile("em\nstrong\n"));
    EXPECT_EQ(editor()->text(), QStringLiteral("body { }p"));
    editor()->setSelectionStart(0);
    editor()->setSelectionLength(4);
    picker->setCurrentIndex(1);
    EXPECT_EQ(editor()->text(), QStringLiteral("strong { } { }p"));
    expectCaret(8);
}

TEST_F(RuleInsertionTest, MissingTagFileLeavesThePickerEmpty) {
    LoadTagPicker(*window, tagFile("h1\n"));
    LoadTagPicker(*window, scratch.filePath("none.dat"));
    EXPECT_EQ(window->tagPicker()->count(), 0);
    EXPECT_TRUE(prompts.records.isEmpty());
    EXPECT_FALSE(window->LoadingTags);
}

TEST_F(RuleInsertionTest, TheShippedTagListFillsThePicker) {
    LoadTagPicker(*window);
    EXPECT_GT(window->tagPicker()->count(), 10);
    for (int i = 0; i < window->tagPicker()->count(); ++i)
        EXPECT_FALSE(window->tagPicker()->itemText(i).contains(u'\r')) << i;
}

TEST(ReadTextFileLines, SplitsAtEveryKindOfLineEndAndDecodesLikeTheEditor) {
    QTemporaryDir folder;
    const std::pair<QByteArray, QStringList> cases[] = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"", {}},
        {"\n", {""}},
        {"a\n\n\r\nb", {"a", "", "", "b"}},
        {"caf\xC3\xA9", {QString::fromUtf8("caf\xC3\xA9")}},
        {"caf\xE9\n", {QString::fromLatin1("caf\xE9")}},
        {"\xEF\xBB\xBFh1", {"h1"}},
    };
    for (const auto& [bytes, lines] : cases) {
        QFile file(folder.filePath("lines.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        QStringList read{"left over"};
        QString error;
        EXPECT_TRUE(ReadTextFileLines(file.fileName(), &read, &error));
        EXPECT_EQ(read, lines) << bytes.toStdString();
    }
    QStringList read;
    QString error;
    EXPECT_FALSE(ReadTextFileLines(folder.filePath("gone.txt"), &read, &error));
    EXPECT_TRUE(error.contains("gone.txt")) << error.toStdString();
    EXPECT_FALSE(ReadTextFileLines(folder.path(), &read, &error));
}
