// HTML: text, entities, tags and their attributes, comments, document types and server
// blocks.

#include "Scanner.h"

#include "SyntaxStyle.h"

namespace highlighting {

void Scanner::lexText() {
    const char c = m_text[m_pos];
    if (c == '<')
        return lexMarkupOpen();
    if (c == '&')
        return lexEntity();
    // A digit starts a number only at the start of a word: the '2' in "h2" stays text.
    if (isDigit(c) && (m_pos == m_lineStart || !isWordByte(m_text[m_pos - 1])))
        return lexTextNumber();
    int i = m_pos + 1;
    while (i < m_lineEnd) {
        const char d = m_text[i];
        // A plain run stops at any byte that could start another token ('<', '&' or a digit at a
        // word's start), and the next step handles that token. i starts past m_pos, so m_text[i -
        // 1] is in range.
        if (d == '<' || d == '&' || (isDigit(d) && !isWordByte(m_text[i - 1])))
            break;
        ++i;
    }
    take(i, SyntaxStyle::Default);
}

void Scanner::lexTextNumber() {
    // Digits may have '.' and ',' between them, as in 1,000.50.
    int i = skipWhile(m_pos, [](char d) { return isDigit(d) || d == '.' || d == ','; });
    if (i < m_lineEnd && isWordByte(m_text[i])) // "2nd", "4x4": a word, not a number
        return take(skipWhile(i, isWordByte), SyntaxStyle::Default);
    // Trailing separators are handed back: in "costs 5." the number is "5" and the full stop stays
    // text. The first byte is a digit, so this loop never goes below m_pos.
    while (m_text[i - 1] == '.' || m_text[i - 1] == ',')
        --i;
    take(i, SyntaxStyle::Number);
}

void Scanner::lexEntity() {
    int i = m_pos + 1;
    // "&#65;" takes decimal digits and "&#x41;" hex digits; a named entity takes letters and
    // digits.
    if (at(i) == '#') {
        const bool hex = lower(at(i + 1)) == 'x';
        i = skipWhile(i + (hex ? 2 : 1), hex ? isHexDigit : isDigit);
    } else {
        i = skipWhile(i, [](char d) { return isAlpha(d) || isDigit(d); });
    }
    // The closing ';' is optional, so "&amp" without it is styled as far as its name.
    if (at(i) == ';')
        ++i;
    // A lone ampersand is shown as the special character it is.
    take(i, SyntaxStyle::Entity);
}

void Scanner::lexMarkupOpen() {
    const int p = m_pos;
    const char next = at(p + 1);
    // This test must come before the general "<!" case, which would otherwise take a comment for a
    // document type.
    if (startsWith(p, "<!--")) {
        m_st.context = InComment;
        return take(p + 4, SyntaxStyle::Comment);
    }
    // "<?xml" is styled like a document type; any other "<?" opens a server block, as "<%" does.
    if (next == '!' || (next == '?' && startsWithNoCase(p + 2, "xml"))) {
        m_st.context = InDoctype;
        return take(p + 2, SyntaxStyle::Doctype);
    }
    if (next == '%' || next == '?')
        return startServer();
    const bool closing = next == '/';
    const int nameStart = p + (closing ? 2 : 1);
    // A '<' not followed by a letter, as in "a < b", is a stray character, not a tag.
    if (!isAlpha(at(nameStart)))
        return take(p + 1, SyntaxStyle::Entity); // a stray '<' in text
    const int nameEnd = skipWhile(nameStart, isTagNameByte);
    const std::string_view name(m_text + nameStart, static_cast<size_t>(nameEnd - nameStart));
    m_st.context = InTag;
    m_st.closing = closing;
    m_st.attr = AttrName;
    m_st.vbscript = 0;
    // Only the tag name decides the kind, and case is ignored, so <SCRIPT> and <Style> are
    // recognised as well.
    m_st.tagKind = equalsNoCase(name, "a")        ? AnchorTag
                   : equalsNoCase(name, "script") ? ScriptTag
                   : equalsNoCase(name, "style")  ? StyleTag
                                                  : OtherTag;
    take(nameEnd, m_st.tagKind == AnchorTag ? SyntaxStyle::Anchor : SyntaxStyle::Tag);
}

void Scanner::lexTag() {
    const char c = m_text[m_pos];
    const int tagStyle = m_st.tagKind == AnchorTag ? SyntaxStyle::Anchor : SyntaxStyle::Tag;
    // A quoted attribute value still open from an earlier line is continued before anything else.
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
        return take(skipWhile(m_pos, isSpace), SyntaxStyle::Default);
    if (c == '=') {
        m_st.attr = AttrAfterEquals;
        return take(m_pos + 1, tagStyle);
    }
    if (c == '"' || c == '\'') {
        m_st.attr = c == '"' ? AttrDouble : AttrSingle;
        return take(m_pos + 1, SyntaxStyle::AttributeValue);
    }
    // A '/' not followed by '>' is taken on its own, so the scan always moves forward.
    if (c == '/')
        return take(m_pos + 1, tagStyle);
    auto nameByte = [](char d) {
        return !isSpace(d) && d != '=' && d != '>' && d != '"' && d != '\'' && d != '<';
    };
    const int end = skipWhile(m_pos + 1, nameByte);
    // A bare word after an attribute name is another name; only after '=' is it a value.
    if (m_st.attr != AttrAfterEquals) {
        m_st.attr = AttrAfterName;
        return take(end, SyntaxStyle::AttributeName);
    }
    // An unquoted value; a plain number (width=100, 50%) stands out as one.
    noteScriptLanguage(end);
    // Digits and dots, then one optional '%': "50%" reaches the end and is a number, while "50px"
    // stops early and stays a value.
    int digits = skipWhile(m_pos, [](char d) { return isDigit(d) || d == '.'; });
    if (digits < end && m_text[digits] == '%')
        ++digits;
    m_st.attr = AttrName;
    take(end, isDigit(c) && digits == end ? SyntaxStyle::Number : SyntaxStyle::AttributeValue);
}

// language="VBScript" or type="text/vbscript" on a script tag makes its body VBScript.
void Scanner::noteScriptLanguage(int valueEnd) {
    if (m_st.tagKind != ScriptTag)
        return;
    // Looks for "vbs" anywhere in the value, ignoring case, which matches both "VBScript" and
    // "text/vbscript". Once set, the flag stays set for this tag.
    for (int j = m_pos; j + 3 <= valueEnd; ++j)
        if (startsWithNoCase(j, "vbs"))
            m_st.vbscript = 1;
}

void Scanner::lexAttributeValue(char quote) {
    int i = m_pos;
    // A '<' ends an unclosed quote, so a missing quote cannot swallow the markup after it.
    while (i < m_lineEnd && m_text[i] != quote && m_text[i] != '<')
        ++i;
    noteScriptLanguage(i);
    if (i < m_lineEnd && m_text[i] == quote) {
        m_st.attr = AttrName;
        return take(i + 1, SyntaxStyle::AttributeValue);
    }
    // When the run is empty, one byte is still taken, so each step makes progress.
    take(i == m_pos ? i + 1 : i, SyntaxStyle::AttributeValue);
}

void Scanner::endTag() {
    // The kind and the language are read before the state is reset; only an opening script or
    // style tag leads into a body.
    const bool opening = !m_st.closing;
    const uint8_t kind = m_st.tagKind;
    const uint8_t vbscript = m_st.vbscript;
    m_st = LexState();
    if (opening && kind == ScriptTag) {
        m_st.context = InScript;
        m_st.vbscript = vbscript;
        // At the start of a script body, a '/' begins a regular expression rather than a division.
        m_regexAllowed = true;
    } else if (opening && kind == StyleTag) {
        m_st.context = InCss;
    }
}

bool Scanner::closesElement(std::string_view lowerTag) const {
    // The byte after the name must not continue a tag name, so only whole names match: "styles"
    // does not match "style".
    return startsWithNoCase(m_pos, lowerTag) &&
           !isTagNameByte(at(m_pos + static_cast<int>(lowerTag.size())));
}

void Scanner::closeElement(TagKind kind, std::string_view lowerTag) {
    // Leaves the body as though a closing tag's name had been read, so the rest of that tag, up to
    // its '>', goes through lexTag().
    m_st = LexState();
    m_st.context = InTag;
    m_st.closing = 1;
    m_st.tagKind = kind;
    take(m_pos + static_cast<int>(lowerTag.size()), SyntaxStyle::Tag);
}

void Scanner::lexComment() {
    if (startsWith(m_pos, "-->")) {
        m_st.context = Text;
        return take(m_pos + 3, SyntaxStyle::Comment);
    }
    // The run stops at every '-' so a closing "-->" is never skipped; a lone '-' is taken by the
    // next step's run.
    const int i = skipWhile(m_pos + 1, [](char d) { return d != '-' && d != '<'; });
    take(i, SyntaxStyle::Comment);
}

void Scanner::lexDoctype() {
    if (m_text[m_pos] == '>') {
        m_st.context = Text;
        return take(m_pos + 1, SyntaxStyle::Doctype);
    }
    take(skipWhile(m_pos + 1, [](char d) { return d != '>'; }), SyntaxStyle::Doctype);
}

void Scanner::startServer() {
    m_st.server = 1;
    // The flag records which closer ends the block: "?>" for "<?" and "%>" for "<%".
    m_st.serverQuestion = at(m_pos + 1) == '?';
    int i = m_pos + 2;
    // "<%=", "<%@", "<?=" and "<?php" keep their marker as part of the opening delimiter.
    if (at(i) == '=' || at(i) == '@')
        ++i;
    else if (m_st.serverQuestion && startsWithNoCase(i, "php"))
        i += 3;
    take(i, SyntaxStyle::ServerDelimiter);
}

void Scanner::lexServer() {
    const char close = m_st.serverQuestion ? '?' : '%';
    if (m_text[m_pos] == close && at(m_pos + 1) == '>') {
        m_st.server = 0;
        m_st.serverQuestion = 0;
        return take(m_pos + 2, SyntaxStyle::ServerDelimiter);
    }
    // The run goes up to the next '%' or '?' that could close the block; if no '>' follows it,
    // that byte is taken as code on the next step.
    take(skipWhile(m_pos + 1, [close](char d) { return d != close; }), SyntaxStyle::ServerCode);
}

} // namespace highlighting
