#pragma once

#include "CharClasses.h"
#include "LexState.h"

#include <climits>
#include <cstring>
#include <string_view>
#include <vector>

namespace highlighting {

// The scanner walks one range of whole lines. Each lexing step styles at least one byte
// and never crosses a line end, so the state can be taken at every line end.
class Scanner {
public:
    // A place between two steps and the state there, as an offset into the scanned text.
    struct ResumePoint {
        int offset;
        int state;
    };

    Scanner(const char* text, int length, char* styles, bool styleSheet, LexState state)
        : m_text(text), m_length(length), m_styles(styles), m_sheet(styleSheet), m_st(state) {}

    // Styles the whole range, appending the state at each line end to `lineStates`.
    void run(std::vector<int>& lineStates);
    int state() const { return m_st.encode(); }

    // On lines of at least `longLine` bytes, notes a place about every `spacing` bytes and
    // the line's end (the start of the next line), so a later pass can start in the middle
    // of the line instead of at its start. Script blocks are passed over: there the
    // scanner goes on from more than its state.
    void noteResumePoints(std::vector<ResumePoint>* out, int spacing, int longLine) {
        m_notes = out;
        m_spacing = spacing;
        m_longLine = longLine;
        m_nextNote = 0;
        m_nextCheck = 0;
    }
    // Stops at the first of `earlier` (ascending) that the scan reaches in the same state:
    // the same text follows, so the same styles would. stoppedAt() says where, or -1.
    void stopAtMatch(const ResumePoint* earlier, int count) {
        m_earlier = earlier;
        m_earlierCount = count;
        m_nextCheck = 0;
    }
    int stoppedAt() const { return m_stoppedAt; }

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
    // The members marked inline run for nearly every token and have one caller each,
    // defined beside it in the same file, so the compiler can fold them into that caller.
    // Call them from nowhere else.
    inline void findLineEnd();
    inline int lineEndStyle() const;
    inline void step();
    // Notes and matches places (see above); true when the scan should stop here.
    bool checkpoint();
    bool closesElement(std::string_view lowerTag) const;
    // Leaves a script or style block: styles its closing tag's name and goes on in the tag.
    void closeElement(TagKind kind, std::string_view lowerTag);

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
    inline void lexProperty(char c);
    inline void lexValue(char c);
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

    std::vector<ResumePoint>* m_notes = nullptr;
    int m_spacing = 0;
    int m_longLine = INT_MAX;
    int m_nextNote = 0;
    const ResumePoint* m_earlier = nullptr;
    int m_earlierCount = 0;
    int m_earlierIndex = 0;
    int m_nextCheck = INT_MAX; // the next offset where checkpoint() has anything to do
    int m_stoppedAt = -1;
};

} // namespace highlighting
