/*
 * Parses style sheet text into one flat CssSheet: rules with prelude and block spans and parent
 * indexes, declarations with name and value spans, and problems with offsets and messages. Parser
 * moves m_at once through [start, end). run dispatches on the next character to closeBlock,
 * parseAtRule or parseItem, and each of these uses scanItem to find the ";", "{" or "}" ending the
 * item, passing over comments, strings, escapes and unquoted url(). Open blocks sit on m_open as
 * indexes into sheet.rules, and scanItem leaves the first top-level colon in m_firstColon for
 * addDeclaration. For a page, FindStyleBlocks finds each <style> body, and every body is parsed
 * into the same sheet.
 */
#include "CssSheet.h"

#include "CssText.h"

#include <QStringLiteral>

namespace {

using namespace CssText;

// Compares case-insensitively on the text side only, so `word` must be lower case. Returns false
// if the text ends before the word does.
bool matchesAt(QByteArrayView text, qsizetype at, const char* word) {
    for (qsizetype i = 0; word[i]; ++i) {
        if (at + i >= text.size())
            return false;
        const char c = text[at + i];
        if ((c >= 'A' && c <= 'Z' ? char(c + 32) : c) != word[i])
            return false;
    }
    return true;
}

// A character in double quotes for messages: quoted(')') gives "\")\"".
QString quoted(char c) {
    return QStringLiteral("\"%1\"").arg(QLatin1Char(c));
}

// Reads one part of a text as rules. Blocks are kept on a stack of our own, so a
// sheet nested thousands deep cannot exhaust the call stack.
class Parser {
public:
    // Offsets stay absolute in `text`; reading stops at `end` through at() and m_end.
    Parser(QByteArrayView text, qsizetype start, qsizetype end, CssSheet& sheet)
        : m_text(text), m_at(start), m_end(end), m_sheet(sheet) {}

    void run();

private:
    char at(qsizetype i) const { return i < m_end ? m_text[i] : '\0'; }
    void problem(qsizetype start, qsizetype end, const QString& message,
                 CssProblem::Severity severity = CssProblem::Error) {
        m_sheet.problems.push_back({start, end, severity, message});
    }
    void skipSpaceAndComments(bool topLevel);
    void skipComment();
    void skipString();
    bool atUnquotedUrl() const;
    void skipUrl();
    qsizetype scanItem(bool customValue);
    void closeBlock();
    void parseAtRule();
    void parseItem();
    void openRule(qsizetype start, qsizetype brace, QByteArray atName);
    void addDeclaration(qsizetype start, qsizetype end);
    qsizetype trimBack(qsizetype from, qsizetype to) const;

    QByteArrayView m_text;
    qsizetype m_at;
    qsizetype m_end;
    CssSheet& m_sheet;
    // Indexes into m_sheet.rules of blocks still open, innermost last. Indexes are used because
    // push_back may move the rules.
    std::vector<int> m_open;
    // Set by scanItem and read by addDeclaration right after it.
    qsizetype m_firstColon = -1;
};

void Parser::run() {
    for (;;) {
        // HTML comment markers are skipped only outside every block.
        skipSpaceAndComments(m_open.empty());
        if (m_at >= m_end)
            break;
        const char c = m_text[m_at];
        if (c == '}') {
            closeBlock();
        } else if (c == ';') {
            ++m_at;
        } else if (c == '@') {
            parseAtRule();
        } else {
            parseItem();
        }
    }
    // Each block left open is reported at its "{" and extends to the region end, innermost first.
    for (auto it = m_open.rbegin(); it != m_open.rend(); ++it) {
        CssRule& rule = m_sheet.rules[*it];
        rule.end = m_end;
        problem(rule.blockStart, rule.blockStart + 1,
                QStringLiteral("Missing \"}\": this block is never closed"));
    }
}

// Reads through m_text.first(m_end), so the marker checks cannot look beyond the region.
void Parser::skipSpaceAndComments(bool topLevel) {
    while (m_at < m_end) {
        const char c = m_text[m_at];
        if (isSpace(c))
            ++m_at;
        else if (c == '/' && at(m_at + 1) == '*')
            skipComment();
        // A page's style block may hide its text from old browsers in an HTML comment.
        else if (topLevel && matchesAt(m_text.first(m_end), m_at, "<!--"))
            m_at += 4;
        else if (topLevel && matchesAt(m_text.first(m_end), m_at, "-->"))
            m_at += 3;
        else
            break;
    }
}

void Parser::skipComment() {
    const qsizetype start = m_at;
    m_at += 2;
    while (m_at < m_end && !(m_text[m_at] == '*' && at(m_at + 1) == '/'))
        ++m_at;
    if (m_at >= m_end) {
        problem(start, start + 2, QStringLiteral("Unclosed comment"));
        m_at = m_end;
    } else {
        m_at += 2;
    }
}

// A string ends at its matching quote. A raw newline, CR or form feed ends it as unclosed, leaving
// m_at on that character. A backslash skips the next character, so an escaped quote does not end
// it, and min clamps an escape at the very end.
void Parser::skipString() {
    const qsizetype start = m_at;
    const char quote = m_text[m_at++];
    while (m_at < m_end) {
        const char c = m_text[m_at];
        if (c == quote) {
            ++m_at;
            return;
        }
        if (c == '\n' || c == '\r' || c == '\f')
            break;
        m_at += c == '\\' ? 2 : 1;
    }
    m_at = std::min(m_at, m_end);
    problem(start, m_at, QStringLiteral("Unclosed string"));
}

bool Parser::atUnquotedUrl() const {
    // "url(" counts only as a word of its own ("myurl(" does not) and only with an unquoted
    // argument. A quoted one goes through skipString.
    if (!matchesAt(m_text.first(m_end), m_at, "url(") || (m_at > 0 && isNameChar(m_text[m_at - 1])))
        return false;
    qsizetype i = m_at + 4;
    while (i < m_end && isSpace(m_text[i]))
        ++i;
    return i < m_end && m_text[i] != '"' && m_text[i] != '\'';
}

void Parser::skipUrl() {
    // An address may hold ";" and "{" (data: addresses): it runs to its ")".
    const qsizetype start = m_at;
    m_at += 4;
    // A newline also stops the address; an unclosed one is reported at its "(" (start + 3).
    while (m_at < m_end && m_text[m_at] != ')' && m_text[m_at] != '\n')
        m_at += m_text[m_at] == '\\' ? 2 : 1;
    if (m_at < m_end && m_text[m_at] == ')') {
        ++m_at;
        return;
    }
    m_at = std::min(m_at, m_end);
    problem(start + 3, start + 4, QStringLiteral("Missing \")\""));
}

// Moves to the first ";", "{" or "}" that ends the item starting here and returns its
// offset (m_end at the end). Brackets left open at that point are reported; in a custom
// property's value braces pair up like brackets instead.
qsizetype Parser::scanItem(bool customValue) {
    // Each open bracket is stacked with its offset. In a custom value, "{...}" and the ";" inside
    // it belong to the value: "--x: { a; b }" is one item. A "}" first reports and pops any "(" or
    // "[" still open inside it. A closer that does not match the top is reported and skipped, so
    // in "a(b]" the "]" is unmatched and the "(" is later reported missing.
    std::vector<std::pair<char, qsizetype>> brackets;
    int braces = 0; // open in a custom property's value
    m_firstColon = -1;
    while (m_at < m_end) {
        const char c = m_text[m_at];
        if (c == '/' && at(m_at + 1) == '*') {
            skipComment();
        } else if (c == '"' || c == '\'') {
            skipString();
        } else if (c == '\\') {
            m_at += 2;
        } else if ((c == 'u' || c == 'U') && atUnquotedUrl()) {
            skipUrl();
        } else if (c == '(' || c == '[' || (customValue && c == '{')) {
            braces += c == '{';
            brackets.emplace_back(c, m_at++);
        } else if (c == ')' || c == ']' || (c == '}' && braces > 0)) {
            if (c == '}') {
                --braces;
                while (!brackets.empty() && brackets.back().first != '{') {
                    problem(brackets.back().second, brackets.back().second + 1,
                            QStringLiteral("Missing ") +
                                quoted(brackets.back().first == '(' ? ')' : ']'));
                    brackets.pop_back();
                }
            }
            const char opener = c == ')' ? '(' : c == ']' ? '[' : '{';
            if (!brackets.empty() && brackets.back().first == opener)
                brackets.pop_back();
            else
                problem(m_at, m_at + 1, QStringLiteral("Unmatched ") + quoted(c));
            ++m_at;
        } else if (c == ';' && braces > 0) {
            ++m_at;
        } else if (c == '{' || c == '}' || c == ';') {
            break;
        } else {
            // Only a colon outside every bracket counts: in "color: rgb(a:b)" it is the one after
            // "color".
            if (c == ':' && brackets.empty() && m_firstColon < 0)
                m_firstColon = m_at;
            ++m_at;
        }
    }
    // An escape step of 2 may overshoot the region end.
    m_at = std::min(m_at, m_end);
    for (const auto& [opener, offset] : brackets) {
        const char closer = opener == '(' ? ')' : opener == '[' ? ']' : '}';
        problem(offset, offset + 1, QStringLiteral("Missing ") + quoted(closer));
    }
    return m_at;
}

qsizetype Parser::trimBack(qsizetype from, qsizetype to) const {
    while (to > from && isSpace(m_text[to - 1]))
        --to;
    return to;
}

// A stray "}" is reported and skipped; otherwise the innermost block closes with its end just past
// the "}".
void Parser::closeBlock() {
    if (m_open.empty()) {
        problem(m_at, m_at + 1, QStringLiteral("Unmatched \"}\""));
    } else {
        CssRule& rule = m_sheet.rules[m_open.back()];
        rule.end = m_at + 1;
        rule.closed = true;
        m_open.pop_back();
    }
    ++m_at;
}

// The rule spans to the region end until its "}" arrives. The parent gains a child and counts as
// having content, and parsing resumes after the "{".
void Parser::openRule(qsizetype start, qsizetype brace, QByteArray atName) {
    CssRule rule;
    rule.start = start;
    rule.preludeEnd = trimBack(start, brace);
    rule.blockStart = brace;
    rule.end = m_end;
    rule.atName = std::move(atName);
    rule.parent = m_open.empty() ? -1 : m_open.back();
    if (rule.parent >= 0) {
        ++m_sheet.rules[rule.parent].childRules;
        m_sheet.rules[rule.parent].hasContent = true;
    }
    m_sheet.rules.push_back(std::move(rule));
    m_open.push_back(int(m_sheet.rules.size() - 1));
    m_at = brace + 1;
}

// The name after "@" is lower-cased, with escapes taken raw. A "{" opens an at-rule block. A ";"
// ends a statement such as "@import", which leaves no rule. A "}" is left for run.
void Parser::parseAtRule() {
    if (!m_open.empty())
        m_sheet.rules[m_open.back()].hasContent = true;
    const qsizetype start = m_at++;
    while (m_at < m_end && (isNameChar(m_text[m_at]) || m_text[m_at] == '\\'))
        m_at += m_text[m_at] == '\\' ? 2 : 1;
    m_at = std::min(m_at, m_end);
    const QByteArray name = m_text.sliced(start + 1, m_at - start - 1).toByteArray().toLower();
    const qsizetype end = scanItem(false);
    if (end < m_end && m_text[end] == '{')
        openRule(start, end, name);
    else if (end < m_end && m_text[end] == ';')
        ++m_at;
}

void Parser::parseItem() {
    const qsizetype start = m_at;
    // "--" starts a custom property only inside a block, where its braces never open a rule. Any
    // other item ending at "{" opens a rule, so "a:hover {" nests.
    const bool custom = !m_open.empty() && at(start) == '-' && at(start + 1) == '-';
    const qsizetype end = scanItem(custom);
    const char stop = end < m_end ? m_text[end] : '\0';
    if (stop == '{' && !custom) {
        openRule(start, end, QByteArray());
        return;
    }
    if (stop == ';')
        ++m_at;
    // Inside a block, every other item is a declaration, including one ended by "}" without ";".
    // At top level, ";" marks a stray declaration, while "}" or the end marks a selector with no
    // block.
    if (!m_open.empty()) {
        m_sheet.rules[m_open.back()].hasContent = true;
        addDeclaration(start, trimBack(start, end));
    } else if (stop == ';') {
        problem(start, trimBack(start, end), QStringLiteral("Declaration outside a rule"));
    } else {
        problem(start, trimBack(start, end), QStringLiteral("Missing \"{\" after this selector"));
    }
}

void Parser::addDeclaration(qsizetype start, qsizetype end) {
    // The colon must lie inside the trimmed item; "color red;" is reported and nothing is
    // recorded.
    if (m_firstColon < 0 || m_firstColon >= end) {
        problem(start, end, QStringLiteral("Expected \":\" in this declaration"));
        return;
    }
    CssDeclaration declaration;
    declaration.nameStart = start;
    declaration.nameEnd = trimBack(start, m_firstColon);
    qsizetype valueStart = m_firstColon + 1;
    while (valueStart < end && isSpace(m_text[valueStart]))
        ++valueStart;
    qsizetype valueEnd = end;
    // "!important" (any case, white space allowed after the "!") closes the value.
    qsizetype word = valueEnd;
    while (word > valueStart && isNameChar(m_text[word - 1]))
        --word;
    if (word < valueEnd &&
        m_text.sliced(word, valueEnd - word).compare("important", Qt::CaseInsensitive) == 0) {
        qsizetype bang = trimBack(valueStart, word);
        if (bang > valueStart && m_text[bang - 1] == '!') {
            declaration.important = true;
            valueEnd = trimBack(valueStart, bang - 1);
        }
    }
    declaration.valueStart = valueStart;
    // The value may be empty: "color:;" gives valueStart == valueEnd.
    declaration.valueEnd = std::max(valueStart, valueEnd);
    declaration.rule = m_open.back();
    m_sheet.rules[declaration.rule].declarations.push_back(int(m_sheet.declarations.size()));
    m_sheet.declarations.push_back(declaration);
}

// Linear case-insensitive search; -1 when absent.
qsizetype findNoCase(QByteArrayView text, qsizetype from, const char* word) {
    const qsizetype length = qsizetype(qstrlen(word));
    for (qsizetype i = from; i + length <= text.size(); ++i)
        if (matchesAt(text, i, word))
            return i;
    return -1;
}

} // namespace

// Scans each "<". HTML comments are skipped whole, or to the end if unclosed. "<style" must not be
// followed by a name character, so "<styles" is passed. The body runs from after the tag's ">" to
// "</style" in any case, or to the end. A tag with no ">" ends the scan.
std::vector<CssRegion> FindStyleBlocks(QByteArrayView html) {
    std::vector<CssRegion> regions;
    qsizetype at = 0;
    while (at < html.size()) {
        const qsizetype tag = html.indexOf('<', at);
        if (tag < 0)
            break;
        if (matchesAt(html, tag, "<!--")) {
            const qsizetype close = html.indexOf("-->", tag + 4);
            at = close < 0 ? html.size() : close + 3;
            continue;
        }
        // The character just after "<style", or '\0' at the end.
        const char after = tag + 6 < html.size() ? html[tag + 6] : '\0';
        if (!matchesAt(html, tag, "<style") || isNameChar(after)) {
            at = tag + 1;
            continue;
        }
        const qsizetype open = html.indexOf('>', tag);
        if (open < 0)
            break;
        const qsizetype close = findNoCase(html, open + 1, "</style");
        const qsizetype end = close < 0 ? html.size() : close;
        regions.push_back({open + 1, end});
        at = end;
    }
    return regions;
}

// Appends to `sheet`, so rule and declaration indexes continue across calls, while each part
// starts with no open block.
void ParseStyleSheetPart(QByteArrayView text, qsizetype start, qsizetype end, CssSheet& sheet) {
    Parser(text, start, end, sheet).run();
}

// For a page, every style block is parsed separately into one sheet, with offsets still counting
// from the start of the whole text.
CssSheet ParseStyleSheet(QByteArrayView text, bool page) {
    CssSheet sheet;
    if (!page) {
        ParseStyleSheetPart(text, 0, text.size(), sheet);
        return sheet;
    }
    for (const CssRegion& region : FindStyleBlocks(text))
        ParseStyleSheetPart(text, region.start, region.end, sheet);
    return sheet;
}

QString CssSimplifiedText(QByteArrayView text, qsizetype start, qsizetype end) {
    QByteArray out;
    out.reserve(std::min<qsizetype>(end - start, 200));
    bool space = false;
    for (qsizetype i = start; i < end; ++i) {
        const char c = text[i];
        if (c == '/' && i + 1 < end && text[i + 1] == '*') {
            const qsizetype close = text.first(end).indexOf("*/", i + 2);
            i = close < 0 ? end : close + 1;
            space = true;
        } else if (isSpace(c)) {
            space = true;
        } else {
            if (space && !out.isEmpty())
                out += ' ';
            space = false;
            out += c;
        }
    }
    return QString::fromUtf8(out);
}
