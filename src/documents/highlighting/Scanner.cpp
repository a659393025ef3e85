// The driving loop: steps through each line and takes the state at its end.

#include "Scanner.h"

#include "SyntaxStyle.h"

#include <algorithm>

namespace highlighting {

void Scanner::findLineEnd() {
    const void* nl = std::memchr(m_text + m_pos, '\n', static_cast<size_t>(m_length - m_pos));
    int end = nl ? static_cast<int>(static_cast<const char*>(nl) - m_text) : m_length;
    // The '\r' search is bounded by the '\n', so CRLF, a lone CR and a lone LF all end a line.
    // m_lineEnd points at the first break byte.
    const void* cr = std::memchr(m_text + m_pos, '\r', static_cast<size_t>(end - m_pos));
    m_lineEnd = cr ? static_cast<int>(static_cast<const char*>(cr) - m_text) : end;
}

void Scanner::run(std::vector<int>& lineStates) {
    findLineEnd();
    while (m_pos < m_length) {
        if (m_pos < m_lineEnd) {
            step();
            // checkpoint() runs only once m_pos reaches m_nextCheck, which keeps it off most
            // steps.
            if (m_pos >= m_nextCheck && checkpoint())
                return;
            continue;
        }
        // Here m_pos sits on the break; a CRLF pair is taken as one break of two bytes.
        int next = m_pos + 1;
        if (m_text[m_pos] == '\r' && next < m_length && m_text[next] == '\n')
            ++next;
        // A script string ends at the line end unless a backslash carries it over.
        if (m_st.context == InScript && !m_st.server && !m_continued &&
            (m_st.script == DoubleString || m_st.script == SingleString))
            m_st.script = Code;
        take(next, lineEndStyle());
        // Pushed after the break is taken, so it is the state the next line starts in.
        lineStates.push_back(m_st.encode());
        // The start of the line after a long line is noted too, as noteResumePoints describes.
        if (m_notes && m_lineEnd - m_lineStart >= m_longLine)
            m_notes->push_back({m_pos, m_st.encode()});
        m_lineStart = m_pos;
        // Each line starts with a regex allowed and no continuation.
        m_regexAllowed = true;
        m_continued = false;
        findLineEnd();
    }
}

bool Scanner::checkpoint() {
    m_nextCheck = INT_MAX;
    // Inside a script, neither matching nor noting happens; the check is retried one byte on.
    if (m_st.context == InScript) { // look again after the next step
        m_nextCheck = m_pos + 1;
        return false;
    }
    // m_earlier is ascending, so the index only moves forward across calls.
    while (m_earlierIndex < m_earlierCount && m_earlier[m_earlierIndex].offset < m_pos)
        ++m_earlierIndex;
    if (m_earlierIndex < m_earlierCount) {
        const ResumePoint& earlier = m_earlier[m_earlierIndex];
        // Stops only where both the offset and the encoded state match. An earlier point at 500,
        // reached at 500 with an equal state, ends the scan there.
        if (earlier.offset == m_pos && earlier.state == m_st.encode()) {
            m_stoppedAt = m_pos;
            return true;
        }
        // Otherwise the next check is at the next earlier offset. If that offset is this one but
        // the state differs, it is one byte on.
        m_nextCheck = earlier.offset > m_pos ? earlier.offset : m_pos + 1;
    }
    if (m_notes && m_lineEnd - m_lineStart >= m_longLine) {
        if (m_pos >= m_nextNote) {
            m_notes->push_back({m_pos, m_st.encode()});
            m_nextNote = m_pos + m_spacing;
        }
        m_nextCheck = std::min(m_nextCheck, m_nextNote);
    } else if (m_notes) {
        m_nextCheck = std::min(m_nextCheck, m_lineEnd); // a later line may be long
    }
    return false;
}

// Line ends take the style of what goes on across them, so filled styles stay whole.
int Scanner::lineEndStyle() const {
    if (m_st.server)
        return SyntaxStyle::ServerCode;
    switch (m_st.context) {
    case InComment:
        return SyntaxStyle::Comment;
    case InDoctype:
        return SyntaxStyle::Doctype;
    case InScript:
        // Only a block comment or a template string carries a script style across a line end;
        // run() ends quoted strings first.
        return m_st.script == BlockComment     ? SyntaxStyle::ScriptComment
               : m_st.script == TemplateString ? SyntaxStyle::ScriptString
                                               : SyntaxStyle::Default;
    case InCss:
        return m_st.cssComment ? SyntaxStyle::CssComment : SyntaxStyle::Default;
    case InTag:
        return m_st.attr >= AttrDouble ? SyntaxStyle::AttributeValue : SyntaxStyle::Default;
    default:
        return SyntaxStyle::Default;
    }
}

void Scanner::step() {
    if (m_st.server)
        return lexServer();
    const char c = m_text[m_pos];
    // Server-code openers "<%" and "<?" are looked for outside Text and InDoctype, and never in a
    // sheet file.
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

} // namespace highlighting
