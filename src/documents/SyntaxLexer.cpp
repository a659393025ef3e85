#include "SyntaxLexer.h"

#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <QFontDatabase>

#include <array>
#include <cstring>
#include <iterator>
#include <string_view>
#include <unordered_set>

namespace {

// ---------------------------------------------------------------------------------------
// Looks

struct StyleLook {
    const char* description;
    QRgb colour;
    bool bold;
    bool italic;
    QRgb paper;
};

constexpr QRgb White = 0xFFFFFF;
constexpr QRgb ServerPaper = 0xFFF6D8; // a pale sand wash marks code that runs on the server

// Indexed by SyntaxLexer::Style. Quiet colours that read well on white; weight and slant
// only where a token should catch the eye.
const StyleLook kLooks[] = {
    {"Default", 0x1E1E1E, false, false, White},
    {"Tag", 0x1A3F9C, false, false, White},
    {"Anchor tag", 0x0B6E8E, true, false, White},
    {"Attribute name", 0x8A4B14, false, false, White},
    {"Attribute value", 0x1D7A3A, false, false, White},
    {"Number", 0xB25A00, false, false, White},
    {"Entity or special character", 0x9C2D6E, false, false, White},
    {"Comment", 0x7C8288, false, true, White},
    {"Document type declaration", 0x5B6478, false, false, White},
    {"Script", 0x1E1E1E, false, false, White},
    {"Script keyword", 0x1A3F9C, true, false, White},
    {"Script string", 0x1D7A3A, false, false, White},
    {"Script comment", 0x7C8288, false, true, White},
    {"Script number", 0xB25A00, false, false, White},
    {"Server block delimiter", 0x8A4B14, true, false, ServerPaper},
    {"Server block", 0x3D3522, false, false, ServerPaper},
    {"Selector", 0x8E1B2C, true, false, White},
    {"Class selector", 0x8E1B2C, false, false, White},
    {"ID selector", 0xA0401A, false, false, White},
    {"Pseudo-class", 0x7A3D94, false, false, White},
    {"Style sheet punctuation", 0x4A4F55, false, false, White},
    {"Property", 0x14317A, false, false, White},
    {"Value", 0x1D7A3A, false, false, White},
    {"Number, unit or colour", 0xB25A00, false, false, White},
    {"Style sheet string", 0x0E7C7B, false, false, White},
    {"Important", 0xB3261E, true, false, White},
    {"Style sheet comment", 0x7C8288, false, true, White},
    {"At-rule", 0x6A2C91, true, false, White},
};

static_assert(std::size(kLooks) == SyntaxLexer::StyleCount, "one look per style");

bool isStyle(int style) {
    return style >= 0 && style < SyntaxLexer::StyleCount;
}

QFont monospaceFont() {
    const QString courier = QStringLiteral("Courier New");
    QFont font = QFontDatabase::hasFamily(courier)
                     ? QFont(courier)
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// ---------------------------------------------------------------------------------------
// Line state: where the lexer stands at the end of a line. It never leaves the running
// program, so the layout only has to agree with itself; 0 is the start of a document.

enum Context : uint8_t { Text, InTag, InComment, InDoctype, InScript, InCss };
enum TagKind : uint8_t { OtherTag, ScriptTag, StyleTag, AnchorTag };
enum AttrStep : uint8_t { AttrName, AttrAfterName, AttrAfterEquals, AttrDouble, AttrSingle };
enum ScriptStep : uint8_t { Code, BlockComment, DoubleString, SingleString, TemplateString };
enum CssStep : uint8_t { Selector, AtRulePrelude, Property, Value };

struct LexState {
    uint8_t context = Text;
    uint8_t tagKind = OtherTag;
    uint8_t closing = 0;
    uint8_t vbscript = 0;
    uint8_t attr = AttrName;
    uint8_t script = Code;
    uint8_t css = Selector;
    uint8_t cssComment = 0;
    uint8_t atRuleDeclarations = 0; // the open at-rule's block holds declarations
    uint8_t depth = 0;              // open at-rule blocks that hold rules (@media...)
    uint8_t server = 0;             // inside <% %> or <? ?>; the rest resumes after it
    uint8_t serverQuestion = 0;

    int encode() const {
        return context | tagKind << 3 | closing << 5 | vbscript << 6 | attr << 7 | script << 10 |
               css << 13 | cssComment << 15 | atRuleDeclarations << 16 | depth << 17 |
               server << 21 | serverQuestion << 22;
    }
    static LexState decode(int bits) {
        LexState s;
        auto field = [bits](int shift, int width) {
            return static_cast<uint8_t>((bits >> shift) & ((1 << width) - 1));
        };
        s.context = field(0, 3);
        s.tagKind = field(3, 2);
        s.closing = field(5, 1);
        s.vbscript = field(6, 1);
        s.attr = field(7, 3);
        s.script = field(10, 3);
        s.css = field(13, 2);
        s.cssComment = field(15, 1);
        s.atRuleDeclarations = field(16, 1);
        s.depth = field(17, 4);
        s.server = field(21, 1);
        s.serverQuestion = field(22, 1);
        return s;
    }
};

// Scintilla starts every line at state 0 and reports each change. Storing a style sheet's
// commonest line end, inside a declaration block, as 0 spares most of those changes on the
// first pass over a large file. The mapping is its own inverse.
int storedForm(int state, bool styleSheet) {
    if (!styleSheet)
        return state;
    LexState declarations;
    declarations.context = InCss;
    declarations.css = Property;
    return state ^ declarations.encode();
}

// ---------------------------------------------------------------------------------------
// Characters and words

enum CharClass : uint8_t {
    DigitChar = 1,
    AlphaChar = 2,
    HighChar = 4, // every byte of a multi-byte character, so a word never splits one
    SpaceChar = 8,
    HexChar = 16,
    UnderscoreChar = 32,
    HyphenChar = 64,
    TagPunctChar = 128, // ':' and '.' inside tag names
};

constexpr std::array<uint8_t, 256> makeCharClasses() {
    std::array<uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        uint8_t k = 0;
        if (c >= '0' && c <= '9')
            k |= DigitChar | HexChar;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            k |= AlphaChar;
        if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
            k |= HexChar;
        if (c >= 0x80)
            k |= HighChar;
        if (c == ' ' || c == '\t' || c == '\f' || c == '\v')
            k |= SpaceChar;
        if (c == '_')
            k |= UnderscoreChar;
        if (c == '-')
            k |= HyphenChar;
        if (c == ':' || c == '.')
            k |= TagPunctChar;
        classes[static_cast<size_t>(c)] = k;
    }
    return classes;
}

constexpr std::array<uint8_t, 256> kCharClasses = makeCharClasses();

bool hasClass(char c, unsigned mask) {
    return kCharClasses[static_cast<uint8_t>(c)] & mask;
}
bool isDigit(char c) {
    return hasClass(c, DigitChar);
}
bool isAlpha(char c) {
    return hasClass(c, AlphaChar);
}
bool isSpace(char c) {
    return hasClass(c, SpaceChar);
}
bool isHexDigit(char c) {
    return hasClass(c, HexChar);
}
bool isWordByte(char c) {
    return hasClass(c, DigitChar | AlphaChar | HighChar | UnderscoreChar);
}
bool isCssIdentByte(char c) {
    return hasClass(c, DigitChar | AlphaChar | HighChar | UnderscoreChar | HyphenChar);
}
bool isTagNameByte(char c) {
    return hasClass(c,
                    DigitChar | AlphaChar | HighChar | UnderscoreChar | HyphenChar | TagPunctChar);
}
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c | 0x20) : c;
}

bool equalsNoCase(std::string_view word, std::string_view lowerWord) {
    if (word.size() != lowerWord.size())
        return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (lower(word[i]) != lowerWord[i])
            return false;
    return true;
}

bool isJsKeyword(std::string_view word) {
    static const std::unordered_set<std::string_view> words = {
        "async",    "await",      "break",   "case",   "catch",    "class", "const",
        "continue", "debugger",   "default", "delete", "do",       "else",  "export",
        "extends",  "false",      "finally", "for",    "function", "if",    "import",
        "in",       "instanceof", "let",     "new",    "null",     "of",    "return",
        "static",   "super",      "switch",  "this",   "throw",    "true",  "try",
        "typeof",   "undefined",  "var",     "void",   "while",    "with",  "yield"};
    return words.count(word) != 0;
}

// After these words a slash starts a regular expression, not a division.
bool jsKeywordAllowsRegex(std::string_view word) {
    static const std::unordered_set<std::string_view> words = {
        "return", "typeof", "instanceof", "in", "of",   "new",   "delete",
        "void",   "throw",  "case",       "do", "else", "yield", "await"};
    return words.count(word) != 0;
}

bool isVbKeyword(std::string_view lowerWord) {
    static const std::unordered_set<std::string_view> words = {
        "and",    "as",     "byref",    "byval",    "call",     "case",    "class",     "const",
        "dim",    "do",     "each",     "else",     "elseif",   "empty",   "end",       "eqv",
        "erase",  "error",  "exit",     "explicit", "false",    "for",     "function",  "get",
        "goto",   "if",     "imp",      "in",       "is",       "let",     "like",      "loop",
        "me",     "mod",    "new",      "next",     "not",      "nothing", "null",      "on",
        "option", "or",     "preserve", "private",  "property", "public",  "randomize", "redim",
        "resume", "select", "set",      "step",     "stop",     "sub",     "then",      "to",
        "true",   "until",  "wend",     "while",    "with",     "xor"};
    return words.count(lowerWord) != 0;
}

// At-rules whose block holds declarations rather than rules.
bool holdsDeclarations(std::string_view name) {
    for (std::string_view d : {"font-face", "page", "viewport", "-ms-viewport", "counter-style",
                               "property", "font-palette-values"})
        if (equalsNoCase(name, d))
            return true;
    return false;
}

// ---------------------------------------------------------------------------------------
// The scanner walks one range of whole lines. Each lexing step styles at least one byte
// and never crosses a line end, so the state can be taken at every line end.

class Scanner {
public:
    Scanner(const char* text, int length, char* styles, bool styleSheet, LexState state)
        : m_text(text), m_length(length), m_styles(styles), m_sheet(styleSheet), m_st(state) {}

    template <typename LineEnd> void run(LineEnd lineEnd);
    int state() const { return m_st.encode(); }

private:
    char at(int i) const { return i < m_lineEnd ? m_text[i] : '\0'; }
    bool startsWith(int i, std::string_view lit) const {
        return m_lineEnd - i >= static_cast<int>(lit.size()) &&
               std::memcmp(m_text + i, lit.data(), lit.size()) == 0;
    }
    bool startsWithNoCase(int i, std::string_view lowerLit) const {
        return m_lineEnd - i >= static_cast<int>(lowerLit.size()) &&
               equalsNoCase(std::string_view(m_text + i, lowerLit.size()), lowerLit);
    }
    // Styles [m_pos, to) and moves on.
    void take(int to, int style) {
        std::memset(m_styles + m_pos, style, static_cast<size_t>(to - m_pos));
        m_pos = to;
    }
    template <typename Pred> int skipWhile(int i, Pred pred) const {
        while (i < m_lineEnd && pred(m_text[i]))
            ++i;
        return i;
    }
    void findLineEnd();
    int lineEndStyle() const;
    void step();
    bool closesElement(std::string_view lowerTag) const;

    void lexText();
    void lexMarkupOpen();
    void lexEntity();
    void lexTextNumber();
    void lexTag();
    void lexAttributeValue(char quote);
    void noteScriptLanguage(int valueEnd);
    void endTag();
    void lexComment();
    void lexDoctype();
    void startServer();
    void lexServer();

    void lexScript();
    void lexScriptString();
    void lexJs();
    bool lexJsRegex();
    void lexVb();
    void lexToLineEnd(int style);

    void lexCss();
    void lexSelector(char c);
    void lexPrelude(char c);
    void lexProperty(char c);
    void lexValue(char c);
    void lexValueToken(char c);
    void lexCssString(char quote);
    void lexStrayTag();

    const char* m_text;
    int m_length;
    char* m_styles;
    bool m_sheet;
    LexState m_st;
    int m_pos = 0;
    int m_lineStart = 0;
    int m_lineEnd = 0;
    bool m_regexAllowed = true;
    bool m_continued = false; // a backslash escaped this line's end inside a script string
};

void Scanner::findLineEnd() {
    const void* nl = std::memchr(m_text + m_pos, '\n', static_cast<size_t>(m_length - m_pos));
    int end = nl ? static_cast<int>(static_cast<const char*>(nl) - m_text) : m_length;
    const void* cr = std::memchr(m_text + m_pos, '\r', static_cast<size_t>(end - m_pos));
    m_lineEnd = cr ? static_cast<int>(static_cast<const char*>(cr) - m_text) : end;
}

template <typename LineEnd> void Scanner::run(LineEnd lineEnd) {
    findLineEnd();
    while (m_pos < m_length) {
        if (m_pos < m_lineEnd) {
            step();
            continue;
        }
        int next = m_pos + 1;
        if (m_text[m_pos] == '\r' && next < m_length && m_text[next] == '\n')
            ++next;
        // A script string ends at the line end unless a backslash carries it over.
        if (m_st.context == InScript && !m_st.server && !m_continued &&
            (m_st.script == DoubleString || m_st.script == SingleString))
            m_st.script = Code;
        take(next, lineEndStyle());
        lineEnd(m_st.encode());
        m_lineStart = m_pos;
        m_regexAllowed = true;
        m_continued = false;
        findLineEnd();
    }
}

// Line ends take the style of what goes on across them, so filled styles stay whole.
int Scanner::lineEndStyle() const {
    if (m_st.server)
        return SyntaxLexer::ServerCode;
    switch (m_st.context) {
    case InComment:
        return SyntaxLexer::Comment;
    case InDoctype:
        return SyntaxLexer::Doctype;
    case InScript:
        return m_st.script == BlockComment     ? SyntaxLexer::ScriptComment
               : m_st.script == TemplateString ? SyntaxLexer::ScriptString
                                               : SyntaxLexer::Default;
    case InCss:
        return m_st.cssComment ? SyntaxLexer::CssComment : SyntaxLexer::Default;
    case InTag:
        return m_st.attr >= AttrDouble ? SyntaxLexer::AttributeValue : SyntaxLexer::Default;
    default:
        return SyntaxLexer::Default;
    }
}

void Scanner::step() {
    if (m_st.server)
        return lexServer();
    const char c = m_text[m_pos];
    if (!m_sheet && c == '<' && m_st.context != Text && m_st.context != InDoctype) {
        const char next = at(m_pos + 1);
        if (next == '%' || next == '?')
            return startServer();
    }
    switch (m_st.context) {
    case Text:
        return lexText();
    case InTag:
        return lexTag();
    case InComment:
        return lexComment();
    case InDoctype:
        return lexDoctype();
    case InScript:
        return lexScript();
    default:
        return lexCss();
    }
}

// ---------------------------------------------------------------------------------------
// HTML

void Scanner::lexText() {
    const char c = m_text[m_pos];
    if (c == '<')
        return lexMarkupOpen();
    if (c == '&')
        return lexEntity();
    if (isDigit(c) && (m_pos == m_lineStart || !isWordByte(m_text[m_pos - 1])))
        return lexTextNumber();
    int i = m_pos + 1;
    while (i < m_lineEnd) {
        const char d = m_text[i];
        if (d == '<' || d == '&' || (isDigit(d) && !isWordByte(m_text[i - 1])))
            break;
        ++i;
    }
    take(i, SyntaxLexer::Default);
}

void Scanner::lexTextNumber() {
    int i = skipWhile(m_pos, [](char d) { return isDigit(d) || d == '.' || d == ','; });
    if (i < m_lineEnd && isWordByte(m_text[i])) // "2nd", "4x4": a word, not a number
        return take(skipWhile(i, isWordByte), SyntaxLexer::Default);
    while (m_text[i - 1] == '.' || m_text[i - 1] == ',')
        --i;
    take(i, SyntaxLexer::Number);
}

void Scanner::lexEntity() {
    int i = m_pos + 1;
    if (at(i) == '#') {
        const bool hex = lower(at(i + 1)) == 'x';
        i = skipWhile(i + (hex ? 2 : 1), hex ? isHexDigit : isDigit);
    } else {
        i = skipWhile(i, [](char d) { return isAlpha(d) || isDigit(d); });
    }
    if (at(i) == ';')
        ++i;
    // A lone ampersand is shown as the special character it is.
    take(i, SyntaxLexer::Entity);
}

void Scanner::lexMarkupOpen() {
    const int p = m_pos;
    const char next = at(p + 1);
    if (startsWith(p, "<!--")) {
        m_st.context = InComment;
        return take(p + 4, SyntaxLexer::Comment);
    }
    if (next == '!' || (next == '?' && startsWithNoCase(p + 2, "xml"))) {
        m_st.context = InDoctype;
        return take(p + 2, SyntaxLexer::Doctype);
    }
    if (next == '%' || next == '?')
        return startServer();
    const bool closing = next == '/';
    const int nameStart = p + (closing ? 2 : 1);
    if (!isAlpha(at(nameStart)))
        return take(p + 1, SyntaxLexer::Entity); // a stray '<' in text
    const int nameEnd = skipWhile(nameStart, isTagNameByte);
    const std::string_view name(m_text + nameStart, static_cast<size_t>(nameEnd - nameStart));
    m_st.context = InTag;
    m_st.closing = closing;
    m_st.attr = AttrName;
    m_st.vbscript = 0;
    m_st.tagKind = equalsNoCase(name, "a")        ? AnchorTag
                   : equalsNoCase(name, "script") ? ScriptTag
                   : equalsNoCase(name, "style")  ? StyleTag
                                                  : OtherTag;
    take(nameEnd, m_st.tagKind == AnchorTag ? SyntaxLexer::Anchor : SyntaxLexer::Tag);
}

void Scanner::lexTag() {
    const char c = m_text[m_pos];
    const int tagStyle = m_st.tagKind == AnchorTag ? SyntaxLexer::Anchor : SyntaxLexer::Tag;
    if (m_st.attr == AttrDouble || m_st.attr == AttrSingle)
        return lexAttributeValue(m_st.attr == AttrDouble ? '"' : '\'');
    if (c == '>') {
        take(m_pos + 1, tagStyle);
        return endTag();
    }
    if (c == '/' && at(m_pos + 1) == '>') {
        take(m_pos + 2, tagStyle);
        m_st.tagKind = OtherTag; // self-closed: no script or style body follows
        return endTag();
    }
    if (isSpace(c))
        return take(skipWhile(m_pos, isSpace), SyntaxLexer::Default);
    if (c == '=') {
        m_st.attr = AttrAfterEquals;
        return take(m_pos + 1, tagStyle);
    }
    if (c == '"' || c == '\'') {
        m_st.attr = c == '"' ? AttrDouble : AttrSingle;
        return take(m_pos + 1, SyntaxLexer::AttributeValue);
    }
    if (c == '/')
        return take(m_pos + 1, tagStyle);
    auto nameByte = [](char d) {
        return !isSpace(d) && d != '=' && d != '>' && d != '"' && d != '\'' && d != '<';
    };
    const int end = skipWhile(m_pos + 1, nameByte);
    if (m_st.attr != AttrAfterEquals) {
        m_st.attr = AttrAfterName;
        return take(end, SyntaxLexer::AttributeName);
    }
    // An unquoted value; a plain number (width=100, 50%) stands out as one.
    noteScriptLanguage(end);
    int digits = skipWhile(m_pos, [](char d) { return isDigit(d) || d == '.'; });
    if (digits < end && m_text[digits] == '%')
        ++digits;
    m_st.attr = AttrName;
    take(end, isDigit(c) && digits == end ? SyntaxLexer::Number : SyntaxLexer::AttributeValue);
}

// language="VBScript" or type="text/vbscript" on a script tag makes its body VBScript.
void Scanner::noteScriptLanguage(int valueEnd) {
    if (m_st.tagKind != ScriptTag)
        return;
    for (int j = m_pos; j + 3 <= valueEnd; ++j)
        if (startsWithNoCase(j, "vbs"))
            m_st.vbscript = 1;
}

void Scanner::lexAttributeValue(char quote) {
    int i = m_pos;
    while (i < m_lineEnd && m_text[i] != quote && m_text[i] != '<')
        ++i;
    noteScriptLanguage(i);
    if (i < m_lineEnd && m_text[i] == quote) {
        m_st.attr = AttrName;
        return take(i + 1, SyntaxLexer::AttributeValue);
    }
    take(i == m_pos ? i + 1 : i, SyntaxLexer::AttributeValue);
}

void Scanner::endTag() {
    const bool opening = !m_st.closing;
    const uint8_t kind = m_st.tagKind;
    const uint8_t vbscript = m_st.vbscript;
    m_st = LexState();
    if (opening && kind == ScriptTag) {
        m_st.context = InScript;
        m_st.vbscript = vbscript;
        m_regexAllowed = true;
    } else if (opening && kind == StyleTag) {
        m_st.context = InCss;
    }
}

bool Scanner::closesElement(std::string_view lowerTag) const {
    return startsWithNoCase(m_pos, lowerTag) &&
           !isTagNameByte(at(m_pos + static_cast<int>(lowerTag.size())));
}

void Scanner::lexComment() {
    if (startsWith(m_pos, "-->")) {
        m_st.context = Text;
        return take(m_pos + 3, SyntaxLexer::Comment);
    }
    const int i = skipWhile(m_pos + 1, [](char d) { return d != '-' && d != '<'; });
    take(i, SyntaxLexer::Comment);
}

void Scanner::lexDoctype() {
    if (m_text[m_pos] == '>') {
        m_st.context = Text;
        return take(m_pos + 1, SyntaxLexer::Doctype);
    }
    take(skipWhile(m_pos + 1, [](char d) { return d != '>'; }), SyntaxLexer::Doctype);
}

void Scanner::startServer() {
    m_st.server = 1;
    m_st.serverQuestion = at(m_pos + 1) == '?';
    int i = m_pos + 2;
    if (at(i) == '=' || at(i) == '@')
        ++i;
    else if (m_st.serverQuestion && startsWithNoCase(i, "php"))
        i += 3;
    take(i, SyntaxLexer::ServerDelimiter);
}

void Scanner::lexServer() {
    const char close = m_st.serverQuestion ? '?' : '%';
    if (m_text[m_pos] == close && at(m_pos + 1) == '>') {
        m_st.server = 0;
        m_st.serverQuestion = 0;
        return take(m_pos + 2, SyntaxLexer::ServerDelimiter);
    }
    take(skipWhile(m_pos + 1, [close](char d) { return d != close; }), SyntaxLexer::ServerCode);
}

// ---------------------------------------------------------------------------------------
// Scripts

void Scanner::lexScript() {
    if (m_text[m_pos] == '<' && closesElement("</script")) {
        m_st = LexState();
        m_st.context = InTag;
        m_st.closing = 1;
        m_st.tagKind = ScriptTag;
        return take(m_pos + 8, SyntaxLexer::Tag);
    }
    switch (m_st.script) {
    case BlockComment:
        if (startsWith(m_pos, "*/")) {
            m_st.script = Code;
            return take(m_pos + 2, SyntaxLexer::ScriptComment);
        }
        return take(skipWhile(m_pos + 1, [](char d) { return d != '*' && d != '<'; }),
                    SyntaxLexer::ScriptComment);
    case Code:
        return m_st.vbscript ? lexVb() : lexJs();
    default:
        return lexScriptString();
    }
}

void Scanner::lexScriptString() {
    const char quote = m_st.script == DoubleString ? '"' : m_st.script == SingleString ? '\'' : '`';
    const char c = m_text[m_pos];
    if (c == '\\') {
        m_continued = m_pos + 1 == m_lineEnd;
        return take(m_continued ? m_pos + 1 : m_pos + 2, SyntaxLexer::ScriptString);
    }
    if (c == quote) {
        m_st.script = Code;
        m_regexAllowed = false;
        return take(m_pos + 1, SyntaxLexer::ScriptString);
    }
    take(skipWhile(m_pos + 1, [quote](char d) { return d != quote && d != '\\' && d != '<'; }),
         SyntaxLexer::ScriptString);
}

// Styles to the line end, or to a closing </script> that cuts a line comment short.
void Scanner::lexToLineEnd(int style) {
    int i = m_pos + 1;
    while (i < m_lineEnd && !(m_text[i] == '<' && startsWithNoCase(i, "</script")))
        ++i;
    take(i, style);
}

void Scanner::lexJs() {
    const char c = m_text[m_pos];
    const char next = at(m_pos + 1);
    if (isSpace(c))
        return take(skipWhile(m_pos, isSpace), SyntaxLexer::Default);
    // "<!--" and a "-->" that opens a line are the old hide-from-browsers markers.
    if ((c == '/' && next == '/') || startsWith(m_pos, "<!--") ||
        (c == '-' && startsWith(m_pos, "-->") && skipWhile(m_lineStart, isSpace) == m_pos))
        return lexToLineEnd(SyntaxLexer::ScriptComment);
    if (c == '/' && next == '*') {
        m_st.script = BlockComment;
        return take(m_pos + 2, SyntaxLexer::ScriptComment);
    }
    if (c == '"' || c == '\'' || c == '`') {
        m_st.script = c == '"' ? DoubleString : c == '\'' ? SingleString : TemplateString;
        return take(m_pos + 1, SyntaxLexer::ScriptString);
    }
    if (c == '/' && m_regexAllowed && lexJsRegex())
        return;
    if (isDigit(c) || (c == '.' && isDigit(next))) {
        m_regexAllowed = false;
        const bool hex = c == '0' && lower(next) == 'x';
        int i = m_pos + 1;
        for (; i < m_lineEnd; ++i) {
            const char d = m_text[i];
            const bool exponentSign = (d == '+' || d == '-') && !hex && lower(m_text[i - 1]) == 'e';
            if (!isWordByte(d) && d != '.' && !exponentSign)
                break;
        }
        return take(i, SyntaxLexer::ScriptNumber);
    }
    if (isWordByte(c) || c == '$') {
        const int end = skipWhile(m_pos + 1, [](char d) { return isWordByte(d) || d == '$'; });
        const std::string_view word(m_text + m_pos, static_cast<size_t>(end - m_pos));
        const bool keyword = isJsKeyword(word);
        m_regexAllowed = keyword && jsKeywordAllowsRegex(word);
        return take(end, keyword ? SyntaxLexer::ScriptKeyword : SyntaxLexer::ScriptDefault);
    }
    m_regexAllowed = c != ')' && c != ']';
    take(m_pos + 1, SyntaxLexer::ScriptDefault);
}

bool Scanner::lexJsRegex() {
    bool inClass = false;
    for (int i = m_pos + 1; i < m_lineEnd; ++i) {
        const char d = m_text[i];
        if (d == '\\') {
            ++i;
        } else if (d == '[') {
            inClass = true;
        } else if (d == ']') {
            inClass = false;
        } else if (d == '/' && !inClass) {
            if (i == m_pos + 1)
                return false; // "//" is a comment, handled before
            m_regexAllowed = false;
            take(skipWhile(i + 1, isAlpha), SyntaxLexer::ScriptString);
            return true;
        }
    }
    return false;
}

void Scanner::lexVb() {
    const char c = m_text[m_pos];
    if (isSpace(c))
        return take(skipWhile(m_pos, isSpace), SyntaxLexer::Default);
    if (c == '\'' || startsWith(m_pos, "<!--"))
        return lexToLineEnd(SyntaxLexer::ScriptComment);
    if (c == '"') {
        int i = m_pos + 1;
        while (i < m_lineEnd && !(m_text[i] == '"' && at(i + 1) != '"'))
            i += m_text[i] == '"' ? 2 : 1; // "" is a quote inside the string
        return take(i < m_lineEnd ? i + 1 : i, SyntaxLexer::ScriptString);
    }
    if (isDigit(c) || (c == '&' && lower(at(m_pos + 1)) == 'h' && isHexDigit(at(m_pos + 2)))) {
        const int end = skipWhile(m_pos + 1, [](char d) { return isWordByte(d) || d == '.'; });
        return take(end, SyntaxLexer::ScriptNumber);
    }
    if (isWordByte(c)) {
        const int end = skipWhile(m_pos + 1, isWordByte);
        char word[12];
        const int length = end - m_pos;
        if (length >= static_cast<int>(sizeof word))
            return take(end, SyntaxLexer::ScriptDefault);
        for (int k = 0; k < length; ++k)
            word[k] = lower(m_text[m_pos + k]);
        const std::string_view lowered(word, static_cast<size_t>(length));
        if (lowered == "rem")
            return lexToLineEnd(SyntaxLexer::ScriptComment);
        return take(end,
                    isVbKeyword(lowered) ? SyntaxLexer::ScriptKeyword : SyntaxLexer::ScriptDefault);
    }
    take(m_pos + 1, SyntaxLexer::ScriptDefault);
}

// ---------------------------------------------------------------------------------------
// Style sheets

void Scanner::lexCss() {
    const char c = m_text[m_pos];
    if (c == '<' && !m_sheet && closesElement("</style")) {
        m_st = LexState();
        m_st.context = InTag;
        m_st.closing = 1;
        m_st.tagKind = StyleTag;
        return take(m_pos + 7, SyntaxLexer::Tag);
    }
    if (m_st.cssComment) {
        if (startsWith(m_pos, "*/")) {
            m_st.cssComment = 0;
            return take(m_pos + 2, SyntaxLexer::CssComment);
        }
        return take(skipWhile(m_pos + 1, [](char d) { return d != '*' && d != '<'; }),
                    SyntaxLexer::CssComment);
    }
    switch (c) {
    case ' ':
    case '\t':
        return take(skipWhile(m_pos, isSpace), SyntaxLexer::Default);
    case '/':
        if (at(m_pos + 1) == '*') {
            m_st.cssComment = 1;
            return take(m_pos + 2, SyntaxLexer::CssComment);
        }
        break;
    case '"':
    case '\'':
        return lexCssString(c);
    case '<':
        // Markup that often wraps a style sheet: "<!-- note -->" on one line is a comment,
        // a lone "<!--" only hides the rules from old browsers.
        if (startsWith(m_pos, "<!--")) {
            const std::string_view rest(m_text + m_pos + 4,
                                        static_cast<size_t>(m_lineEnd - m_pos - 4));
            const size_t close = rest.find("-->");
            return take(close == std::string_view::npos ? m_pos + 4
                                                        : m_pos + 7 + static_cast<int>(close),
                        SyntaxLexer::Comment);
        }
        if (m_sheet && (isAlpha(at(m_pos + 1)) || at(m_pos + 1) == '/'))
            return lexStrayTag();
        break;
    case '-':
        if (startsWith(m_pos, "-->"))
            return take(m_pos + 3, SyntaxLexer::Comment);
        break;
    default:
        break;
    }
    switch (m_st.css) {
    case Selector:
        return lexSelector(c);
    case AtRulePrelude:
        return lexPrelude(c);
    case Property:
        return lexProperty(c);
    default:
        return lexValue(c);
    }
}

void Scanner::lexCssString(char quote) {
    int i = m_pos + 1;
    while (i < m_lineEnd && m_text[i] != quote)
        i += m_text[i] == '\\' ? 2 : 1;
    take(i < m_lineEnd ? i + 1 : m_lineEnd, SyntaxLexer::CssString);
}

void Scanner::lexSelector(char c) {
    const char next = at(m_pos + 1);
    if (c == '@') {
        const int end = skipWhile(m_pos + 1, isCssIdentByte);
        m_st.css = AtRulePrelude;
        m_st.atRuleDeclarations = holdsDeclarations(
            std::string_view(m_text + m_pos + 1, static_cast<size_t>(end - m_pos - 1)));
        return take(end, SyntaxLexer::CssAtRule);
    }
    if (c == '{') {
        m_st.css = Property;
        return take(m_pos + 1, SyntaxLexer::CssOperator);
    }
    if (c == '}') {
        if (m_st.depth > 0)
            --m_st.depth;
        return take(m_pos + 1, SyntaxLexer::CssOperator);
    }
    if ((c == '.' || c == '#') && isCssIdentByte(next))
        return take(skipWhile(m_pos + 1, isCssIdentByte),
                    c == '.' ? SyntaxLexer::CssClass : SyntaxLexer::CssId);
    if (c == ':') {
        const int name = m_pos + (next == ':' ? 2 : 1);
        return take(skipWhile(name, isCssIdentByte), SyntaxLexer::CssPseudo);
    }
    if (isDigit(c)) // keyframe stops: 50%
        return take(skipWhile(m_pos + 1, [](char d) { return isDigit(d) || d == '.' || d == '%'; }),
                    SyntaxLexer::CssNumber);
    if (isCssIdentByte(c) || c == '*')
        return take(skipWhile(m_pos + 1, isCssIdentByte), SyntaxLexer::CssSelector);
    take(m_pos + 1, SyntaxLexer::CssOperator);
}

void Scanner::lexPrelude(char c) {
    if (c == '{') {
        if (m_st.atRuleDeclarations)
            m_st.css = Property;
        else {
            m_st.css = Selector;
            if (m_st.depth < 15)
                ++m_st.depth;
        }
        m_st.atRuleDeclarations = 0;
        return take(m_pos + 1, SyntaxLexer::CssOperator);
    }
    if (c == ';' || c == '}') {
        m_st.css = Selector;
        m_st.atRuleDeclarations = 0;
        if (c == '}')
            return lexSelector(c);
        return take(m_pos + 1, SyntaxLexer::CssOperator);
    }
    lexValueToken(c);
}

void Scanner::lexProperty(char c) {
    if (isCssIdentByte(c) || (c == '*' && isCssIdentByte(at(m_pos + 1))))
        return take(skipWhile(m_pos + 1, isCssIdentByte), SyntaxLexer::CssProperty);
    if (c == ':')
        m_st.css = Value;
    else if (c == '}')
        m_st.css = Selector;
    else if (c == '@')
        return take(skipWhile(m_pos + 1, isCssIdentByte), SyntaxLexer::CssAtRule);
    take(m_pos + 1, SyntaxLexer::CssOperator);
}

void Scanner::lexValue(char c) {
    if (c == ';' || c == '}') {
        m_st.css = c == ';' ? Property : Selector;
        return take(m_pos + 1, SyntaxLexer::CssOperator);
    }
    if (c == '!') {
        const int word = skipWhile(m_pos + 1, isSpace);
        if (startsWithNoCase(word, "important"))
            return take(word + 9, SyntaxLexer::CssImportant);
    }
    lexValueToken(c);
}

void Scanner::lexValueToken(char c) {
    const char next = at(m_pos + 1);
    if (c == '#' && isCssIdentByte(next)) {
        const int end = skipWhile(m_pos + 1, isCssIdentByte);
        const bool colour = skipWhile(m_pos + 1, isHexDigit) == end;
        return take(end, colour ? SyntaxLexer::CssNumber : SyntaxLexer::CssValue);
    }
    const bool signedNumber = (c == '+' || c == '-') &&
                              (isDigit(next) || (next == '.' && isDigit(at(m_pos + 2)))) &&
                              (m_pos == m_lineStart || !isCssIdentByte(m_text[m_pos - 1]));
    if (isDigit(c) || (c == '.' && isDigit(next)) || signedNumber) {
        int i = skipWhile(m_pos + 1, [](char d) { return isDigit(d) || d == '.'; });
        i = at(i) == '%' ? i + 1 : skipWhile(i, isCssIdentByte); // the unit belongs to it
        return take(i, SyntaxLexer::CssNumber);
    }
    if (isCssIdentByte(c)) {
        const int end = skipWhile(m_pos + 1, isCssIdentByte);
        const bool url = end - m_pos == 3 && startsWithNoCase(m_pos, "url") && at(end) == '(';
        take(end, SyntaxLexer::CssValue);
        if (url && at(end + 1) != '"' && at(end + 1) != '\'') {
            take(end + 1, SyntaxLexer::CssOperator);
            take(skipWhile(m_pos, [](char d) { return d != ')'; }), SyntaxLexer::CssString);
        }
        return;
    }
    take(m_pos + 1, SyntaxLexer::CssOperator);
}

// A tag left in a style sheet file, such as the <style> lines of the blank template:
// shown as markup, within its line.
void Scanner::lexStrayTag() {
    take(skipWhile(m_pos + (at(m_pos + 1) == '/' ? 2 : 1), isTagNameByte), SyntaxLexer::Tag);
    bool value = false;
    while (m_pos < m_lineEnd) {
        const char c = m_text[m_pos];
        if (c == '>')
            return take(m_pos + 1, SyntaxLexer::Tag);
        if (isSpace(c)) {
            take(skipWhile(m_pos, isSpace), SyntaxLexer::Default);
        } else if (c == '=' || c == '/') {
            value = c == '=';
            take(m_pos + 1, SyntaxLexer::Tag);
        } else if (c == '"' || c == '\'') {
            const int close = skipWhile(m_pos + 1, [c](char d) { return d != c; });
            take(close < m_lineEnd ? close + 1 : close, SyntaxLexer::AttributeValue);
            value = false;
        } else {
            const int end = skipWhile(
                m_pos + 1, [](char d) { return !isSpace(d) && d != '=' && d != '>' && d != '/'; });
            take(end, value ? SyntaxLexer::AttributeValue : SyntaxLexer::AttributeName);
            value = false;
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------------------

SyntaxLexer::SyntaxLexer(QObject* parent) : QsciLexerCustom(parent) {
    setDefaultFont(monospaceFont());
    setDefaultColor(QColor(kLooks[Default].colour));
    setDefaultPaper(QColor(White));
}

const char* SyntaxLexer::language() const {
    return m_mode == Mode::StyleSheet ? "CSS" : "HTML";
}

QString SyntaxLexer::description(int style) const {
    return isStyle(style) ? QString::fromLatin1(kLooks[style].description) : QString();
}

QColor SyntaxLexer::defaultColor(int style) const {
    return QColor(kLooks[isStyle(style) ? style : Default].colour);
}

QColor SyntaxLexer::defaultPaper(int style) const {
    return QColor(kLooks[isStyle(style) ? style : Default].paper);
}

bool SyntaxLexer::defaultEolFill(int style) const {
    return style == ServerCode;
}

QFont SyntaxLexer::defaultFont(int style) const {
    QFont font = QsciLexer::defaultFont();
    if (isStyle(style)) {
        font.setBold(kLooks[style].bold);
        font.setItalic(kLooks[style].italic);
    }
    return font;
}

QFont SyntaxLexer::font(int style) const {
    return defaultFont(style);
}

long SyntaxLexer::send(unsigned int message, unsigned long wParam, long lParam) const {
    return editor()->SendScintilla(message, wParam, lParam);
}

void SyntaxLexer::styleText(int start, int end) {
    if (!editor())
        return;
    const long length = send(QsciScintillaBase::SCI_GETLENGTH);
    end = static_cast<int>(qMin<long>(end, length));
    if (start < 0 || start >= end)
        return;
    // Whole lines only, so every line end gets its state.
    long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
    long from = send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long lastLine =
        send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end - 1));
    long to =
        send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(lastLine + 1));
    if (to <= from || to > length)
        to = length;
    int state = line > 0 ? storedForm(static_cast<int>(send(QsciScintillaBase::SCI_GETLINESTATE,
                                                            static_cast<unsigned long>(line - 1))),
                                      m_mode == Mode::StyleSheet)
                         : 0;

    // Line states concern only this lexer; a notification for each would cost more than
    // the lexing on the first pass over a large file.
    const long mask = send(QsciScintillaBase::SCI_GETMODEVENTMASK);
    send(QsciScintillaBase::SCI_SETMODEVENTMASK,
         static_cast<unsigned long>(mask) &
             ~static_cast<unsigned long>(QsciScintillaBase::SC_MOD_CHANGELINESTATE));
    // A screenful is one piece; a whole large file goes in pieces of whole lines, so the
    // buffers stay small and are reused.
    while (from < to) {
        long upTo = to;
        if (to - from > ChunkBytes) {
            const long cut = send(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                  static_cast<unsigned long>(from + ChunkBytes));
            upTo = send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(cut));
            if (upTo <= from) // one line longer than a piece: take it whole
                upTo = send(QsciScintillaBase::SCI_POSITIONFROMLINE,
                            static_cast<unsigned long>(cut + 1));
            if (upTo <= from || upTo > to)
                upTo = to;
        }
        state = styleLines(from, upTo, line, state);
        from = upTo;
    }
    send(QsciScintillaBase::SCI_SETMODEVENTMASK, static_cast<unsigned long>(mask));
    if (m_text.capacity() > KeptBytes) { // after a pathologically long line
        m_text = QByteArray();
        m_styles = QByteArray();
    }
}

int SyntaxLexer::styleLines(long from, long to, long& line, int state) {
    const int size = static_cast<int>(to - from);
    m_text.resize(size + 1);
    m_styles.resize(size);
    editor()->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, from, to, m_text.data());

    const bool sheet = m_mode == Mode::StyleSheet;
    LexState initial = LexState::decode(state);
    if (sheet)
        initial.context = InCss;
    Scanner scanner(m_text.constData(), size, m_styles.data(), sheet, initial);
    m_lineStates.clear();
    scanner.run([this](int lineState) { m_lineStates.push_back(lineState); });

    send(QsciScintillaBase::SCI_STARTSTYLING, static_cast<unsigned long>(from));
    editor()->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, static_cast<uintptr_t>(size),
                            m_styles.constData());
    for (const int lineState : m_lineStates)
        send(QsciScintillaBase::SCI_SETLINESTATE, static_cast<unsigned long>(line++),
             storedForm(lineState, sheet));
    return scanner.state();
}
