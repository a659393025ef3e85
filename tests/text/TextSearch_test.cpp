/*
 * Exercises the search layer: TextSearch with plain or regex patterns and case and whole-word
 * options, counting, finding in both directions with optional wrap, capture replacement and
 * whole-selection matching. It also covers UTF-16 to UTF-8 offset conversion, line-end style
 * detection, parsing of "line" or "line:column" positions, and SearchFiles walking a temporary
 * folder tree. The helpers build searches from the four-field option list and splice a replaceAll
 * result back into its text.
 */
#include "text/FileSearch.h"
#include "text/LineEndStyle.h"
#include "text/TextPosition.h"
#include "text/TextSearch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The options are, in order, pattern, match case, whole word and regex; plain searches never use
// regex.
TextSearch plain(const QString& pattern, bool matchCase = false, bool wholeWord = false) {
    return TextSearch({pattern, matchCase, wholeWord, false});
}

// Regex searches here are always case-sensitive and never whole-word.
TextSearch regex(const QString& pattern) {
    return TextSearch({pattern, true, false, true});
}

// replaceAll returns only the rewritten span, from the first match's start to the last match's
// end. The helper rebuilds the full text around it: for "a red, b red; c" the span runs from 2 to
// 12, giving "a " + "blue, b blue" + "; c". With no match, the span fields are ignored and the
// text is returned unchanged.
QString replaceAll(const TextSearch& search, const QString& text, const QString& with) {
    const TextSearch::Replaced r = search.replaceAll(text, with);
    return r.count == 0 ? text : text.left(r.firstStart) + r.text + text.mid(r.lastEnd);
}

} // namespace

// "colour" never contains "color", so the case-insensitive count is 3: "Color", the one in
// ".color-box", and the last word. Matching case drops "Color", which leaves 2.
TEST(TextSearch, OptionsDecideWhatMatches) {
    const QString text = QStringLiteral("Color colour .color-box color");
    EXPECT_EQ(plain("color").count(text), 3);
    EXPECT_EQ(plain("color", true).count(text), 2);
    // Whole word: "-" ends a word, so ".color-box" still holds the word.
    EXPECT_EQ(plain("color", false, true).count(text), 3);
    EXPECT_EQ(plain("colo", false, true).count(text), 0);
    // Punctuation in plain text is literal, and whole word works beside it.
    EXPECT_EQ(plain(".color", false, true).count(text), 1);
    EXPECT_EQ(plain("a.b").count(QStringLiteral("axb a.b")), 1);
    // An empty pattern is invalid, and an invalid search has an error text and counts nothing.
    EXPECT_FALSE(plain("").isValid());
    const TextSearch broken = regex("(unclosed");
    EXPECT_FALSE(broken.isValid());
    EXPECT_FALSE(broken.errorString().isEmpty());
    EXPECT_EQ(broken.count(text), 0);
}

TEST(TextSearch, ForwardAndBackwardWrapAroundTheEnds) {
    const QString text = QStringLiteral("ab ab ab");
    const TextSearch search = plain("ab");
    // findForward takes the text, a start offset and whether to wrap, and returns an optional
    // match. From 1 the next match starts at 3; from 7 nothing is left unless it wraps back to 0.
    EXPECT_EQ(search.findForward(text, 1, false)->start, 3);
    EXPECT_FALSE(search.findForward(text, 7, false));
    EXPECT_EQ(search.findForward(text, 7, true)->start, 0);
    // Backward, a match counts only if it ends at or before the offset. From 6 the match at 6
    // (ending at 8) is skipped and the one at 3 is found; from 1 even the match at 0 ends too
    // late, so only wrapping reaches the last one at 6.
    EXPECT_EQ(search.findBackward(text, 6, false)->start, 3);
    EXPECT_FALSE(search.findBackward(text, 1, false));
    EXPECT_EQ(search.findBackward(text, 1, true)->start, 6);
    // Far from the caret: the backward window grows until it finds the match.
    const QString far = QStringLiteral("ab") + QString(100000, u'x');
    // The caret is 100002 units past the only match, so the search must widen its window
    // repeatedly.
    EXPECT_EQ(search.findBackward(far, far.size(), false)->start, 0);
}

TEST(TextSearch, ReplacementFillsInCaptures) {
    const struct {
        const char* pattern;
        const char* text;
        const char* replacement;
        const char* expected;
    } rows[] = {
        {"(\\w+): (\\w+);", "color: red; margin: auto;", "\\2 is \\1;",
         "red is color; auto is margin;"},
        {"#([0-9a-f]{3})\\b", "a{color:#abc}", "#\\1\\1", "a{color:#abcabc}"},
        {"x", "axb", "[\\0]", "a[x]b"},
        {"x", "axb", "\\\\n\\n\\t", "a\\n\n\tb"},
        {"x", "axb", "\\q", "a\\qb"}, // an unknown escape stays as written
        {"(a)", "a", "\\12", "a2"},   // only one group: \1 then "2"
        {"(a)", "a", "\\5", ""},      // a missing group gives nothing
    };
    // The failure message names both the pattern and the replacement. The fourth row's replacement
    // is an escaped backslash, "n", then the \n and \t escapes, which gives a backslash, "n", a
    // newline and a tab.
    for (const auto& row : rows) {
        const TextSearch search = regex(QString::fromUtf8(row.pattern));
        const QString expected = QString::fromUtf8(row.expected);
        EXPECT_EQ(
            replaceAll(search, QString::fromUtf8(row.text), QString::fromUtf8(row.replacement)),
            expected)
            << row.pattern << " / " << row.replacement;
    }
    // Plain text replacements are taken as written.
    EXPECT_EQ(replaceAll(plain("a"), "banana", "\\1"), QStringLiteral("b\\1n\\1n\\1"));
}

// The span from 2 to 12 covers "red, b red", and only that span is rewritten.
TEST(TextSearch, ReplaceAllReportsTheSpanItChanged) {
    const TextSearch::Replaced r =
        plain("red").replaceAll(QStringLiteral("a red, b red; c"), "blue");
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(r.firstStart, 2);
    EXPECT_EQ(r.lastEnd, 12);
    EXPECT_EQ(r.text, QStringLiteral("blue, b blue"));
    EXPECT_EQ(plain("none").replaceAll(QStringLiteral("text"), "x").count, 0);
}

// The match must cover the whole string, so a trailing ":" or a leading "x" makes it fail.
TEST(TextSearch, MatchWholeTellsASelectionThatIsAMatch) {
    const TextSearch search = regex("c[a-z]+");
    EXPECT_TRUE(search.matchWhole(QStringLiteral("color")));
    EXPECT_FALSE(search.matchWhole(QStringLiteral("color:")));
    EXPECT_FALSE(search.matchWhole(QStringLiteral("xcolor")));
}

// The prefixes end after each character. The emoji takes two UTF-16 units and four bytes, so unit
// 5 maps to byte 10 (1 + 2 + 3 + 4).
TEST(TextSearch, OffsetsConvertBetweenUtf16AndUtf8) {
    const QString text = QStringLiteral("aé€😀b"); // 1, 2, 3 and 4 bytes
    const QByteArray utf8 = text.toUtf8();
    const int units[] = {0, 1, 2, 3, 5, 6};
    const int bytes[] = {0, 1, 3, 6, 10, 11};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Utf8LengthOf(text, units[i]), bytes[i]) << i;
        EXPECT_EQ(Utf16LengthOf(utf8.constData(), bytes[i]), units[i]) << i;
    }
}

// A CR followed by LF counts as CR LF, not as a lone CR. A single kind throughout names that kind,
// any mix is Mixed, and text with no line end is None.
TEST(LineEndStyle, NamesTheOneKindOrAMix) {
    const struct {
        QByteArray text;
        LineEndStyle style;
    } rows[] = {
        {"", LineEndStyle::None},           {"a {}", LineEndStyle::None},
        {"a\nb\n", LineEndStyle::Lf},       {"a\r\nb\r\n", LineEndStyle::CrLf},
        {"a\rb\r", LineEndStyle::Cr},       {"a\r\nb\nc", LineEndStyle::Mixed},
        {"a\nb\rc\n", LineEndStyle::Mixed}, // a lone CR between line feeds
        {"a\r\nb\r", LineEndStyle::Mixed},  // a lone CR at the end
    };
    for (const auto& row : rows)
        EXPECT_EQ(LineEndStyleOf(row.text), row.style) << row.text.toStdString();
    EXPECT_EQ(LineEndStyleName(LineEndStyle::CrLf), QStringLiteral("CR LF"));
    EXPECT_EQ(LineEndStyleName(LineEndStyle::Lf), QStringLiteral("LF"));
    EXPECT_EQ(LineEndStyleName(LineEndStyle::Mixed), QStringLiteral("Mixed"));
}

// A bare line number gets column 1, and spaces around the parts are allowed. Zero, negative
// numbers, non-digits, a second colon, empty input and a missing column are all refused; a column
// of 0 in the table marks a row that should be refused.
TEST(TextPosition, ReadsLineOrLineAndColumn) {
    const struct {
        const char* text;
        int line;
        int column; // 0: refused
    } rows[] = {
        {"120", 120, 1}, {"120:5", 120, 5}, {" 7 : 3 ", 7, 3}, {"0", 0, 0}, {"5:0", 0, 0},
        {"-2", 0, 0},    {"a:1", 0, 0},     {"1:2:3", 0, 0},   {"", 0, 0},  {"12:", 0, 0},
    };
    for (const auto& row : rows) {
        const auto position = ParseTextPosition(QString::fromLatin1(row.text));
        if (row.column == 0) {
            EXPECT_FALSE(position) << row.text;
            continue;
        }
        ASSERT_TRUE(position) << row.text;
        EXPECT_EQ(position->line, row.line) << row.text;
        EXPECT_EQ(position->column, row.column) << row.text;
    }
}

TEST(FileSearch, ListsMatchingLinesOfMatchingFiles) {
    QTemporaryDir dir;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(dir.filePath(name)).absolutePath());
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("b.css", "p {\n  color: red;\n}\n");
    write("sub/a.css", "h1 { color: blue; }\r\n/* caf\xE9 color */\r\n"); // Latin-1
    write("page.html", "<p style=\"color: red\">");
    write("notes.txt", "color everywhere");
    // The name filters leave out notes.txt. The checked order puts b.css first and the two lines
    // of sub/a.css last, and the Latin-1 line comes back decoded.
    const std::vector<FileSearchHit> hits =
        SearchFiles(dir.path(), {"*.css", "*.html"}, plain("color"), 100);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_TRUE(hits[0].path.endsWith(QStringLiteral("b.css")));
    EXPECT_EQ(hits[0].line, 2);
    EXPECT_EQ(hits[0].column, 3);
    EXPECT_EQ(hits[0].text, QStringLiteral("  color: red;"));
    EXPECT_TRUE(hits[2].path.endsWith(QStringLiteral("a.css")));
    EXPECT_EQ(hits[3].text, QStringLiteral("/* café color */"));
    // The limit stops the walk.
    EXPECT_EQ(SearchFiles(dir.path(), {"*.css"}, plain("color"), 2).size(), 2u);
    // An empty pattern gives no hits even when every file matches the filter.
    EXPECT_TRUE(SearchFiles(dir.path(), {"*"}, plain(""), 10).empty());
}
