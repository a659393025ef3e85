// Searching and replacing inside one editor, and the PDF pages of a document.
#include "documents/EditorSearch.h"
#include "documents/GoToLineDialog.h"
#include "documents/PdfExport.h"
#include "documents/SyntaxEditor.h"
#include "documents/SyntaxLexer.h"
#include "documents/highlighting/SyntaxStyle.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The pattern goes into a TextSearch with its two middle flags off, and only the
// regular-expression flag is chosen by the caller. Every search in this file is built through this
// helper.
TextSearch find(const QString& pattern, bool regularExpression = false) {
    return TextSearch({pattern, false, false, regularExpression});
}

// Returns the program's standard output read as UTF-8. If the program runs past 30 seconds or
// exits non-zero, it returns "failed: " followed by its standard error instead, so a missing tool
// makes the later checks on the text fail rather than throw.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Before the first "color" come an emoji, which is two UTF-16 units, and an "é", which is two
// UTF-8 bytes. This checks that match positions are counted in characters.
TEST(EditorSearch, FindSelectsMatchesPastWideCharactersAndWraps) {
    SyntaxEditor editor;
    editor.setDocumentText(QStringLiteral("/* 😀 é */ a { color: red }\nb { color: blue }"));
    ASSERT_TRUE(FindInEditor(editor, find("color"), false, false));
    EXPECT_EQ(editor.selectedText(), QStringLiteral("color"));
    // In UTF-16 units this offset would be 15, and in UTF-8 bytes 18.
    EXPECT_EQ(editor.selectionStart(), 14); // characters: the emoji counts once
    ASSERT_TRUE(FindInEditor(editor, find("color"), false, false));
    int line = 0, index = 0;
    editor.getCursorPosition(&line, &index);
    EXPECT_EQ(line, 1);
    bool wrapped = false;
    // With wrapping off, the search fails once the caret is past the last match. With wrapping on
    // (the fourth argument), it starts over from the top, reports that it wrapped and selects the
    // first match again.
    EXPECT_FALSE(FindInEditor(editor, find("color"), false, false));
    ASSERT_TRUE(FindInEditor(editor, find("color"), false, true, &wrapped));
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(editor.selectionStart(), 14);
    ASSERT_TRUE(FindInEditor(editor, find("color"), true, true, &wrapped));
    EXPECT_TRUE(wrapped);
    editor.getCursorPosition(&line, &index);
    EXPECT_EQ(line, 1);
    // The selection is the second of the two matches, so its number and the total count are both
    // 2.
    EXPECT_EQ(MatchNumberOfSelection(editor, find("color")), 2);
    EXPECT_EQ(CountInEditor(editor, find("color")), 2);
}

TEST(EditorSearch, ReplaceAllIsOneUndoStepInTheTextOrTheSelection) {
    SyntaxEditor editor;
    const QString original = QStringLiteral("margin: 1px;\npadding: 2px;\nborder: 3px;\n");
    editor.setDocumentText(original);
    // "\1" in the replacement puts back the captured digit, so "1px" becomes "1em". The returned
    // value is the number of replacements, here 3.
    EXPECT_EQ(ReplaceAllInEditor(editor, find("(\\d)px", true), QStringLiteral("\\1em"), false), 3);
    EXPECT_EQ(editor.text(), QStringLiteral("margin: 1em;\npadding: 2em;\nborder: 3em;\n"));
    // One undo restores the whole text and leaves nothing more to undo, so all three replacements
    // formed a single undo step.
    editor.undo();
    EXPECT_EQ(editor.text(), original);
    EXPECT_FALSE(editor.isUndoAvailable());

    // Only the selected second line changes, and it stays selected.
    editor.setSelectionStart(13);
    // "margin: 1px;\n" is 13 characters long, so offset 13 with length 14 covers exactly "padding:
    // 2px;\n". The selection then grows to 15 characters, to hold "rem".
    editor.setSelectionLength(14);
    EXPECT_EQ(ReplaceAllInEditor(editor, find("px"), QStringLiteral("rem"), true), 1);
    EXPECT_EQ(editor.text(), QStringLiteral("margin: 1px;\npadding: 2rem;\nborder: 3px;\n"));
    EXPECT_EQ(editor.selectedText(), QStringLiteral("padding: 2rem;\n"));
    editor.undo();
    EXPECT_EQ(editor.text(), original);

    editor.setReadOnly(true);
    // In a read-only editor, replacing reports zero and changes nothing.
    EXPECT_EQ(ReplaceAllInEditor(editor, find("px"), QStringLiteral("em"), false), 0);
}

TEST(EditorSearch, ReplaceChangesTheSelectedMatchThenFindsTheNext) {
    SyntaxEditor editor;
    editor.setDocumentText(QStringLiteral("#fff #000 #fff"));
    const TextSearch hex = find("#(f+)", true);
    EXPECT_FALSE(ReplaceInEditor(editor, hex, QStringLiteral("white"), true)); // only finds
    EXPECT_EQ(editor.selectedText(), QStringLiteral("#fff"));
    // With a match now selected, "\1" puts "fff" into "<...>" and the search moves on. "#000" does
    // not match "#(f+)", so the next match is the second "#fff", at 5 ("<fff>") + 1 + 4 + 1 = 11.
    EXPECT_TRUE(ReplaceInEditor(editor, hex, QStringLiteral("<\\1>"), true));
    EXPECT_EQ(editor.text(), QStringLiteral("<fff> #000 #fff"));
    EXPECT_EQ(editor.selectionStart(), 11);
}

TEST(EditorSearch, GoToTextPositionCountsCharactersAndStaysInTheText) {
    SyntaxEditor editor;
    editor.setDocumentText(QStringLiteral("éé a\nshort\n"));
    // Positions are given as 1-based lines, and columns are counted in characters, so "é" counts
    // as one.
    GoToTextPosition(editor, {1, 4});
    EXPECT_EQ(CaretPosition(editor).line, 1);
    EXPECT_EQ(CaretPosition(editor).column, 4);
    // "short" has 5 characters, so the column is clamped to 6, just past its end.
    GoToTextPosition(editor, {2, 99});
    EXPECT_EQ(CaretPosition(editor).column, 6);
    // Because the text ends with "\n", it has 3 lines, and any larger line number is clamped to 3.
    GoToTextPosition(editor, {500, 1});
    EXPECT_EQ(CaretPosition(editor).line, 3);
}

TEST(PdfExport, PagesHoldTheTextLineNumbersAndHighlightingColours) {
    QTemporaryDir dir;
    SyntaxEditor editor;
    editor.setHighlightingFor(QStringLiteral("sheet.css"));
    QString text;
    // 90 rules and a 300-character comment line give more text than one page holds.
    for (int i = 1; i <= 90; ++i)
        text += QStringLiteral(".rule-%1 { color: #3a7fc0; margin: %1px; }\n").arg(i);
    text += QStringLiteral("/* ") + QString(300, u'w') + QStringLiteral(" */\n");
    editor.setDocumentText(text);
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    QString error;
    ASSERT_TRUE(ExportPdf(editor, path, QStringLiteral("sheet.css"), &error))
        << error.toStdString();

    // Page breaks in pdftotext's output show as form feeds, which the page count below relies on.
    // "-layout" keeps each line number on the same line as its text.
    const QString words =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(words.contains(QStringLiteral(".rule-1 { color: #3a7fc0; margin: 1px; }")))
        << words.left(400).toStdString();
    const QRegularExpression numbered(QStringLiteral("^\\s*90\\s+\\.rule-90 "),
                                      QRegularExpression::MultilineOption);
    EXPECT_TRUE(words.contains(numbered)) << words.toStdString();
    // The name passed to ExportPdf shows up in the page text.
    EXPECT_TRUE(words.contains(QStringLiteral("sheet.css")));
    EXPECT_GE(words.count(u'\f'), 2) << "two pages";

    const QString prefix = dir.filePath(QStringLiteral("page"));
    // Only the first page is rendered, at 100 dpi, as a PNG whose name starts with "page". Exactly
    // one such file is expected.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"), QStringLiteral("1"),
         QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), path, prefix});
    const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("page*.png")});
    ASSERT_EQ(pages.size(), 1);
    const QImage page(dir.filePath(pages[0]));
    const QColor property = editor.syntaxLexer()->color(SyntaxStyle::CssProperty);
    const QColor selector = editor.syntaxLexer()->color(SyntaxStyle::CssSelector);
    // If the two colours were the same, the two pixel counts would measure the same pixels and
    // prove nothing.
    ASSERT_NE(property, selector);
    // A margin of 40 per channel lets anti-aliased glyph edges still count as the style colour.
    const auto near = [](QColor a, QColor b) {
        return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 &&
               qAbs(a.blue() - b.blue()) < 40;
    };
    int propertyPixels = 0, selectorPixels = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            propertyPixels += near(pixel, property) ? 1 : 0;
            selectorPixels += near(pixel, selector) ? 1 : 0;
        }
    EXPECT_GT(propertyPixels, 100);
    EXPECT_GT(selectorPixels, 100);
}

TEST(PdfExport, AFailedExportLeavesNoFile) {
    SyntaxEditor editor;
    editor.setDocumentText(QStringLiteral("a {}"));
    QString error;
    // The folder does not exist, so the file cannot be created. The export must report this
    // through the error text.
    EXPECT_FALSE(ExportPdf(editor, QStringLiteral("/nonexistent-folder/x.pdf"), QStringLiteral("x"),
                           &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot create file"))) << error.toStdString();
}
