/*
 * Drives the CSS assistant through a real editor in the document area fixture. Keys are typed as a
 * user would, and the tests then wait for the completion list, the problems pane or the analysed
 * signal. open() runs analyseNow so each test starts from a finished check instead of waiting for
 * the pause after an edit. The tests cover completion while typing and after choosing a word,
 * names from other open pages, completion inside a page's style blocks, problem marks and listing,
 * checking of large sheets and the size beyond which nothing is checked.
 */
#include "DocumentAreaFixture.h"

#include "documents/assist/CssAssistant.h"
#include "documents/assist/CssProblemsPane.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

namespace {

// Types `text` as key presses with their characters, as a keyboard would.
void typeText(QWidget* widget, const QString& text) {
    // Each character becomes one key click. The key code is its upper-case code point, as Qt
    // numbers letter keys, and the event text is the character itself.
    for (const QChar c : text) {
        // A newline is sent as Return with "\r" as its text, so handlers that react to the Return
        // key and handlers that react to typed text both run.
        const int key = c == u'\n' ? int(Qt::Key_Return) : int(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(key),
                            c == u'\n' ? QStringLiteral("\r") : QString(c), Qt::NoModifier);
    }
}

class CssAssistTest : public DocumentAreaTest {
protected:
    // Opens `text` as a document named `name` and waits for its first check.
    TfrmCSSEdit* open(const QString& name, const QByteArray& text) {
        // The fixture's scratchFile writes `text` to disk first, so the document is opened from a
        // real file.
        TfrmCSSEdit* document = docs()->OpenDocument(scratchFile(name, text), true);
        assistant(document)->analyseNow();
        return document;
    }
    static CssAssistant* assistant(TfrmCSSEdit* document) { return document->cssAssistant(); }
    // Puts the caret at the "|" of the document's text, which goes.
    void caretAtMark() {
        // Scintilla positions are byte offsets into UTF-8, so the mark is looked up in the UTF-8
        // bytes. Selecting that one byte and replacing it with nothing deletes the "|" and leaves
        // the caret where it stood.
        const long mark = editor()->text().toUtf8().indexOf('|');
        editor()->SendScintilla(QsciScintillaBase::SCI_SETSEL, mark, mark + 1);
        editor()->SendScintilla(QsciScintillaBase::SCI_REPLACESEL, "");
    }
    QStringList typeAndList(TfrmCSSEdit* document, const char* keys) {
        typeText(editor(), QString::fromLatin1(keys));
        // If the completion list does not open within two seconds the result is empty, so the
        // caller's checks fail on missing words instead of hanging.
        if (!QTest::qWaitFor([this] { return editor()->isListActive(); }, 2000))
            return {};
        return assistant(document)->shownCompletions();
    }
};

} // namespace

TEST_F(CssAssistTest, TypingOffersPropertiesThenTheirValues) {
    TfrmCSSEdit* sheet = open("site.css", "a {\n    |\n}\n");
    caretAtMark();
    const QStringList properties = typeAndList(sheet, "col");
    EXPECT_TRUE(properties.contains("color"));
    EXPECT_TRUE(properties.contains("column-count"));
    editor()->cancelList();

    // Three backspaces remove the typed "col" and leave the caret on the indented line again, so
    // the property can be typed by hand next.
    QTest::keyClick(editor(), Qt::Key_Backspace);
    QTest::keyClick(editor(), Qt::Key_Backspace);
    QTest::keyClick(editor(), Qt::Key_Backspace);
    // Typing the colon after a property name is enough to open that property's value list.
    const QStringList values = typeAndList(sheet, "display:");
    EXPECT_TRUE(values.contains("grid"));
    EXPECT_TRUE(values.contains("flex"));

    // Enter takes the chosen word while the list is open...
    typeText(editor(), QStringLiteral("gr"));
    // Typing "gr" after the colon reopens the list, narrowed to values starting with "gr".
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor()->isListActive(); }, 2000));
    // Return accepts "grid" in place of "gr" and adds no newline; the "\n" that follows is the one
    // already in the text.
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_TRUE(editor()->text().contains(QStringLiteral("display:grid\n")));
    // ...and makes a new line once it is closed.
    QTest::keyClick(editor(), Qt::Key_Semicolon);
    EXPECT_FALSE(editor()->isListActive());
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_TRUE(editor()->text().contains(QStringLiteral("display:grid;\n")));
}

// Choosing a property writes it with ": " after it and opens the list of its values straight away,
// with no further typing.
TEST_F(CssAssistTest, ChoosingAPropertyWritesItsColonAndOpensItsValues) {
    TfrmCSSEdit* sheet = open("site.css", "p {\n    |\n}\n");
    caretAtMark();
    typeAndList(sheet, "text-al");
    // Return accepts the single match "text-align" from the list opened by "text-al".
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_TRUE(editor()->text().contains(QStringLiteral("text-align: \n")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor()->isListActive(); }, 2000));
    EXPECT_TRUE(assistant(sheet)->shownCompletions().contains("center"));
}

// The classes and id come from index.html, a different open document. The class list is exact and
// alphabetical, and the id does not appear among the classes.
TEST_F(CssAssistTest, OffersTheClassesAndIdsOfOpenPages) {
    open("index.html", "<body><div class=\"hero-banner wide\" id=\"masthead\"></div></body>");
    TfrmCSSEdit* sheet = open("site.css", "|\n");
    caretAtMark();
    EXPECT_EQ(typeAndList(sheet, "."), QStringList({"hero-banner", "wide"}));
    editor()->cancelList();
    // Finishing ".wide {}" and a newline puts the caret at the start of a fresh line, so "#" opens
    // the id list.
    typeText(editor(), QStringLiteral("wide {}\n"));
    EXPECT_EQ(typeAndList(sheet, "#"), QStringList("masthead"));
}

TEST_F(CssAssistTest, CompletesInsideTheStyleBlocksOfAPageOnly) {
    // The caret starts in the paragraph text, so typing "o" makes "colo" outside any style block.
    TfrmCSSEdit* page = open("page.html", "<p>col|</p>\n<style>\nh1 { }\n</style>\n");
    caretAtMark();
    typeText(editor(), QStringLiteral("o"));
    // Processing events lets any queued completion request run before the list is checked, so a
    // list that opens late would still be caught.
    QCoreApplication::processEvents();
    EXPECT_FALSE(editor()->isListActive());
    // Two past "{ " lands inside the h1 rule's braces, where property completion applies.
    const long inside = editor()->text().toUtf8().indexOf("{ ") + 2;
    editor()->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, inside);
    EXPECT_TRUE(typeAndList(page, "marg").contains("margin-top"));
}

// The sheet holds four problems, one of each kind, listed in document order: a misspelt property
// with a suggestion, a property repeated in one rule, an h1 block that never closes, and a hex
// colour with non-hex digits. Opening the sheet shows the pane because problems exist.
TEST_F(CssAssistTest, MarksAndListsTheProblemsOfASheet) {
    const QByteArray text = "body {\n  colr: red;\n  margin: 0;\n  margin: 4px;\n}\n"
                            "h1 {\n  color: #ggg;\n";
    TfrmCSSEdit* sheet = open("broken.css", text);
    CssProblemsPane* pane = sheet->problemsPane();
    ASSERT_TRUE(pane->isVisible());
    QAbstractItemModel* model = pane->problemList()->model();
    // Column 1 of the model holds the message and column 0 holds the position.
    ASSERT_EQ(model->rowCount(), 4);
    const QStringList expected = {"Unknown property \"colr\"; did you mean \"color\"?",
                                  "Duplicate property \"margin\" in this rule",
                                  "Missing \"}\": this block is never closed",
                                  "Invalid colour value \"#ggg\""};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(model->index(row, 1).data().toString(), expected[row]);
    EXPECT_EQ(model->index(0, 0).data().toString(), "2:3");
    EXPECT_EQ(model->index(0, 0).data(Qt::AccessibleTextRole).toString(),
              "Error on line 2: " + expected[0]);
    EXPECT_FALSE(pane->problemList()->accessibleName().isEmpty());

    // Squiggles under each problem's text, none elsewhere.
    const auto marked = [this](long position) {
        // Any nonzero value from indicators 8 through 31 at the position counts as a mark.
        for (int indicator = 8; indicator < 32; ++indicator)
            if (editor()->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, indicator,
                                        position))
                return true;
        return false;
    };
    EXPECT_TRUE(marked(text.indexOf("colr")));
    // Checking an offset two bytes into "#ggg" shows that the whole value is marked, not only its
    // first character.
    EXPECT_TRUE(marked(text.indexOf("#ggg") + 2));
    EXPECT_FALSE(marked(text.indexOf("red")));

    // Activating a row selects its text in the editor.
    pane->problemList()->setCurrentIndex(model->index(3, 1));
    emit pane->problemList()->activated(model->index(3, 1));
    EXPECT_EQ(editor()->selectedText(), "#ggg");

    // Mending the sheet empties the list and hides the pane after the pause.
    editor()->setText("body { color: red; }\n");
    // setText starts the delayed check. The spy exists before the pause ends, so it catches the
    // analysed signal for the new text.
    QSignalSpy checked(assistant(sheet), &CssAssistant::analysed);
    ASSERT_TRUE(checked.wait(5000));
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_FALSE(pane->isVisible());
}

// The sheet is built to at least twice BackgroundBytes from valid rules, and then one misspelt
// property is added at the very end.
TEST_F(CssAssistTest, ChecksALargeSheetAwayFromTheWindow) {
    QByteArray text;
    while (text.size() < CssAssistant::BackgroundBytes * 2)
        text += ".item { color: #3a7fc0; margin: 0 auto; }\n";
    text += ".last { colr: red; }\n";
    TfrmCSSEdit* sheet = docs()->OpenDocument(scratchFile("large.css", text), true);
    CssAssistant* checker = assistant(sheet);
    QSignalSpy checked(checker, &CssAssistant::analysed);
    // analysing() turning true while the event loop runs shows the check is still in progress
    // after OpenDocument has returned.
    ASSERT_TRUE(QTest::qWaitFor([&] { return checker->analysing(); }, 2000));
    ASSERT_TRUE(checked.wait(10000));
    // Only the final "colr" is reported, and its start matches its offset in the text, so offsets
    // hold across the whole large sheet.
    ASSERT_EQ(checker->analysis().problems.size(), 1u);
    EXPECT_EQ(checker->analysis().problems[0].start, text.indexOf("colr"));
}

// A document over the limit is left out, says so, and is checked again once it is back
// under the limit.
TEST_F(CssAssistTest, LeavesOutADocumentTooLargeToCheckAndSaysSo) {
    // This test needs a document already open with a finished check, so the later calls replace
    // its text.
    TfrmCSSEdit* sheet = open("site.css", "a {}\n");
    CssAssistant* checker = assistant(sheet);
    const QByteArray rule = ".item { colr: red; }\n";
    QByteArray text;
    // The loop stops once the text passes MaxCheckedBytes, overshooting by at most one rule, so
    // the reserve covers its final size.
    text.reserve(CssAssistant::MaxCheckedBytes + rule.size());
    while (text.size() <= CssAssistant::MaxCheckedBytes)
        text += rule;
    // SCI_SETTEXT hands the bytes straight to Scintilla with no QString conversion of the large
    // text.
    editor()->SendScintilla(QsciScintillaBase::SCI_SETTEXT, text.constData());
    // The local copy is dropped once the editor holds the text.
    text.clear();
    checker->analyseNow();
    CssProblemsPane* pane = sheet->problemsPane();
    EXPECT_TRUE(checker->tooLarge());
    EXPECT_TRUE(checker->analysis().problems.empty());
    EXPECT_TRUE(pane->isVisible());
    // Over the limit, the pane stays visible to say the text was "not checked", and the problem
    // list is hidden because there is nothing in it to show.
    EXPECT_TRUE(pane->findChild<QLabel*>("lblProblems")->text().contains("not checked"));
    EXPECT_FALSE(pane->problemList()->isVisible());

    // Back to one rule: the next check runs again and finds its single misspelt property.
    editor()->SendScintilla(QsciScintillaBase::SCI_SETTEXT, rule.constData());
    checker->analyseNow();
    EXPECT_FALSE(checker->tooLarge());
    EXPECT_EQ(checker->analysis().problems.size(), 1u);
    EXPECT_TRUE(pane->problemList()->isVisible());
}
