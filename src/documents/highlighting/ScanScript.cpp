// Scripts: the body of a script element, as JavaScript or VBScript.

#include "Scanner.h"

#include "SyntaxStyle.h"

namespace highlighting {

// Styles the body of a script block one token per call, working on the scanner's shared state.
// lexScript first looks for the closing </script> tag, then dispatches on m_st.script: the
// block-comment case, lexJs or lexVb for code, or lexScriptString inside a string. Each routine
// styles at least one byte and never passes the line end. Block comments and strings stop before
// any '<', so a closing tag inside them is still found. m_regexAllowed carries over from the
// previous token whether a '/' may open a regular expression, and m_continued tells run() that a
// string's line end was escaped.
void Scanner::lexScript() {
    if (m_text[m_pos] == '<' && closesElement("</script"))
        return closeElement(ScriptTag, "</script");
    switch (m_st.script) {
    case BlockComment:
        if (startsWith(m_pos, "*/")) {
            m_st.script = Code;
            return take(m_pos + 2, SyntaxStyle::ScriptComment);
        }
        return take(skipWhile(m_pos + 1, [](char d) { return d != '*' && d != '<'; }),
                    SyntaxStyle::ScriptComment);
    case Code:
        return m_st.vbscript ? lexVb() : lexJs();
    default:
        return lexScriptString();
    }
}

void Scanner::lexScriptString() {
    // Every string state other than the two quoted ones is closed by a backtick.
    const char quote = m_st.script == DoubleString ? '"' : m_st.script == SingleString ? '\'' : '`';
    const char c = m_text[m_pos];
    if (c == '\\') {
        // A backslash that is the line's last byte takes only itself and sets m_continued, which
        // keeps run() from ending a quoted string at this line end. Anywhere else it takes the
        // escaped byte too, so \" does not close the string.
        m_continued = m_pos + 1 == m_lineEnd;
        return take(m_continued ? m_pos + 1 : m_pos + 2, SyntaxStyle::ScriptString);
    }
    if (c == quote) {
        m_st.script = Code;
        // A closed string is an operand, so a '/' after it divides rather than opening a regex.
        m_regexAllowed = false;
        return take(m_pos + 1, SyntaxStyle::ScriptString);
    }
    // Stops before a backslash, the quote or '<', so each is handled by its own call or by
    // lexScript's closing-tag check.
    take(skipWhile(m_pos + 1, [quote](char d) { return d != quote && d != '\\' && d != '<'; }),
         SyntaxStyle::ScriptString);
}

// Styles to the line end, or to a closing </script> that cuts a line comment short.
void Scanner::lexToLineEnd(int style) {
    // Starting one past m_pos styles at least one byte, even when the token itself begins with
    // '<', as "<!--" does.
    int i = m_pos + 1;
    while (i < m_lineEnd && !(m_text[i] == '<' && startsWithNoCase(i, "</script")))
        ++i;
    take(i, style);
}

void Scanner::lexJs() {
    const char c = m_text[m_pos];
    const char next = at(m_pos + 1);
    if (isSpace(c))
        return take(skipWhile(m_pos, isSpace), SyntaxStyle::Default);
    // "<!--" and a "-->" that opens a line are the old hide-from-browsers markers.
    if ((c == '/' && next == '/') || startsWith(m_pos, "<!--") ||
        (c == '-' && startsWith(m_pos, "-->") && skipWhile(m_lineStart, isSpace) == m_pos))
        return lexToLineEnd(SyntaxStyle::ScriptComment);
    if (c == '/' && next == '*') {
        m_st.script = BlockComment;
        return take(m_pos + 2, SyntaxStyle::ScriptComment);
    }
    if (c == '"' || c == '\'' || c == '`') {
        m_st.script = c == '"' ? DoubleString : c == '\'' ? SingleString : TemplateString;
        return take(m_pos + 1, SyntaxStyle::ScriptString);
    }
    // A failed regex scan, with no closing slash on this line, falls through and the slash is
    // styled below as one operator byte.
    if (c == '/' && m_regexAllowed && lexJsRegex())
        return;
    if (isDigit(c) || (c == '.' && isDigit(next))) {
        m_regexAllowed = false;
        // In a hex literal an 'e' is a digit, so "0x1e+2" stops before the '+'. In decimal, "1e+5"
        // keeps its sign because the byte before the '+' is 'e'.
        const bool hex = c == '0' && lower(next) == 'x';
        int i = m_pos + 1;
        for (; i < m_lineEnd; ++i) {
            const char d = m_text[i];
            const bool exponentSign = (d == '+' || d == '-') && !hex && lower(m_text[i - 1]) == 'e';
            if (!isWordByte(d) && d != '.' && !exponentSign)
                break;
        }
        return take(i, SyntaxStyle::ScriptNumber);
    }
    if (isWordByte(c) || c == '$') {
        const int end = skipWhile(m_pos + 1, [](char d) { return isWordByte(d) || d == '$'; });
        const std::string_view word(m_text + m_pos, static_cast<size_t>(end - m_pos));
        const bool keyword = isJsKeyword(word);
        // Only keywords that jsKeywordAllowsRegex accepts leave room for a regex. An identifier is
        // an operand, so in "x /2/" the '/' divides.
        m_regexAllowed = keyword && jsKeywordAllowsRegex(word);
        return take(end, keyword ? SyntaxStyle::ScriptKeyword : SyntaxStyle::ScriptDefault);
    }
    // After ')' or ']' a '/' divides, as in "(a)/b". After other punctuation such as '=' or '(' it
    // may open a regex.
    m_regexAllowed = c != ')' && c != ']';
    take(m_pos + 1, SyntaxStyle::ScriptDefault);
}

bool Scanner::lexJsRegex() {
    bool inClass = false;
    // The search ends at the line end. A backslash skips the next byte, and a '/' inside a [...]
    // class does not close the regex.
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
            // Trailing letters are the flags, so "/ab+/gi" is styled as one string token through
            // the 'i'.
            take(skipWhile(i + 1, isAlpha), SyntaxStyle::ScriptString);
            return true;
        }
    }
    return false;
}

void Scanner::lexVb() {
    const char c = m_text[m_pos];
    if (isSpace(c))
        return take(skipWhile(m_pos, isSpace), SyntaxStyle::Default);
    // An apostrophe starts a VBScript comment that runs to the line end.
    if (c == '\'' || startsWith(m_pos, "<!--"))
        return lexToLineEnd(SyntaxStyle::ScriptComment);
    if (c == '"') {
        int i = m_pos + 1;
        // For "a""b" the loop steps two bytes over the doubled quote, stops at the last quote and
        // takes it as well. An unclosed string stops at the line end.
        while (i < m_lineEnd && !(m_text[i] == '"' && at(i + 1) != '"'))
            i += m_text[i] == '"' ? 2 : 1; // "" is a quote inside the string
        return take(i < m_lineEnd ? i + 1 : i, SyntaxStyle::ScriptString);
    }
    // An '&h' followed by a hex digit, as in &hFF, is a hex literal.
    if (isDigit(c) || (c == '&' && lower(at(m_pos + 1)) == 'h' && isHexDigit(at(m_pos + 2)))) {
        const int end = skipWhile(m_pos + 1, [](char d) { return isWordByte(d) || d == '.'; });
        return take(end, SyntaxStyle::ScriptNumber);
    }
    if (isWordByte(c)) {
        const int end = skipWhile(m_pos + 1, isWordByte);
        char word[12];
        const int length = end - m_pos;
        // A word of 12 bytes or more does not fit the buffer and is styled as plain text without a
        // keyword check.
        if (length >= static_cast<int>(sizeof word))
            return take(end, SyntaxStyle::ScriptDefault);
        for (int k = 0; k < length; ++k)
            word[k] = lower(m_text[m_pos + k]);
        const std::string_view lowered(word, static_cast<size_t>(length));
        // The lowered copy makes the test case-insensitive, so REM and Rem also start a comment to
        // the line end.
        if (lowered == "rem")
            return lexToLineEnd(SyntaxStyle::ScriptComment);
        return take(end,
                    isVbKeyword(lowered) ? SyntaxStyle::ScriptKeyword : SyntaxStyle::ScriptDefault);
    }
    take(m_pos + 1, SyntaxStyle::ScriptDefault);
}

} // namespace highlighting
