#pragma once

#include "Scanner.h"

#include <optional>
#include <vector>

namespace highlighting {

// Places inside very long lines (a minified style sheet is one line of megabytes) where
// the lexer's state was noted, kept in step with the text's changes. A change in such a
// line is lexed from the last place before it instead of from the line's start, and only
// up to the first place after it where the state is again the noted one: from there on
// the text and so its styles are as they were. Positions are the document's bytes.
class ResumePoints {
public:
    using Point = Scanner::ResumePoint; // offset: a document position here

    static constexpr int Spacing = 4096;
    static constexpr int LongLine = 16 * 1024;

    // Called before each change of the text.
    void inserting(long position, long length);
    void deleting(long position, long length);
    // The styles no longer follow from the noted states (another kind of document).
    void clear();

    // The last noted place in [lineStart, limit], where lexing may start over.
    std::optional<Point> resumeAt(long lineStart, long limit) const;
    // Noted places in (after, before) beyond every change since the last pass, where a
    // pass may stop; offsets made relative to `origin`. None when nothing changed.
    std::vector<Point> stopsBetween(long after, long before, long origin) const;
    // The state noted at exactly `position`, a long line's end.
    std::optional<int> stateAt(long position) const;
    // A pass lexed [from, to): the places noted there replace the old ones (offsets
    // relative to `from`); changes up to `to` are accounted for.
    void lexed(long from, long to, const std::vector<Point>& fresh);
    // A pass stopped at a noted place: everything changed lies behind it.
    void settled() { m_changedEnd = -1; }

private:
    std::vector<Point> m_points; // ascending
    long m_changedEnd = -1;      // the end of the changes since the last pass; -1: none
};

} // namespace highlighting
