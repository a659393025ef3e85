// Style sheets: inside a style element or a whole style sheet file.

#include "Scanner.h"

#include "SyntaxStyle.h"

namespace highlighting {

void Scanner::lexCss() {
    const char c = m_text[m_pos];
    // A style sheet file (m_sheet) has no enclosing element to close, so there '<' goes on to the
    // cases below.
    if (c == '<' && !m_sheet && closesElement("</style"))
        return closeElement(StyleTag, "</style");
    // Comment state is tested before the switch, so nothing inside a comment is read as rule
    // syntax.
    if (m_st.cssComment) {
        if (startsWith(m_pos, "*/")) {
            m_st.cssComment = 0;
            return take(m_pos + 2, SyntaxStyle::CssComment);
        }
        return take(skipWhile(m_pos + 1, [](char d) { return d != '*' && d != '<'; }),
                    SyntaxStyle::CssComment);
    }
    switch (c) {
    case ' ':
    case '\t':
        // Only a space or a tab starts a whitespace run here. Other bytes go on to the state
        // switch.
        return take(skipWhile(m_pos, isSpace), SyntaxStyle::Default);
    case '/':
        if (at(m_pos + 1) == '*') {
            m_st.cssComment = 1;
            return take(m_pos + 2, SyntaxStyle::CssComment);
        }
        break;
    case '"':
    case '\'':
        return lexCssString(c);
    case '<':
        // Markup that often wraps a style sheet: "<!-- note -->" on one line is a comment,
        // a lone "<!--" only hides the rules from old browsers.
        if (startsWith(m_pos, "<!--")) {
            // Looks for "-->" only in the rest of this line. "<!---->" finds it at 0 and takes
            // m_pos+7, one Comment token. A lone "<!--" takes just its 4 bytes, and the rules
            // after it are styled as CSS.
            const std::string_view rest(m_text + m_pos + 4,
                                        static_cast<size_t>(m_lineEnd - m_pos - 4));
            const size_t close = rest.find("-->");
            return take(close == std::string_view::npos ? m_pos + 4
                                                        : m_pos + 7 + static_cast<int>(close),
                        SyntaxStyle::Comment);
        }
        // Only in a sheet file. Inside a style element a '<' that does not close it falls to the
        // state switch.
        if (m_sheet && (isAlpha(at(m_pos + 1)) || at(m_pos + 1) == '/'))
            return lexStrayTag();
        break;
    case '-':
        // A "-->" is styled as a comment wherever it appears, with no opening marker needed.
        if (startsWith(m_pos, "-->"))
            return take(m_pos + 3, SyntaxStyle::Comment);
        break;
    default:
        break;
    }
    // The parse state picks the token: Selector at the top or in a nested rule block,
    // AtRulePrelude after an @name, and Property or Value inside a declaration block.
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
    // A backslash skips the byte after it, so \" stays inside the string. After a backslash that
    // ends the line, i can pass m_lineEnd by one, so the end is clamped. An open string takes the
    // rest of the line.
    while (i < m_lineEnd && m_text[i] != quote)
        i += m_text[i] == '\\' ? 2 : 1;
    take(i < m_lineEnd ? i + 1 : m_lineEnd, SyntaxStyle::CssString);
}

void Scanner::lexSelector(char c) {
    const char next = at(m_pos + 1);
    if (c == '@') {
        const int end = skipWhile(m_pos + 1, isCssIdentByte);
        m_st.css = AtRulePrelude;
        // The flag waits in the state until lexPrelude meets '{'. It then chooses a declaration
        // block (Property) or a block of nested rules (Selector with depth raised).
        m_st.atRuleDeclarations = holdsDeclarations(
            std::string_view(m_text + m_pos + 1, static_cast<size_t>(end - m_pos - 1)));
        return take(end, SyntaxStyle::CssAtRule);
    }
    if (c == '{') {
        m_st.css = Property;
        return take(m_pos + 1, SyntaxStyle::CssOperator);
    }
    if (c == '}') {
        // The decrement happens only while depth is above 0, so a stray '}' cannot make it
        // negative.
        if (m_st.depth > 0)
            --m_st.depth;
        return take(m_pos + 1, SyntaxStyle::CssOperator);
    }
    if ((c == '.' || c == '#') && isCssIdentByte(next))
        return take(skipWhile(m_pos + 1, isCssIdentByte),
                    c == '.' ? SyntaxStyle::CssClass : SyntaxStyle::CssId);
    if (c == ':') {
        // Covers both ":hover" and "::before". A ':' with no name after it is styled alone.
        const int name = m_pos + (next == ':' ? 2 : 1);
        return take(skipWhile(name, isCssIdentByte), SyntaxStyle::CssPseudo);
    }
    if (isDigit(c)) // keyframe stops: 50%
        return take(skipWhile(m_pos + 1, [](char d) { return isDigit(d) || d == '.' || d == '%'; }),
                    SyntaxStyle::CssNumber);
    if (isCssIdentByte(c) || c == '*')
        return take(skipWhile(m_pos + 1, isCssIdentByte), SyntaxStyle::CssSelector);
    take(m_pos + 1, SyntaxStyle::CssOperator);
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
        // The flag is cleared at '{', ';' and '}' so a later at-rule starts from false.
        m_st.atRuleDeclarations = 0;
        return take(m_pos + 1, SyntaxStyle::CssOperator);
    }
    if (c == ';' || c == '}') {
        m_st.css = Selector;
        m_st.atRuleDeclarations = 0;
        // A '}' that ends the prelude goes through lexSelector so it also lowers depth.
        if (c == '}')
            return lexSelector(c);
        return take(m_pos + 1, SyntaxStyle::CssOperator);
    }
    lexValueToken(c);
}

void Scanner::lexProperty(char c) {
    // A '*' joined to a name, as in "*zoom", is part of the property.
    if (isCssIdentByte(c) || (c == '*' && isCssIdentByte(at(m_pos + 1))))
        return take(skipWhile(m_pos + 1, isCssIdentByte), SyntaxStyle::CssProperty);
    // ':' switches to Value and '}' back to Selector. Both, like any other punctuation here, are
    // styled as one operator byte below.
    if (c == ':')
        m_st.css = Value;
    else if (c == '}')
        m_st.css = Selector;
    else if (c == '@')
        return take(skipWhile(m_pos + 1, isCssIdentByte), SyntaxStyle::CssAtRule);
    take(m_pos + 1, SyntaxStyle::CssOperator);
}

void Scanner::lexValue(char c) {
    if (c == ';' || c == '}') {
        m_st.css = c == ';' ? Property : Selector;
        return take(m_pos + 1, SyntaxStyle::CssOperator);
    }
    if (c == '!') {
        // Spaces may sit between '!' and the word, as in "! important". Without the word, the '!'
        // becomes one operator byte in lexValueToken.
        const int word = skipWhile(m_pos + 1, isSpace);
        if (startsWithNoCase(word, "important"))
            return take(word + 9, SyntaxStyle::CssImportant);
    }
    lexValueToken(c);
}

void Scanner::lexValueToken(char c) {
    const char next = at(m_pos + 1);
    if (c == '#' && isCssIdentByte(next)) {
        const int end = skipWhile(m_pos + 1, isCssIdentByte);
        // A colour needs every byte of the name to be a hex digit: "#fff" is CssNumber, "#main" is
        // CssValue.
        const bool colour = skipWhile(m_pos + 1, isHexDigit) == end;
        return take(end, colour ? SyntaxStyle::CssNumber : SyntaxStyle::CssValue);
    }
    // A sign counts only when no identifier byte comes just before it. So ":-1px" starts a number
    // at the '-', while a '-' after a name byte does not.
    const bool signedNumber = (c == '+' || c == '-') &&
                              (isDigit(next) || (next == '.' && isDigit(at(m_pos + 2)))) &&
                              (m_pos == m_lineStart || !isCssIdentByte(m_text[m_pos - 1]));
    if (isDigit(c) || (c == '.' && isDigit(next)) || signedNumber) {
        int i = skipWhile(m_pos + 1, [](char d) { return isDigit(d) || d == '.'; });
        i = at(i) == '%' ? i + 1 : skipWhile(i, isCssIdentByte); // the unit belongs to it
        return take(i, SyntaxStyle::CssNumber);
    }
    if (isCssIdentByte(c)) {
        const int end = skipWhile(m_pos + 1, isCssIdentByte);
        // An unquoted url( is handled in one call: "url" as a value, '(' as an operator, and
        // everything up to ')' on this line as a string. A quoted url leaves the '(' for the next
        // call.
        const bool url = end - m_pos == 3 && startsWithNoCase(m_pos, "url") && at(end) == '(';
        take(end, SyntaxStyle::CssValue);
        if (url && at(end + 1) != '"' && at(end + 1) != '\'') {
            take(end + 1, SyntaxStyle::CssOperator);
            take(skipWhile(m_pos, [](char d) { return d != ')'; }), SyntaxStyle::CssString);
        }
        return;
    }
    take(m_pos + 1, SyntaxStyle::CssOperator);
}

// A tag left in a style sheet file, such as the <style> lines of the blank template:
// shown as markup, within its line.
void Scanner::lexStrayTag() {
    // Styles "<" or "</" with the tag name, then keeps styling within this line up to '>'. The tag
    // is finished in one call, and the CSS state is left as it was.
    take(skipWhile(m_pos + (at(m_pos + 1) == '/' ? 2 : 1), isTagNameByte), SyntaxStyle::Tag);
    bool value = false;
    while (m_pos < m_lineEnd) {
        const char c = m_text[m_pos];
        if (c == '>')
            return take(m_pos + 1, SyntaxStyle::Tag);
        if (isSpace(c)) {
            take(skipWhile(m_pos, isSpace), SyntaxStyle::Default);
        } else if (c == '=' || c == '/') {
            // value records that an '=' came just before, so the next unquoted run is an attribute
            // value rather than a name.
            value = c == '=';
            take(m_pos + 1, SyntaxStyle::Tag);
        } else if (c == '"' || c == '\'') {
            const int close = skipWhile(m_pos + 1, [c](char d) { return d != c; });
            // An unclosed quote takes the rest of the line.
            take(close < m_lineEnd ? close + 1 : close, SyntaxStyle::AttributeValue);
            value = false;
        } else {
            const int end = skipWhile(
                m_pos + 1, [](char d) { return !isSpace(d) && d != '=' && d != '>' && d != '/'; });
            take(end, value ? SyntaxStyle::AttributeValue : SyntaxStyle::AttributeName);
            value = false;
        }
    }
}

} // namespace highlighting
