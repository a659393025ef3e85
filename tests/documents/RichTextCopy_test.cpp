/*
 * Tests RtfWriter, which turns runs of text, each with its own look (foreground, background, bold,
 * italic), into an RTF document: document() adds the font table and the colour table, and the runs
 * follow after the font size. A copy from a highlighted SyntaxEditor is checked too: it puts both
 * plain text and RTF on the clipboard. Output is compared as exact bytes, so any change to
 * escaping or to the order of control words fails these tests.
 */
#include "documents/RtfWriter.h"
#include "documents/SyntaxEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <gtest/gtest.h>

namespace {

// The foreground comes from the caller and the background is always white, so in a body white is
// always the second colour, after the first run's foreground.
RtfLook look(QRgb fore, bool bold = false, bool italic = false) {
    return {QColor(fore), QColor(Qt::white), bold, italic};
}

// The part after the colour table, where the text is.
QByteArray bodyOf(const QByteArray& rtf) {
    // Finds the font-size control "\f0\fs", then the first space after its number, and returns
    // everything after that space. For "...\f0\fs20 \cf1..." the result starts at "\cf1".
    return rtf.mid(rtf.indexOf(' ', rtf.indexOf("\\f0\\fs")) + 1);
}

} // namespace

TEST(RichTextCopy, TextIsEscapedAndLineEndsBecomeParagraphs) {
    const struct {
        QString text;
        QByteArray body;
    } cases[] = {
        {QStringLiteral("a { b: c\\d; }"), "a \\{ b: c\\\\d; \\}"},
        {QStringLiteral("1\r\n2\n3\r4"), "1\\par\n2\\par\n3\\par\n4"},
        {QStringLiteral("\tx"), "\\tab x"},
        {QStringLiteral("é€"), "\\u233?\\u8364?"},
        {QStringLiteral("\U0001F600"), "\\u-10179?\\u-8704?"},
        {QStringLiteral("a\x01"
                        "b"),
         "ab"},
    };
    for (const auto& c : cases) {
        RtfWriter writer;
        writer.append(look(qRgb(0, 0, 0)), c.text);
        const QByteArray rtf = writer.document("Mono", 10);
        EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
        EXPECT_TRUE(rtf.endsWith("}\n"));
        // A body with a single black-on-white run always opens with colour 1 (black) and highlight
        // 2 (white).
        EXPECT_EQ(bodyOf(rtf), "\\cf1\\highlight2 " + c.body + "}\n") << c.text.toStdString();
    }
}

// Colours are numbered in order of first use: navy is 1, white 2 and black 3. A control word is
// written only when the look changes, so the empty run adds nothing. The black run writes
// "\cf3\b0". The italic run writes "\cf1\i" with no "\b0", because bold is already off, and white
// is never repeated. The font size of 11 is written as 22 half-points.
TEST(RichTextCopy, EachColourIsListedOnceAndLooksSwitchPerRun) {
    RtfWriter writer;
    writer.append(look(qRgb(0, 0, 128), true), "p");
    writer.append(look(qRgb(0, 0, 0)), " { ");
    writer.append(look(qRgb(0, 0, 0)), "");
    writer.append(look(qRgb(0, 0, 128), false, true), "x");
    const QByteArray rtf = writer.document("Courier New", 11);
    EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fmodern Courier New;}}"));
    EXPECT_TRUE(rtf.contains("{\\colortbl;\\red0\\green0\\blue128;\\red255\\green255\\blue255;"
                             "\\red0\\green0\\blue0;}"));
    EXPECT_TRUE(rtf.contains("\\f0\\fs22 "));
    EXPECT_EQ(bodyOf(rtf), "\\cf1\\highlight2\\b p\\cf3\\b0  \\{ \\cf1\\i x}\n");
}

TEST(RichTextCopy, CopyingASelectionOffersPlainAndRichText) {
    SyntaxEditor editor;
    editor.setHighlightingFor(QStringLiteral("sheet.css"));
    editor.setDocumentText(QStringLiteral("h1 { color: red; } /* é */"));
    editor.setSelectionStart(0);
    editor.setSelectionLength(26);
    editor.copy();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("h1 { color: red; } /* é */"));
    const QByteArray rtf = data->data(rtfMimeType());
    EXPECT_TRUE(rtf.contains("h1"));
    EXPECT_TRUE(rtf.contains("/* \\u233? */"));
    // Selector, property and comment are highlighted differently, so several colours.
    EXPECT_GE(rtf.count("\\red"), 3);
}
