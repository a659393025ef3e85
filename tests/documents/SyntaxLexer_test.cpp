/*
 * Drives SyntaxLexer through a real QsciScintilla editor and reads the resulting styles back byte
 * by byte. Harness attaches a RecordingLexer, which logs each styleText range before delegating,
 * and wraps the Scintilla messages the tests need. expectTokens and runCases check listed tokens
 * against their expected styles. Beyond token tables for a page, a style sheet and the blank
 * template, the tests compare several kinds of styling against one pass from the top: in pieces,
 * from any line, after edits, and over large documents. Those comparisons hold only if the state
 * stored in Scintilla's line states is complete. Further tests cover multi-byte characters, the
 * fonts and colours of the style table, and out-of-range requests.
 */
#include "documents/SyntaxLexer.h"

#include <Qsci/qsciscintilla.h>

#include <QByteArray>
#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

namespace {

using Mode = SyntaxLexer::Mode;
using S = SyntaxLexer::Style;

// Records the ranges Scintilla asks for, so tests can see where restyling starts.
class RecordingLexer : public SyntaxLexer {
public:
    using SyntaxLexer::SyntaxLexer;
    // Logs the range before delegating, so requests lists the ranges in the order Scintilla asked
    // for them.
    void styleText(int start, int end) override {
        requests.emplace_back(start, end);
        SyntaxLexer::styleText(start, end);
    }
    // Tests clear this when they want only the ranges caused by one later step.
    std::vector<std::pair<int, int>> requests;
};

// A real editor with the lexer attached; styles are read back from Scintilla.
struct Harness {
    // With utf8 false the document is single-byte, so each byte is one character. The mode is set
    // before the lexer is attached to the editor.
    explicit Harness(Mode mode, bool utf8 = true) {
        editor.setUtf8(utf8);
        lexer = new RecordingLexer(&editor);
        lexer->setMode(mode);
        editor.setLexer(lexer);
    }
    long send(unsigned int message, unsigned long w = 0, long l = 0) {
        return editor.SendScintilla(message, w, l);
    }
    // The raw bytes go straight to Scintilla, so even sequences that are not valid UTF-8 reach the
    // lexer unchanged.
    void setText(const QByteArray& bytes) {
        editor.SendScintilla(QsciScintillaBase::SCI_SETTEXT, bytes.constData());
    }
    // A to of -1 styles through to the end of the document.
    void colourise(long from = 0, long to = -1) {
        send(QsciScintillaBase::SCI_COLOURISE, static_cast<unsigned long>(from), to);
    }
    int styleAt(int position) {
        return static_cast<int>(send(QsciScintillaBase::SCI_GETSTYLEAT, position));
    }
    long length() { return send(QsciScintillaBase::SCI_GETLENGTH); }
    long lineStart(long line) {
        return send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    }
    long endStyled() { return send(QsciScintillaBase::SCI_GETENDSTYLED); }
    // SCI_GETSTYLEDTEXT writes two bytes per position, the character and then its style, followed
    // by a two-byte terminator, so n positions need 2n + 2 bytes. The styles are the odd bytes:
    // for n = 3 the buffer is 8 bytes and the styles come from indexes 1, 3 and 5.
    QByteArray styles() {
        const long n = length();
        QByteArray cells(static_cast<int>(2 * n + 2), '\0');
        editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEDTEXT, 0L, n, cells.data());
        QByteArray all(static_cast<int>(n), '\0');
        for (int i = 0; i < n; ++i)
            all[i] = cells[2 * i + 1];
        return all;
    }
    void insert(long position, const char* text) {
        editor.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, static_cast<uintptr_t>(position),
                             text);
    }
    void remove(long position, long count) {
        send(QsciScintillaBase::SCI_DELETERANGE, static_cast<unsigned long>(position), count);
    }

    QsciScintilla editor;
    RecordingLexer* lexer;
};

// A literal, and the style that every one of its bytes must have.
struct Token {
    const char* text;
    int style;
};

// Looks for each token after the end of the one before and checks every byte of it.
void expectTokens(Harness& h, const QByteArray& text, const std::vector<Token>& tokens) {
    int from = 0;
    for (const Token& token : tokens) {
        // Searching from the end of the previous match lets a repeated token such as ">" or
        // "</script>" match its next occurrence. Token lists therefore have to follow the order of
        // the text.
        const int at = text.indexOf(token.text, from);
        ASSERT_GE(at, 0) << "token not in text: " << token.text;
        const int length = static_cast<int>(qstrlen(token.text));
        for (int i = at; i < at + length; ++i) {
            if (h.styleAt(i) != token.style) {
                ADD_FAILURE() << "\"" << token.text << "\" at byte " << i << " is "
                              << h.lexer->description(h.styleAt(i)).toStdString() << ", expected "
                              << h.lexer->description(token.style).toStdString();
                // Stops at the first wrong byte, so one mistyped token gives one failure rather
                // than one per byte.
                break;
            }
        }
        from = at + length;
    }
}

// name labels failures through SCOPED_TRACE, and tokens must be listed in text order.
struct LexCase {
    const char* name;
    Mode mode;
    const char* text;
    std::vector<Token> tokens;
};

// Each case gets a new editor, so no state carries over from one case to the next, and the whole
// text is styled once before any token is checked.
void runCases(const std::vector<LexCase>& cases) {
    for (const LexCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(c.mode);
        h.setText(c.text);
        h.colourise();
        expectTokens(h, c.text, c.tokens);
    }
}

// Mixes the regions HTML mode tells apart: a doctype, a style block, a JavaScript block whose
// string and regular expression hold "</b>" and quotes, a VBScript block, server code both in text
// and inside an attribute value, entities, bare numbers, an anchor and a comment.
const char* const kPage = R"(<!DOCTYPE html>
<html>
<head>
<style type="text/css">
/* layout */
body { margin: 0 auto; color: #1a2b3c; }
</style>
<script type="text/javascript">
var n = 42; // answer
if (n > 1) { s = "x</b>"; r = /[/"]+/g; }
</script>
<script language="VBScript">
Dim total ' running sum
REM reset
total = "a"" b" + &H1F
</script>
</head>
<body>
<% Response.Write "hi" %>
<p class="intro" width=100>Fish &amp; chips &#169; for 2 and 3rd &</p>
<a href="page.html" title="<%= title %>">link</a>
<!-- note -->
</body>
</html>)";

// Covers at-rules with strings and url(), a comment that spans two lines, compound selectors with
// combinators and pseudo-elements, signed numbers with units, colours, !important, and at-rules
// nested inside @media.
const char* const kSheet = R"(@charset "utf-8";
@import url("print.css") print;
/* Site styles
   spanning lines */
body, h1 > a:hover, .note, #main::before {
    font-family: "Helvetica Neue", Arial, sans-serif;
    margin: -0.5em 10px 0 auto;
    background: url(images/bg.png) no-repeat #FFF;
    color: red !important;
}
@media screen and (max-width: 600px) {
    .note { display: none; }
    @keyframes pulse { 50% { opacity: .5; } }
}
@font-face { font-family: Body; src: url(body.woff); }
a { width: 50%; }
)";

// The blank style sheet the program creates.
const char* const kTemplate = "<!-- Style Sheet created with the Quillmoor Ruleforge -->\n"
                              "<!-- https://www.quillmoor.example/ -->\n"
                              "<style type=\"text/css\">\n"
                              "<!--\n"
                              "p.note { color: red; }\n"
                              "-->\n"
                              "</style>";

} // namespace

TEST(SyntaxLexer, HtmlPageTokens) {
    // Notable expectations: ">" in the script is plain script text, and the quoted "</b>" does not
    // end the script block. The unquoted width=100 is styled Number. "3rd" stays Default while a
    // lone "&" is still an Entity. The anchor's quotes keep AttributeValue around the server code
    // embedded between them.
    runCases({{"page",
               Mode::Html,
               kPage,
               {{"<!DOCTYPE html>", S::Doctype},
                {"<html", S::Tag},
                {"<style", S::Tag},
                {"type", S::AttributeName},
                {"\"text/css\"", S::AttributeValue},
                {">", S::Tag},
                {"/* layout */", S::CssComment},
                {"body", S::CssSelector},
                {"{", S::CssOperator},
                {"margin", S::CssProperty},
                {"0", S::CssNumber},
                {"auto", S::CssValue},
                {"#1a2b3c", S::CssNumber},
                {"</style>", S::Tag},
                {"var", S::ScriptKeyword},
                {"42", S::ScriptNumber},
                {"// answer", S::ScriptComment},
                {"if", S::ScriptKeyword},
                {">", S::ScriptDefault},
                {"\"x</b>\"", S::ScriptString},
                {"/[/\"]+/g", S::ScriptString},
                {"</script>", S::Tag},
                {"language", S::AttributeName},
                {"Dim", S::ScriptKeyword},
                {"total", S::ScriptDefault},
                {"' running sum", S::ScriptComment},
                {"REM reset", S::ScriptComment},
                {"\"a\"\" b\"", S::ScriptString},
                {"&H1F", S::ScriptNumber},
                {"</script>", S::Tag},
                {"<%", S::ServerDelimiter},
                {" Response.Write \"hi\" ", S::ServerCode},
                {"%>", S::ServerDelimiter},
                {"class", S::AttributeName},
                {"=", S::Tag},
                {"\"intro\"", S::AttributeValue},
                {"100", S::Number},
                {"Fish", S::Default},
                {"&amp;", S::Entity},
                {"&#169;", S::Entity},
                {"2", S::Number},
                {"3rd", S::Default},
                {"&", S::Entity},
                {"<a", S::Anchor},
                {"href", S::AttributeName},
                {"\"page.html\"", S::AttributeValue},
                {"\"", S::AttributeValue},
                {"<%=", S::ServerDelimiter},
                {" title ", S::ServerCode},
                {"%>", S::ServerDelimiter},
                {"\"", S::AttributeValue},
                {">", S::Anchor},
                {"link", S::Default},
                {"</a>", S::Anchor},
                {"<!-- note -->", S::Comment},
                {"</body>", S::Tag}}}});
}

TEST(SyntaxLexer, StyleSheetTokens) {
    // Selectors split into selector, class, id and pseudo styles, with commas and combinators as
    // operators. The unquoted url() argument counts as a string, while colours, percentages and
    // signed lengths count as numbers. A selector inside @media and the percentage key inside
    // @keyframes are still recognised at their depth.
    runCases({{"sheet",
               Mode::StyleSheet,
               kSheet,
               {{"@charset", S::CssAtRule},
                {"\"utf-8\"", S::CssString},
                {"@import", S::CssAtRule},
                {"url", S::CssValue},
                {"\"print.css\"", S::CssString},
                {"print", S::CssValue},
                {"/* Site styles", S::CssComment},
                {"spanning lines */", S::CssComment},
                {"body", S::CssSelector},
                {",", S::CssOperator},
                {"h1", S::CssSelector},
                {">", S::CssOperator},
                {"a", S::CssSelector},
                {":hover", S::CssPseudo},
                {".note", S::CssClass},
                {"#main", S::CssId},
                {"::before", S::CssPseudo},
                {"font-family", S::CssProperty},
                {":", S::CssOperator},
                {"\"Helvetica Neue\"", S::CssString},
                {"Arial", S::CssValue},
                {"-0.5em", S::CssNumber},
                {"10px", S::CssNumber},
                {"auto", S::CssValue},
                {"images/bg.png", S::CssString},
                {"no-repeat", S::CssValue},
                {"#FFF", S::CssNumber},
                {"!important", S::CssImportant},
                {"@media", S::CssAtRule},
                {"screen", S::CssValue},
                {"600px", S::CssNumber},
                {".note", S::CssClass},
                {"display", S::CssProperty},
                {"none", S::CssValue},
                {"@keyframes", S::CssAtRule},
                {"50%", S::CssNumber},
                {"opacity", S::CssProperty},
                {".5", S::CssNumber},
                {"@font-face", S::CssAtRule},
                {"font-family", S::CssProperty},
                {"Body", S::CssValue},
                {"src", S::CssProperty},
                {"a", S::CssSelector},
                {"width", S::CssProperty},
                {"50%", S::CssNumber}}}});
}

// The blank template: its markup lines read as comments and tags in both modes, and the
// rule typed inside it as a rule.
TEST(SyntaxLexer, TemplateMarkupInBothModes) {
    // One token list serves both modes. A style sheet that opens with HTML comments and a style
    // tag must therefore style exactly as the same text does inside a page.
    const std::vector<Token> tokens = {
        {"<!-- Style Sheet created with the Quillmoor Ruleforge -->", S::Comment},
        {"<!-- https://www.quillmoor.example/ -->", S::Comment},
        {"<style", S::Tag},
        {"type", S::AttributeName},
        {"\"text/css\"", S::AttributeValue},
        {">", S::Tag},
        {"<!--", S::Comment},
        {"p", S::CssSelector},
        {".note", S::CssClass},
        {"color", S::CssProperty},
        {"red", S::CssValue},
        {"-->", S::Comment},
        {"</style>", S::Tag}};
    runCases({{"style sheet", Mode::StyleSheet, kTemplate, tokens},
              {"page", Mode::Html, kTemplate, tokens}});
}

TEST(SyntaxLexer, StateCarriesAcrossLines) {
    // Each case leaves something open at a line end and checks that the next line continues it: a
    // comment, a tag, a quoted value, a server block, a script comment, a template literal, an
    // escaped line end or a style value. The script case also checks that a quote left open
    // without a backslash stops at its line. The vbscript case checks upper-case keywords and a
    // later script block without a type.
    runCases({
        {"html comment",
         Mode::Html,
         "<!-- one\ntwo <b>\nthree -->\n<i>",
         {{"two <b>", S::Comment}, {"three -->", S::Comment}, {"<i", S::Tag}}},
        {"tag over lines",
         Mode::Html,
         "<img\n  src=\"a\n b.png\"\n  alt=x>\ntext",
         {{"src", S::AttributeName},
          {"\"a", S::AttributeValue},
          {" b.png\"", S::AttributeValue},
          {"alt", S::AttributeName},
          {"x", S::AttributeValue},
          {">", S::Tag},
          {"text", S::Default}}},
        {"anchor over lines",
         Mode::Html,
         "<a\nhref=\"#top\"\n>up</a\n>",
         {{"<a", S::Anchor},
          {"href", S::AttributeName},
          {">", S::Anchor},
          {"up", S::Default},
          {"</a", S::Anchor},
          {">", S::Anchor}}},
        {"server block",
         Mode::Html,
         "<%\nIf x Then\n%>\n<p>",
         {{"If x Then", S::ServerCode}, {"%>", S::ServerDelimiter}, {"<p", S::Tag}}},
        {"script comment and template",
         Mode::Html,
         "<script>\n/* a\nb */ x = `one\ntwo`; y = 'c\\\nd'; z = 'e\nw = 1;\n</script>",
         {{"b */", S::ScriptComment},
          {"x", S::ScriptDefault},
          {"`one", S::ScriptString},
          {"two`", S::ScriptString},
          {"'c\\", S::ScriptString},
          {"d'", S::ScriptString},
          {"'e", S::ScriptString},
          {"w", S::ScriptDefault}, // an unclosed string ends with its line
          {"1", S::ScriptNumber}}},
        {"vbscript body",
         Mode::Html,
         "<script type=\"text/vbscript\">\nIF a THEN\nend if\n</script>\n<script>\nif (a) {}",
         {{"IF", S::ScriptKeyword},
          {"THEN", S::ScriptKeyword},
          {"end", S::ScriptKeyword},
          {"</script>", S::Tag},
          {"if", S::ScriptKeyword}}},
        {"style comment and value",
         Mode::Html,
         "<style>\n/* a\n</b> */ p {\n  font:\n  12px serif }\n</style>\nx",
         {{"</b> */", S::CssComment},
          {"p", S::CssSelector},
          {"12px", S::CssNumber},
          {"serif", S::CssValue},
          {"</style>", S::Tag},
          {"x", S::Default}}},
        {"crlf and cr line ends",
         Mode::StyleSheet,
         "/* a\r\nb */\r\np {\rcolor: red }\r\n",
         {{"b */", S::CssComment},
          {"p", S::CssSelector},
          {"color", S::CssProperty},
          {"red", S::CssValue}}},
        {"nested at-rules",
         Mode::StyleSheet,
         "@media print {\n@supports (display: grid) {\n.a { b: c }\n}\n}\nd { e: f }",
         {{".a", S::CssClass},
          {"b", S::CssProperty},
          {"c", S::CssValue},
          {"d", S::CssSelector},
          {"e", S::CssProperty},
          {"f", S::CssValue}}},
    });
}

TEST(SyntaxLexer, LaterRangesMatchStylingFromTheTop) {
    // Three ways of styling must give identical bytes: one pass, successive pieces, and restarting
    // at any line.
    for (const auto& [mode, text] :
         {std::pair{Mode::Html, kPage}, std::pair{Mode::StyleSheet, kSheet},
          std::pair{Mode::Html, kTemplate}}) {
        Harness whole(mode);
        whole.setText(text);
        whole.colourise();
        const QByteArray expected = whole.styles();

        // Scintilla asking for one piece after another, ends falling mid-line.
        Harness pieces(mode);
        pieces.setText(text);
        // Each piece starts where the last one stopped, at endStyled. Pieces end every 37 bytes,
        // so the ends fall at arbitrary columns, and the final call styles the rest.
        for (long end = 5; end < pieces.length(); end += 37)
            pieces.colourise(pieces.endStyled(), end);
        pieces.colourise(pieces.endStyled(), -1);
        EXPECT_EQ(pieces.styles(), expected);

        // Any later line restyled alone, from the state left at the line before it.
        const long lines = whole.send(QsciScintillaBase::SCI_GETLINECOUNT);
        for (long line = 1; line < lines; ++line) {
            const long from = whole.lineStart(line);
            // The styles from the line onward are blanked to 0 first, so the old styles cannot
            // pass for correct ones. styleText is then called directly from that line's start and
            // has only the state stored for the line before to go on.
            const QByteArray blank(static_cast<int>(whole.length() - from), '\0');
            whole.send(QsciScintillaBase::SCI_STARTSTYLING, static_cast<unsigned long>(from));
            whole.editor.SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX,
                                       static_cast<uintptr_t>(blank.size()), blank.constData());
            whole.lexer->styleText(static_cast<int>(from), static_cast<int>(whole.length()));
            ASSERT_EQ(whole.styles(), expected) << "restyled from line " << line;
        }
    }
}

// Scrambled markup from tricky fragments: whatever states it reaches must survive the
// trip through Scintilla's line states, so styling in pieces equals styling at once.
TEST(SyntaxLexer, ScrambledInputStylesTheSameInPieces) {
    // Fragments that open or close constructs, all three kinds of line end, and multi-byte and
    // invalid bytes. Random sequences of them reach states such as an unclosed string at a line
    // end or a tag broken by a script block.
    const char* const fragments[] = {"<",
                                     "<!--",
                                     "-->",
                                     "/*",
                                     "*/",
                                     "\"",
                                     "'",
                                     "`",
                                     "\\",
                                     "\n",
                                     "\r\n",
                                     "\r",
                                     "<%",
                                     "%>",
                                     "<?",
                                     "?>",
                                     "<script>",
                                     "</script>",
                                     "<style>",
                                     "</style>",
                                     "{",
                                     "}",
                                     ":",
                                     ";",
                                     "@media x",
                                     "@font-face",
                                     "url(",
                                     ")",
                                     "<a href=",
                                     "<p x=\"",
                                     "&amp;",
                                     "=",
                                     ">",
                                     " ",
                                     "12px",
                                     "!important",
                                     "#fff",
                                     "/",
                                     "rem ",
                                     "\xc3\xa9",
                                     "\xff",
                                     "x",
                                     "<script language=vbscript>",
                                     "<!DOCTYPE",
                                     "//",
                                     "${",
                                     "a.b"};
    // A fixed-seed linear congruential generator makes every run build the same 120 texts, so a
    // failure reported with its round can be reproduced. The low 8 bits are dropped before the
    // remainder is taken.
    uint32_t seed = 7;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int round = 0; round < 120; ++round) {
        QByteArray text;
        for (int i = 0; i < 60; ++i)
            text += fragments[next(std::size(fragments))];
        for (const Mode mode : {Mode::Html, Mode::StyleSheet}) {
            Harness whole(mode);
            whole.setText(text);
            whole.colourise();
            Harness pieces(mode);
            pieces.setText(text);
            // Piece ends step forward by 1 to 30 bytes, so a requested end can fall inside a
            // multi-byte character or between the two bytes of a CRLF.
            for (long end = 1; end < pieces.length(); end += 1 + next(30))
                pieces.colourise(pieces.endStyled(), end);
            pieces.colourise(pieces.endStyled(), -1);
            ASSERT_EQ(pieces.styles(), whole.styles())
                << "round " << round << ": " << text.toStdString();
        }
    }
}

// A large document is styled in pieces of whole lines. Every line below starts inside a
// block or script, so a piece that lost the state of the line before would show.
TEST(SyntaxLexer, LargeDocumentsStyleLikeSmallOnes) {
    // head opens the block, body is repeated copies times, and tail closes the block.
    struct Large {
        Mode mode;
        QByteArray head, body;
        int copies;
        QByteArray tail;
        int firstStyle; // of the body's first byte that is not a space
    };
    // The first body is 31 bytes, so 40000 copies make 1,240,000 bytes. The third body is one line
    // of 12 × 70000 = 840,000 bytes, repeated twice.
    const std::vector<Large> cases = {
        {Mode::StyleSheet, "a {\n", "  color: #fff; margin: 0 auto;\n", 40000, "}\n",
         S::CssProperty},
        {Mode::Html, "<script>\n", "  var x = \"y\"; /* z */ if (x) { f(1); }\n", 30000,
         "</script>\n", S::ScriptKeyword},
        // lines longer than a piece are styled whole
        {Mode::StyleSheet, "a {\n", QByteArray("  color:red;").repeated(70000) + "\n", 2, "}\n",
         S::CssProperty},
    };
    for (const Large& c : cases) {
        Harness h(c.mode);
        h.setText(c.head + c.body.repeated(c.copies) + c.tail);
        h.colourise();
        const QByteArray all = h.styles();
        // The first copy is the reference. Index 2 is just past its two leading spaces. Every
        // later copy must equal it byte for byte, which fails wherever a piece boundary lost the
        // open block.
        const QByteArray first = all.mid(c.head.size(), c.body.size());
        EXPECT_EQ(first[2], c.firstStyle);
        for (int i = 1; i < c.copies; ++i)
            ASSERT_EQ(all.mid(c.head.size() + i * c.body.size(), c.body.size()), first)
                << "copy " << i;
    }
}

// Opening a comment early turns the following lines into comment once Scintilla asks for
// them again; the request starts at the edited line, not at the top.
TEST(SyntaxLexer, EditRestylesFromTheChangedLine) {
    Harness h(Mode::StyleSheet);
    const QByteArray text = "a {\n  b: c;\n  d: e;\n}\nf { g: h }\n";
    h.setText(text);
    h.colourise();
    const QByteArray before = h.styles();

    const long line2 = h.lineStart(2);
    h.insert(line2, "/*");
    EXPECT_LE(h.endStyled(), line2);
    h.lexer->requests.clear();
    h.colourise(h.endStyled(), -1);
    ASSERT_FALSE(h.lexer->requests.empty());
    EXPECT_EQ(h.lexer->requests.front().first, line2);
    // The comment never closes, so every byte from the insertion to the end, the following rule
    // included, becomes comment. Bytes before the edit keep their styles.
    for (long i = line2; i < h.length(); ++i)
        ASSERT_EQ(h.styleAt(static_cast<int>(i)), S::CssComment) << "byte " << i;
    EXPECT_EQ(h.styleAt(0), S::CssSelector);

    // Closing it again restyles from inside the rule, so the line before must say so.
    h.remove(line2, 2);
    h.colourise(h.endStyled(), -1);
    EXPECT_EQ(h.styles(), before);

    // The same in a page: an opened HTML comment swallows the tags after it.
    Harness page(Mode::Html);
    page.setText("<p>\n<b>x</b>\n<i>y</i>\n");
    page.colourise();
    page.insert(page.lineStart(1), "<!--");
    page.colourise(page.endStyled(), -1);
    EXPECT_EQ(page.styleAt(static_cast<int>(page.lineStart(2))), S::Comment);
    EXPECT_EQ(page.styleAt(0), S::Tag);
}

// A change in a minified line is lexed from a noted place before it and only until the
// state is the noted one again; whatever is edited, the styles and line states must be
// those a fresh pass over the same text gives.
TEST(SyntaxLexer, EditsInLongLinesStyleAsAFreshPassWould) {
    // Dense rules with no line ends. Repeated below as many whole times as fit in 40 × 1024 =
    // 40960 bytes, each makes a line of about 40 KB.
    const QByteArray sheetRule =
        "/*x*/.a-1>b:hover,#c .d{color:#3a7fc0;font:\"A B\",serif;background:url(i.png) "
        "!important}@media (max-width:6px){.e{margin:0 auto}}";
    const QByteArray pageRule = "<p class=\"a\">t<!--c--></p><style>.a{color:red}</style>"
                                "<script>var s='}';/*x*/</script><b>u</b>";
    const char* pieces[] = {"/*",        "*/",        "\"",      "'",        "{",
                            "}",         ";",         ":",       "x",        "\n",
                            "\r\n",      "@media a{", "<style>", "</style>", "<script>",
                            "</script>", "<!--",      "-->",     "\xC3\xA9"};
    for (const Mode mode : {Mode::StyleSheet, Mode::Html}) {
        const QByteArray rule = mode == Mode::StyleSheet ? sheetRule : pageRule;
        const QByteArray longLine = rule.repeated(40 * 1024 / rule.size());
        Harness h(mode);
        // Two long lines around a short one, with the last long line doubled. Edits then land
        // before, inside and after line breaks, in lines of different lengths.
        h.setText(longLine + "\nshort {}\n" + longLine + longLine);
        h.colourise();
        unsigned seed = 7;
        // A second fixed-seed generator, so the 80 edits are the same on every run.
        auto next = [&seed](long bound) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<long>((seed >> 8) % static_cast<unsigned>(bound));
        };
        for (int edit = 0; edit < 80; ++edit) {
            const long at = next(h.length());
            // About one edit in three deletes 1 to 6 bytes, clipped so the range never runs past
            // the end. The others insert a piece that opens or closes a construct.
            if (next(3) == 0)
                h.remove(at, std::min(1 + next(6), h.length() - at));
            else
                h.insert(at, pieces[next(std::size(pieces))]);
            if (next(4) != 0) // now and then two changes before the view asks for styles
                h.colourise(h.endStyled(), -1);
            // After every eighth edit (edits 7, 15, …) the document is styled to its end and
            // compared with a fresh editor holding the same text.
            if (edit % 8 != 7)
                continue;
            h.colourise(h.endStyled(), -1);
            Harness fresh(mode);
            const long n = h.length();
            // SCI_GETTEXT writes a terminating NUL, so the buffer is n + 1 bytes and only the
            // first n go to the fresh editor.
            QByteArray text(static_cast<int>(n + 1), '\0');
            h.editor.SendScintilla(QsciScintillaBase::SCI_GETTEXT, n + 1, text.data());
            fresh.setText(text.left(static_cast<int>(n)));
            fresh.colourise();
            ASSERT_EQ(h.styles(), fresh.styles()) << "mode " << int(mode) << ", edit " << edit;
            const long lines = h.send(QsciScintillaBase::SCI_GETLINECOUNT);
            // Line states must match as well, since later styling resumes from them; equal styles
            // over different states would go wrong on the next edit. The last line is not
            // compared.
            for (long line = 0; line + 1 < lines; ++line)
                ASSERT_EQ(h.send(QsciScintillaBase::SCI_GETLINESTATE, line),
                          fresh.send(QsciScintillaBase::SCI_GETLINESTATE, line))
                    << "mode " << int(mode) << ", edit " << edit << ", line " << line;
        }
    }

    // And it does stop: one character typed in the middle of a line of a megabyte restyles
    // a little of it, not all of it.
    Harness big(Mode::StyleSheet);
    // About a megabyte on a single line: sheetRule repeated as many whole times as fit in
    // 1,048,576 bytes.
    big.setText(sheetRule.repeated(1024 * 1024 / sheetRule.size()));
    big.colourise();
    long restyled = 0;
    // Adds up the lengths of style-change notifications, which counts the bytes the restyle
    // touched.
    QObject::connect(&big.editor, &QsciScintillaBase::SCN_MODIFIED,
                     [&](int, int type, const char*, int length) {
                         if (type & QsciScintillaBase::SC_MOD_CHANGESTYLE)
                             restyled += length;
                     });
    big.insert(big.length() / 2, "x");
    big.colourise(big.endStyled(), -1);
    EXPECT_GT(restyled, 0);
    // Fewer than 64 KB out of about a megabyte means the restyle stopped once the lexer's state
    // matched the noted one again.
    EXPECT_LT(restyled, 64 * 1024);
}

// Every byte of a character gets the same style, in UTF-8 and in single-byte documents.
TEST(SyntaxLexer, MultiByteCharactersStayWhole) {
    const QByteArray utf8 = QStringLiteral("<p title=\"Grüße\">Straße 3€ &amp; ünï</p>\n"
                                           "<style>.café::after { content: \"→\"; font: "
                                           "12px Ünïcode }</style>\n<script>s = 'ä'; ö = 1;"
                                           "</script>")
                                .toUtf8();
    // The same UTF-8 text is styled in both modes.
    for (const Mode mode : {Mode::Html, Mode::StyleSheet}) {
        Harness h(mode);
        h.setText(utf8);
        h.colourise();
        for (int i = 1; i < utf8.size(); ++i) {
            // UTF-8 continuation bytes have the bit pattern 10xxxxxx. Masking with 0xC0 and
            // comparing with 0x80 finds each byte that must share the style of the byte before it.
            if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) {
                ASSERT_EQ(h.styleAt(i), h.styleAt(i - 1)) << "continuation byte " << i;
            }
        }
    }
    Harness page(Mode::Html);
    page.setText(utf8);
    page.colourise();
    expectTokens(page, utf8,
                 {{"\"Grüße\"", S::AttributeValue},
                  {"Straße", S::Default},
                  {".café", S::CssClass},
                  {"Ünïcode", S::CssValue},
                  {"'ä'", S::ScriptString}});

    // Latin-1: one byte per character, lexed the same way.
    const QByteArray latin1 = QByteArray("p.caf") + char(0xE9) + " { color: red }";
    // With utf8 false, byte 0xE9 counts as a character by itself. Byte 0 is the 'p' selector, and
    // bytes 1 to 5 are ".caf" plus that byte, all styled as the class.
    Harness single(Mode::StyleSheet, false);
    single.setText(latin1);
    single.colourise();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(single.styleAt(i), i == 0 ? S::CssSelector : S::CssClass) << i;
}

TEST(SyntaxLexer, LooksShareOneFontOnWhite) {
    SyntaxLexer lexer;
    QFont editorFont(QStringLiteral("Monospace"));
    editorFont.setPointSize(11);
    lexer.setDefaultFont(editorFont);
    // Every style must have a description and use the editor font's family and size, and its text
    // colour must differ from its background. StyleCount is one past the last style, so its
    // description is empty.
    for (int style = 0; style < S::StyleCount; ++style) {
        SCOPED_TRACE(style);
        EXPECT_FALSE(lexer.description(style).isEmpty());
        EXPECT_EQ(lexer.font(style).family(), editorFont.family());
        EXPECT_EQ(lexer.font(style).pointSize(), 11);
        EXPECT_NE(lexer.defaultColor(style), lexer.defaultPaper(style));
    }
    EXPECT_TRUE(lexer.description(S::StyleCount).isEmpty());
    EXPECT_EQ(lexer.defaultPaper(S::Default), QColor(Qt::white));
    EXPECT_TRUE(lexer.font(S::Comment).italic());
    EXPECT_FALSE(lexer.font(S::Tag).bold());
    // The language name follows the mode: HTML by default and CSS after switching.
    EXPECT_STREQ(lexer.language(), "HTML");
    lexer.setMode(Mode::StyleSheet);
    EXPECT_STREQ(lexer.language(), "CSS");
}

// Requests outside the text or for an empty document are harmless.
TEST(SyntaxLexer, OddRequestsAreHarmless) {
    // Covers an empty document, a range past the end, a negative start and a lexer that was never
    // attached. The test passes if none of these crashes and the real text still gets Tag at byte
    // 0.
    Harness h(Mode::Html);
    h.colourise();
    h.lexer->styleText(0, 100);
    h.setText("<p>x");
    h.lexer->styleText(2, 1000);
    h.lexer->styleText(-5, 2);
    EXPECT_EQ(h.styleAt(0), S::Tag);
    SyntaxLexer detached;
    detached.styleText(0, 10);
}
