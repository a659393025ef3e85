/*
 * Checks SyntaxEditor's load and save round trip, encoding choice, character-based offsets,
 * read-only guard, line-end detection, reset on reload, layout cache sizing, gutter width and
 * caret reporting. Most tests write bytes into a temporary directory, load them through
 * loadFromFile and then inspect either the bytes saved back or state read through SendScintilla.
 * roundTrip is the shared path for the file tests: it writes, loads, saves to a second file and
 * returns what was saved, so any change the editor makes to the bytes shows up as an inequality.
 */
#include "documents/SyntaxEditor.h"

#include "TestSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns the bytes saveToFile wrote after loadFromFile read the given bytes. When either step
// fails it returns text starting with "error: " instead, so the failure shows in the EXPECT_EQ
// output rather than as empty bytes. The optional latin1 out-parameter receives isLatin1() as it
// stands after loading.
QByteArray roundTrip(const QByteArray& bytes, bool* latin1 = nullptr) {
    // Both files live in a directory that QTemporaryDir removes when it goes out of scope, so each
    // call starts from nothing.
    QTemporaryDir dir;
    const QString in = dir.filePath("in.txt"), out = dir.filePath("out.txt");
    QFile file(in);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    SyntaxEditor editor;
    QString error;
    if (!editor.loadFromFile(in, &error) || !editor.saveToFile(out, &error))
        return "error: " + error.toUtf8();
    if (latin1)
        *latin1 = editor.isLatin1();
    QFile result(out);
    result.open(QIODevice::ReadOnly);
    return result.readAll();
}

} // namespace

TEST(SyntaxEditor, UnchangedDocumentsSaveBackByteForByte) {
    // Each case holds something a careless load and save could alter: empty input, CRLF, LF, mixed
    // line ends, a leading byte-order mark, valid UTF-8, bytes that are not UTF-8, and an embedded
    // NUL.
    const QByteArray cases[] = {
        "",
        "p { color: red; }",
        "a {}\r\nb {}\r\n",
        "a {}\nb {}\n",
        "a {}\r\nb {}\nc {}\rd {}",
        "\xEF\xBB\xBF"
        "body { font-family: \"Grüße\"; }\n",
        "content: \"\xC3\xA9t\xC3\xA9\";",
        "content: \"\xE9t\xE9\"; /* Latin-1 */\r\n",
        QByteArray("nul\0inside", 10),
    };
    // The bytes are printed on failure so the failing case can be identified.
    for (const QByteArray& bytes : cases)
        EXPECT_EQ(roundTrip(bytes), bytes) << bytes.toStdString();
}

TEST(SyntaxEditor, EncodingIsUtf8OnlyWhenValid) {
    // The first input is valid UTF-8, so isLatin1 stays false. The last two are rejected as UTF-8,
    // so the editor falls back to Latin-1.
    bool latin1 = false;
    roundTrip("caf\xC3\xA9", &latin1);
    EXPECT_FALSE(latin1);
    roundTrip("caf\xE9", &latin1);
    EXPECT_TRUE(latin1);
    roundTrip("\xED\xA0\x80", &latin1); // an encoded surrogate is not UTF-8
    EXPECT_TRUE(latin1);
}

TEST(SyntaxEditor, OffsetsCountCharactersInUtf8Text) {
    SyntaxEditor editor;
    // The two non-ASCII characters before the space take more than three bytes in UTF-8, yet
    // character offset 3 must still land on 'a'. The setters and getters therefore have to convert
    // between characters and the component's byte positions in both directions.
    editor.setDocumentText(QStringLiteral("é€ a {}"));
    editor.setSelectionStart(3);
    EXPECT_EQ(editor.selectionStart(), 3);
    editor.setSelectionLength(3);
    EXPECT_EQ(editor.selectionLength(), 3);
    EXPECT_EQ(editor.selectedText(), QStringLiteral("a {"));
    editor.replaceSelection(QStringLiteral("ü"));
    EXPECT_EQ(editor.text(), QStringLiteral("é€ ü}"));
    // Replacing the three characters "a {" with one character leaves the caret right after it: 3 +
    // 1 = 4.
    EXPECT_EQ(editor.selectionStart(), 4);
    EXPECT_TRUE(editor.isModified());
}

TEST(SyntaxEditor, ReadOnlyRefusesChanges) {
    SyntaxEditor editor;
    editor.setDocumentText(QStringLiteral("abc"));
    editor.setReadOnly(true);
    // Both the replace path and the delete path are tried. isModified must stay false, so the
    // guard has to act before any change is recorded.
    editor.replaceSelection(QStringLiteral("x"));
    editor.deleteSelectionOrNext();
    EXPECT_EQ(editor.text(), QStringLiteral("abc"));
    EXPECT_FALSE(editor.isModified());
}

TEST(SyntaxEditor, NewLinesFollowTheFilesLineEnds) {
    QTemporaryDir dir;
    const QString path = dir.filePath("crlf.css");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("a {}\r\n");
    file.close();
    SyntaxEditor editor;
    ASSERT_TRUE(editor.loadFromFile(path, nullptr));
    // A file whose only line end is CRLF sets eolMode to Windows, so lines typed later get the
    // same ending.
    EXPECT_EQ(editor.eolMode(), QsciScintilla::EolWindows);
}

TEST(SyntaxEditor, LoadingAnotherFileShowsItFromTheStart) {
    QTemporaryDir dir;
    const QString path = dir.filePath("long.css");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // 500 rules are taller than the 400x300 view, so jumping to the end really scrolls and
    // firstVisibleLine becomes positive.
    for (int i = 0; i < 500; ++i)
        file.write(QByteArray("p.rule") + QByteArray::number(i) + " { margin: 0; }\n");
    file.close();
    SyntaxEditor editor;
    editor.resize(400, 300);
    ASSERT_TRUE(editor.loadFromFile(path, nullptr));
    editor.SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    ASSERT_GT(editor.firstVisibleLine(), 0);

    // Reloading the same path must scroll back to the top, put the caret at 0, and leave no
    // modification and no undo history.
    ASSERT_TRUE(editor.loadFromFile(path, nullptr));
    EXPECT_EQ(editor.firstVisibleLine(), 0);
    EXPECT_EQ(editor.selectionStart(), 0);
    EXPECT_FALSE(editor.isModified());
    EXPECT_FALSE(editor.isUndoAvailable());
}

TEST(SyntaxEditor, OnlyDocumentsWithVeryLongLinesGetTheLargeLayoutCache) {
    // Both kinds of case hold 120,000 characters. The first is 20000 × 6 on one line; the others
    // are 100 × 6 × 200 spread over 200 lines. Only the single long line must raise
    // SCI_GETPOSITIONCACHE above 1024, whichever line end the short lines use.
    const QString word = QStringLiteral("a{b:c}"); // 6 characters
    const struct {
        QString separator;
        int wordsPerLine;
        int lines;
        bool large;
    } cases[] = {
        {"\n", 20000, 1, true}, // one 120 KB line: a minified style sheet
        // 120 KB in short lines, whichever line end they use
        {"\n", 100, 200, false},
        {"\r\n", 100, 200, false},
        {"\r", 100, 200, false},
    };
    for (const auto& c : cases) {
        QString text;
        for (int line = 0; line < c.lines; ++line)
            text += word.repeated(c.wordsPerLine) + c.separator;
        SyntaxEditor editor;
        editor.setDocumentText(text);
        EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETPOSITIONCACHE) > 1024, c.large)
            << c.wordsPerLine << " words per line";
    }
}

TEST(SyntaxEditor, TheGutterWidensForLineNumbersThatWouldNotFit) {
    SyntaxEditor editor;
    // Twenty lines fit in the standard width of 34.
    editor.setDocumentText(QStringLiteral("p {}\n").repeated(20));
    EXPECT_EQ(editor.marginWidth(0), 34);

    // 1,200,000 repeats of a line ending in a newline give 1,200,001 lines, hence the seven-digit
    // "1200001" measured below. Margin 0 must grow past that width, while gutterWidth keeps
    // reporting 34.
    editor.setDocumentText(QStringLiteral("p {}\n").repeated(1200000));
    EXPECT_EQ(editor.gutterWidth(), 34); // what the toggle sees stays the standard width
    const int sevenDigits = static_cast<int>(editor.SendScintilla(
        QsciScintillaBase::SCI_TEXTWIDTH, QsciScintillaBase::STYLE_LINENUMBER, "1200001"));
    EXPECT_GT(editor.marginWidth(0), sevenDigits);

    // Setting 0 hides the margin. Setting 34 again reapplies the widened size, and a one-line text
    // brings the margin back to 34.
    editor.setGutterWidth(0);
    EXPECT_EQ(editor.marginWidth(0), 0);
    editor.setGutterWidth(34);
    EXPECT_GT(editor.marginWidth(0), sevenDigits);
    editor.setDocumentText(QStringLiteral("p {}"));
    EXPECT_EQ(editor.marginWidth(0), 34);
}

// The caret's column and the character counts come from the bytes, not from the editing
// component: they must still agree with what the component itself would answer.
TEST(SyntaxEditor, CaretColumnsAndCharacterCountsAgreeWithTheComponent) {
    // longLine is 120,000 bytes, so the last case places the caret at 120,000 + 3 + 120,000 =
    // 240,003, the very end of a line with a tab and a multi-byte character in the middle.
    const QByteArray longLine = QByteArray("a{b:c}").repeated(20000);
    const struct {
        QByteArray text;
        long caret;
    } cases[] = {
        {"p { color: red; }", 9},
        {"\tp\t{ x }", 4},
        {"a\tb\t\tc", 6},
        {"Gr\xC3\xBC\xC3\x9F\x65\t\xE2\x82\xAC x", 12},
        {"x \xF0\x9F\x98\x80\ty", 8},
        {"a {}\n\t\xC3\xA9\tz", 10},
        {longLine + "\t\xC3\xA9" + longLine, 2 * 120000 + 3},
    };
    for (const auto& c : cases) {
        SyntaxEditor editor;
        // The raw message puts the bytes in without a QString conversion.
        editor.SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, c.text.constData());
        // These stay -1 unless cursorPositionChanged is emitted.
        int line = -1, column = -1;
        QObject::connect(&editor, &QsciScintilla::cursorPositionChanged,
                         [&](int l, int col) { line = l, column = col; });
        editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(c.caret));
        editor.grab(); // the component reports the caret's move as it paints
        const long lineStart = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                                    static_cast<unsigned long>(line));
        EXPECT_EQ(column, editor.SendScintilla(QsciScintillaBase::SCI_GETCOLUMN,
                                               static_cast<unsigned long>(c.caret)))
            << c.text.left(40).constData();
        EXPECT_EQ(line, editor.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                             static_cast<unsigned long>(c.caret)));
        // Character counts are compared from both the document start and the start of the caret's
        // line.
        for (const long from : {0L, lineStart})
            EXPECT_EQ(editor.charactersBetween(from, c.caret),
                      editor.SendScintilla(QsciScintillaBase::SCI_COUNTCHARACTERS,
                                           static_cast<unsigned long>(from), c.caret))
                << c.text.left(40).constData();
    }
}
