#include "css/CssChecker.h"
#include "css/CssVocabulary.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

std::vector<CssProblem> check(const QByteArray& text, bool page = false) {
    return CheckStyleText(text, page, CssVocabulary::standard());
}

QStringList messages(const std::vector<CssProblem>& problems) {
    QStringList out;
    for (const CssProblem& problem : problems)
        out << problem.message;
    return out;
}

QByteArray marked(const QByteArray& text, const CssProblem& problem) {
    return text.mid(problem.start, problem.end - problem.start);
}

} // namespace

// Four problems in this order: the misspelt property with its suggestion, the repeated margin, the
// h1 block that is never closed, and the bad colour inside it. The closing problem comes before
// the colour problem even though the colour sits later in the text. The p rule inside the open h1
// block adds nothing.
TEST(CssChecker, FindsTheFourSlipsOfADesigner) {
    const QByteArray sheet = "body {\n"
                             "    colr: red;\n"
                             "    margin: 0;\n"
                             "    padding: 2px;\n"
                             "    margin: 4px;\n"
                             "}\n"
                             "h1 {\n"
                             "    color: #ggg;\n"
                             "\n"
                             "p { font-weight: bold; }\n";
    const auto problems = check(sheet);
    // On failure the joined messages are printed, so the reason for a wrong count shows.
    ASSERT_EQ(problems.size(), 4u) << messages(problems).join(u'\n').toStdString();
    EXPECT_EQ(problems[0].message, "Unknown property \"colr\"; did you mean \"color\"?");
    EXPECT_EQ(marked(sheet, problems[0]), "colr");
    EXPECT_EQ(problems[1].message, "Duplicate property \"margin\" in this rule");
    EXPECT_EQ(problems[1].severity, CssProblem::Warning);
    // A duplicate is a warning placed on its second occurrence, not the first.
    EXPECT_EQ(problems[1].start, sheet.lastIndexOf("margin"));
    EXPECT_EQ(problems[2].message, "Missing \"}\": this block is never closed");
    // The unclosed block is marked at its "{", three bytes after the start of "h1 {".
    EXPECT_EQ(problems[2].start, sheet.indexOf("h1 {") + 3);
    EXPECT_EQ(problems[3].message, "Invalid colour value \"#ggg\"");
    EXPECT_EQ(marked(sheet, problems[3]), "#ggg");
}

TEST(CssChecker, LeavesValidCurrentStyleSheetsAlone) {
    const QByteArray rows[] = {
        // nesting, with and without "&"
        ".card { color: red; &:hover { color: blue; } .title { font-weight: 600; } "
        "@media (width > 40em) { padding: 2rem; } }",
        // cascade layers, block and statement forms
        "@layer reset, base; @layer base { html { color-scheme: light dark; } }",
        // container queries
        ".sidebar { container: sidebar / inline-size; } "
        "@container sidebar (min-width: 30em) { .card { display: grid; } }",
        // custom properties, with anything in their values, and var() fallbacks
        ":root { --brand: #3a7fc0; --shadow: 0 1px 2px rgb(0 0 0 / 20%); --empty:; "
        "--block: { a: b; }; } a { color: var(--brand, #000); }",
        "p { color: red !important; margin: 0 ! IMPORTANT; }",
        // vendor prefixes and the hacks of old browsers
        ".x { -webkit-appearance: none; -moz-osx-font-smoothing: grayscale; *zoom: 1; "
        "_height: 1px; } @-webkit-keyframes spin { from { -webkit-transform: none; } }",
        // fallbacks for older browsers
        ".y { display: -webkit-box; display: flex; width: 90%; width: calc(100% - 2em); }",
        "@font-face { font-family: Inter; src: url(inter.woff2) format(\"woff2\"); "
        "font-display: swap; unicode-range: U+0000-00FF; }",
        "@keyframes pulse { 0% { opacity: 1; } 50.5% { opacity: .5; } to { opacity: 1; } }",
        "@supports (display: grid) and (not (display: inline-grid)) { .z { float: none; } }",
        "@property --angle { syntax: '<angle>'; inherits: false; initial-value: 0deg; }",
        "@page :first { margin: 2cm; size: A4; @top-center { content: \"Title\"; } }",
        ".i { background: url(data:image/svg+xml;base64,PHN2Zz4=) no-repeat; }",
        "a { color: rgb(255, 0, 0); background: rgba(0,0,0,.5); border-color: hsl(120deg 100% "
        "50%); "
        "outline-color: #abcd; caret-color: transparent; accent-color: CanvasText; }",
        "a { color: rgb(from var(--c) r g b / 50%); fill: color-mix(in srgb, red, blue); }",
        "@scope (.card) to (.content) { img { border: 1px solid black; } }",
        "@import url(\"theme.css\") layer(theme) supports(display: grid) screen;",
        "a[href$=\".pdf\"]::after, li:nth-child(2n + 1 of .x):not(:last-child) { content: \"}\"; }",
        "/* a { comment } */ @starting-style { .pop { opacity: 0; } }",
        "@media screen and (prefers-reduced-motion: reduce) { * { animation: none !important; } }",
    };
    // Each sheet must give no message at all; one false report fails with the offending sheet
    // printed.
    for (const QByteArray& sheet : rows)
        EXPECT_EQ(messages(check(sheet)), QStringList()) << sheet.toStdString();
}

// Each sample holds one error. Only the first problem is checked, by its message and by the exact
// text it marks, such as the "(" of an unclosed call or the selector of an empty rule.
TEST(CssChecker, ReportsBrokenSyntax) {
    const struct {
        QByteArray sheet;
        QString message;
        QByteArray marked;
    } rows[] = {
        {"a { color: red; } }", "Unmatched \"}\"", "}"},
        {"a { width: calc(1px + 2px; }", "Missing \")\"", "("},
        {"a { content: \"open\n; }", "Unclosed string", "\"open"},
        {"a { color: red; } /* never closed", "Unclosed comment", "/*"},
        {"a { color red; }", "Expected \":\" in this declaration", "color red"},
        {"color: red;", "Declaration outside a rule", "color: red"},
        {"a[href { color: red }", "Missing \"]\"", "["},
        {"a { color: bluee; }", "Invalid colour value \"bluee\"", "bluee"},
        {"a { color: rgb(300 0); }", "Invalid colour value \"rgb(300 0)\"", "rgb(300 0)"},
        {"a { }", "Empty rule", "a"},
    };
    for (const auto& row : rows) {
        const auto problems = check(row.sheet);
        ASSERT_FALSE(problems.empty()) << row.sheet.toStdString();
        EXPECT_EQ(problems[0].message, row.message) << row.sheet.toStdString();
        EXPECT_EQ(marked(row.sheet, problems[0]), row.marked) << row.sheet.toStdString();
    }
}

// Suggestions pick the nearest known property by spelling, such as "maring" giving "margin". With
// nothing near, the empty string comes back and the message drops its "did you mean" part.
TEST(CssChecker, SuggestsTheNearestProperty) {
    const auto& vocabulary = CssVocabulary::standard();
    EXPECT_EQ(vocabulary.suggestProperty("colr"), "color");
    EXPECT_EQ(vocabulary.suggestProperty("backgrund-color"), "background-color");
    EXPECT_EQ(vocabulary.suggestProperty("maring"), "margin");
    EXPECT_EQ(vocabulary.suggestProperty("text-algin"), "text-align");
    EXPECT_EQ(vocabulary.suggestProperty("zzzzzz"), QString());
    EXPECT_EQ(messages(check("a { zzzzzz: 1; }")), QStringList("Unknown property \"zzzzzz\""));
}

// With page input only style blocks are checked: the style attribute and the body text with the
// same misspelling are ignored, HTML comment markers inside a block are tolerated, and an
// upper-case STYLE tag is still read. The one problem's offset is in page bytes.
TEST(CssChecker, ChecksOnlyTheStyleBlocksOfAPage) {
    const QByteArray page = "<p style=\"colr: red\">colr: red;</p>\n"
                            "<style type=\"text/css\">\n<!--\nh1 { colr: blue; }\n-->\n</style>\n"
                            "<STYLE>p { color: red }</STYLE>";
    const auto problems = check(page, true);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].start, page.indexOf("colr: blue"));
}

TEST(CssChecker, TheShippedLibraryIsClean) {
    // RF_SOURCE_DIR is supplied by the build and points at the source tree; the assertion on an
    // empty list stops the test passing when no sheets are found.
    const QDir library(QStringLiteral(RF_SOURCE_DIR "/resources/css"));
    const QStringList sheets = library.entryList({QStringLiteral("*.css")}, QDir::Files);
    ASSERT_FALSE(sheets.isEmpty());
    for (const QString& name : sheets) {
        QFile file(library.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(messages(check(file.readAll())), QStringList()) << name.toStdString();
    }
}
