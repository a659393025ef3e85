#include "DocumentAreaFixture.h"

#include "colourtool/core/TColor.h"
#include "documents/ColourMarks.h"
#include "documents/assist/CssAssistant.h"
#include "documents/highlighting/SyntaxStyle.h"

#include <QApplication>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>

namespace {

// A style sheet of at least `bytes`, its rules `separator`-ended: "\n" or "\r\n" for
// ordinary files, "" for a minified one on a single line.
QByteArray styleSheet(qsizetype bytes, const QByteArray& separator) {
    QByteArray sheet;
    sheet.reserve(bytes + 200);
    for (int i = 0; sheet.size() < bytes; ++i)
        sheet +=
            ".rule-" + QByteArray::number(i) + " > a:hover{color:#3a7fc0;margin:0 4px}" + separator;
    return sheet;
}

// Three megabytes: more than is read at once, so it comes in slices.
constexpr qsizetype kLarge = 3 << 20;

class LargeDocumentsTest : public DocumentAreaTest {
protected:
    bool loaded(TfrmCSSEdit* document) const {
        return QTest::qWaitFor([&] { return !document->isLoading(); }, 60000);
    }
    QPushButton* cancelButton() const {
        return host->findChild<QPushButton*>(QStringLiteral("btnCancelLoading"));
    }
};

} // namespace

// Each file keeps its own bytes: the byte order mark, its line ends, and Latin-1 text
// whose one non-UTF-8 byte only comes in the last slice.
TEST_F(LargeDocumentsTest, ALargeFileComesInFromTheEventLoopAndSavesByteForByte) {
    const QList<QByteArray> files{
        "\xEF\xBB\xBF" + styleSheet(kLarge, "\r\n") + "/* caf\xC3\xA9 */",
        styleSheet(kLarge, "\n") + "/* caf\xE9 */\n",
        styleSheet(kLarge, "\r"),
    };
    for (const QByteArray& bytes : files) {
        const QString path = scratchFile(QStringLiteral("large.css"), bytes);
        QSignalSpy used(docs(), &DocumentManager::fileUsed);
        TfrmCSSEdit* document = docs()->OpenDocument(path, true);
        ASSERT_TRUE(document);
        // The document is there at once, read-only, with its progress and a way out.
        EXPECT_TRUE(document->isLoading());
        EXPECT_TRUE(document->tsmEdit()->isReadOnly());
        EXPECT_EQ(docs()->pcMain()->count(), 1);
        ASSERT_TRUE(cancelButton());
        EXPECT_TRUE(host->findChild<QProgressBar*>(QStringLiteral("pbLoading")));
        // Half a file never overwrites the whole one.
        EXPECT_FALSE(docs()->SaveDocument(document));
        ASSERT_TRUE(loaded(document));
        EXPECT_EQ(used.size(), 1);
        EXPECT_FALSE(document->tsmEdit()->isReadOnly());
        EXPECT_FALSE(document->tsmEdit()->isModified());
        QTRY_VERIFY(!cancelButton());

        ASSERT_TRUE(docs()->SaveDocument(document));
        EXPECT_TRUE(fileBytes(path) == bytes);
        docs()->closeDocument(document);
    }
    EXPECT_TRUE(prompts.messageTexts().isEmpty());
}

TEST_F(LargeDocumentsTest, CancelLeavesNoDocumentBehind) {
    const QString path = scratchFile(QStringLiteral("large.css"), styleSheet(kLarge, "\n"));
    const auto cancelWith = [&](const std::function<void(TfrmCSSEdit*)>& cancel) {
        QSignalSpy used(docs(), &DocumentManager::fileUsed);
        const QPointer<TfrmCSSEdit> document = docs()->OpenDocument(path, true);
        ASSERT_TRUE(document);
        const QPointer<SyntaxEditor> editor = document->tsmEdit();
        cancel(document);
        EXPECT_TRUE(docs()->documents().empty());
        EXPECT_EQ(docs()->pcMain()->count(), 0);
        EXPECT_FALSE(docs()->HasActiveDocument());
        // The document, its editor and the text in it are freed, not just hidden.
        QTRY_VERIFY(!document && !editor);
        EXPECT_TRUE(used.isEmpty());
    };
    cancelWith([&](TfrmCSSEdit*) { QTest::mouseClick(cancelButton(), Qt::LeftButton); });
    cancelWith([&](TfrmCSSEdit* document) {
        // The focus meant for the editor waits on Cancel, in the document's panel.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && document->pnlEdit()->isAncestorOf(focus));
        QTest::keyClick(focus, Qt::Key_Escape);
    });
    // Closing a document that is still coming in asks nothing: there is nothing to save.
    cancelWith([&](TfrmCSSEdit* document) { EXPECT_TRUE(docs()->closeDocument(document)); });
    EXPECT_TRUE(prompts.messageTexts().isEmpty());
    EXPECT_EQ(fileBytes(path).size(), styleSheet(kLarge, "\n").size());
}

// While a file comes in its editor is out of sight, and nothing styles its text: the
// lexer's state at a line end, once kept for one line, would be kept for every line that
// follows, megabytes for a large file. The colours are marked once the text shows.
TEST_F(LargeDocumentsTest, NothingIsStyledWhileAFileComesInAndItsColoursShowAfter) {
    const QByteArray bytes = styleSheet(kLarge, "\n");
    TfrmCSSEdit* document =
        docs()->OpenDocument(scratchFile(QStringLiteral("large.css"), bytes), true);
    ASSERT_TRUE(document);
    SyntaxEditor* editor = document->tsmEdit();
    bool styledWhileLoading = false;
    QObject::connect(editor, &QsciScintillaBase::SCN_STYLENEEDED,
                     [&] { styledWhileLoading = styledWhileLoading || document->isLoading(); });
    // Asked to mark what is in view at every turn of the event loop while the file comes in.
    QTimer marking;
    QObject::connect(&marking, &QTimer::timeout, [&] { document->colourMarks()->refresh(); });
    marking.start(1);
    ASSERT_TRUE(loaded(document));
    marking.stop();
    EXPECT_FALSE(styledWhileLoading);
    // Once shown, the lines in view keep states, not every line of the file.
    EXPECT_LT(editor->SendScintilla(QsciScintillaBase::SCI_GETMAXLINESTATE),
              editor->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT) / 100);
    const int colour = int(bytes.indexOf("#3a7fc0"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return document->colourMarks()->markAt(colour + 1) == RgbToColor(0x3a, 0x7f, 0xc0); },
        5000));
}

// Checking waits for the whole text: a sheet whose one fault is in its last slice gets
// exactly that mark, never the faults of a sheet cut off half-way.
TEST_F(LargeDocumentsTest, ALargeSheetIsCheckedOnceAllOfItIsIn) {
    const QByteArray bytes = styleSheet(kLarge, "\n") + ".last { colr: red; }\n";
    TfrmCSSEdit* document =
        docs()->OpenDocument(scratchFile(QStringLiteral("large.css"), bytes), true);
    ASSERT_TRUE(document);
    CssAssistant* checker = document->cssAssistant();
    bool checkedWhileLoading = false;
    QObject::connect(checker, &CssAssistant::analysed,
                     [&] { checkedWhileLoading = checkedWhileLoading || document->isLoading(); });
    QSignalSpy checked(checker, &CssAssistant::analysed);
    ASSERT_TRUE(loaded(document));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !checked.isEmpty(); }, 20000));
    EXPECT_FALSE(checkedWhileLoading);
    ASSERT_EQ(checker->analysis().problems.size(), 1u);
    EXPECT_EQ(checker->analysis().problems[0].start, bytes.indexOf("colr"));
}

// A minified style sheet is one line of megabytes: it opens highlighted, and text typed in
// its middle lands there with every other byte as it was.
TEST_F(LargeDocumentsTest, MinifiedSheetOpensHighlightedAndKeepsItsBytesWhenTyped) {
    const QByteArray bytes = styleSheet(2 << 20, "");
    const QString path = scratchFile(QStringLiteral("site.min.css"), bytes);
    TfrmCSSEdit* document = docs()->OpenDocument(path, true);
    ASSERT_TRUE(document);
    ASSERT_TRUE(loaded(document));
    SyntaxEditor* sheet = document->tsmEdit();
    EXPECT_EQ(sheet->lines(), 1);
    const auto styleAt = [&](qsizetype position) {
        return static_cast<int>(sheet->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT,
                                                     static_cast<unsigned long>(position)));
    };
    sheet->grab(); // as it is first shown
    EXPECT_EQ(styleAt(bytes.indexOf("color")), SyntaxStyle::CssProperty);

    // In the middle of a property name, so the highlighting has something to redo.
    const qsizetype middle = bytes.indexOf("color", bytes.size() / 2) + 2;
    sheet->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(middle));
    const QByteArray typed = "/*twenty characters*/";
    QTest::keyClicks(sheet, QString::fromLatin1(typed.left(20)));
    sheet->grab();
    EXPECT_EQ(styleAt(middle - 2), SyntaxStyle::CssProperty);
    EXPECT_EQ(styleAt(middle + 5), SyntaxStyle::CssComment);

    ASSERT_TRUE(docs()->SaveDocument(document));
    QByteArray expected = bytes;
    expected.insert(middle, typed.left(20));
    EXPECT_TRUE(fileBytes(path) == expected);
}
