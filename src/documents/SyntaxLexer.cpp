/*
 * Colours HTML pages and style sheets for the editor and answers Scintilla's styling requests.
 * styleText widens a request to whole lines and takes the state stored at the end of the line
 * before. Where a resume point noted inside a long line allows, it starts there instead. It then
 * styles the range in pieces through styleLines, which runs the scanner, applies the styles in one
 * call and stores each line's end state. When the scan meets a state an earlier pass left, the
 * piece ends early and skipRestOfLine picks where to go on. setEditor keeps m_resume in step with
 * edits.
 */
#include "SyntaxLexer.h"

#include "highlighting/LexState.h"
#include "highlighting/Scanner.h"

#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <QFontDatabase>

#include <iterator>

namespace {

// ---------------------------------------------------------------------------------------
// Looks

struct StyleLook {
    // The style's name, as description() returns it.
    const char* description;
    QRgb colour;
    bool bold;
    bool italic;
    // Background colour of the style.
    QRgb paper;
};

constexpr QRgb White = 0xFFFFFF;
constexpr QRgb ServerPaper = 0xFFF6D8; // a pale sand wash marks code that runs on the server

// Indexed by SyntaxStyle::Style. Quiet colours that read well on white; weight and slant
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

// Adding a style to SyntaxStyle without a look here stops the build, so indexing kLooks by a valid
// style never overruns.
static_assert(std::size(kLooks) == SyntaxStyle::StyleCount, "one look per style");

// Guards every kLooks lookup: styles out of range fall back to Default's colours, an empty
// description and the plain editor font.
bool isStyle(int style) {
    return style >= 0 && style < SyntaxStyle::StyleCount;
}

// Courier New when installed, else the system's fixed font, both at 10 points; the TypeWriter hint
// keeps a fixed-pitch face if the family is substituted.
QFont monospaceFont() {
    const QString courier = QStringLiteral("Courier New");
    QFont font = QFontDatabase::hasFamily(courier)
                     ? QFont(courier)
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace

// ---------------------------------------------------------------------------------------

SyntaxLexer::SyntaxLexer(QObject* parent) : QsciLexerCustom(parent) {
    // Editor-wide defaults come from the Default look, on white.
    setDefaultFont(monospaceFont());
    setDefaultColor(QColor(kLooks[SyntaxStyle::Default].colour));
    setDefaultPaper(QColor(White));
}

// Notices from an editor no longer lexed must not move resume points, and points noted in the old
// text are dropped.
void SyntaxLexer::setEditor(QsciScintilla* editor) {
    if (QsciScintilla* old = this->editor())
        disconnect(old, &QsciScintillaBase::SCN_MODIFIED, this, nullptr);
    QsciLexerCustom::setEditor(editor);
    m_resume.clear();
    if (!editor)
        return;
    // The notices before a change are sent whatever the editor's event mask keeps back.
    connect(editor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length) {
                // Resume points shift by the coming insert's or delete's position and length
                // before the text moves.
                if (type & QsciScintillaBase::SC_MOD_BEFOREINSERT)
                    m_resume.inserting(position, length);
                else if (type & QsciScintillaBase::SC_MOD_BEFOREDELETE)
                    m_resume.deleting(position, length);
            });
}

const char* SyntaxLexer::language() const {
    return m_mode == Mode::StyleSheet ? "CSS" : "HTML";
}

QString SyntaxLexer::description(int style) const {
    return isStyle(style) ? QString::fromLatin1(kLooks[style].description) : QString();
}

QColor SyntaxLexer::defaultColor(int style) const {
    return QColor(kLooks[isStyle(style) ? style : SyntaxStyle::Default].colour);
}

QColor SyntaxLexer::defaultPaper(int style) const {
    return QColor(kLooks[isStyle(style) ? style : SyntaxStyle::Default].paper);
}

// Only ServerCode paints its paper on to the line's end.
bool SyntaxLexer::defaultEolFill(int style) const {
    return style == SyntaxStyle::ServerCode;
}

// Starts from the lexer's one default font, so only weight and slant vary and columns stay
// aligned.
QFont SyntaxLexer::defaultFont(int style) const {
    QFont font = QsciLexer::defaultFont();
    if (isStyle(style)) {
        font.setBold(kLooks[style].bold);
        font.setItalic(kLooks[style].italic);
    }
    return font;
}

// Per-style font changes are ignored; every style reports its default font.
QFont SyntaxLexer::font(int style) const {
    return defaultFont(style);
}

// Needs an editor; styleText checks for one before its first send.
long SyntaxLexer::send(unsigned int message, unsigned long wParam, long lParam) const {
    return editor()->SendScintilla(message, wParam, lParam);
}

void SyntaxLexer::styleText(int start, int end) {
    if (!editor())
        return;
    // The end is clamped to the text's length; an empty or inverted range styles nothing.
    const long length = send(QsciScintillaBase::SCI_GETLENGTH);
    end = static_cast<int>(qMin<long>(end, length));
    if (start < 0 || start >= end)
        return;
    // Whole lines only, so every line end gets its state.
    long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
    // For start 120 and end 300, with the line holding 120 starting at 100 and the line after
    // 299's line starting at 350, the range becomes [100, 350).
    long from = send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long lastLine =
        send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end - 1));
    long to =
        send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(lastLine + 1));
    // When the line after lastLine gives no position past `from` within the text, the range runs
    // to the document's end.
    if (to <= from || to > length)
        to = length;
    int state =
        line > 0
            ? highlighting::storedForm(static_cast<int>(send(QsciScintillaBase::SCI_GETLINESTATE,
                                                             static_cast<unsigned long>(line - 1))),
                                       m_mode == Mode::StyleSheet)
            : 0;
    // In a long line, the text before the first change and its styles are as they were.
    const long unchanged = send(QsciScintillaBase::SCI_GETENDSTYLED);
    const long nextLine =
        send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1));
    // Limits the resume search to the first line and to text Scintilla still counts as styled, so
    // resuming never skips changed bytes.
    const long within = nextLine > from ? qMin(unchanged, nextLine - 1) : unchanged;
    if (const auto resume = m_resume.resumeAt(from, qMin(within, to - 1))) {
        from = resume->offset;
        state = resume->state;
    }

    // Line states concern only this lexer; a notification for each would cost more than
    // the lexing on the first pass over a large file.
    const long mask = send(QsciScintillaBase::SCI_GETMODEVENTMASK);
    // Line-state notices are masked until the restore after the loop.
    send(QsciScintillaBase::SCI_SETMODEVENTMASK,
         static_cast<unsigned long>(mask) &
             ~static_cast<unsigned long>(QsciScintillaBase::SC_MOD_CHANGELINESTATE));
    // A screenful is one piece; a whole large file goes in pieces of whole lines, so the
    // buffers stay small and are reused.
    while (from < to) {
        long upTo = to;
        // With ChunkBytes at 524288, a 2,000,000-byte range is cut at the start of the line
        // holding from + 524288, so pieces end on line starts.
        if (to - from > ChunkBytes) {
            const long cut = send(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                  static_cast<unsigned long>(from + ChunkBytes));
            upTo = send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(cut));
            // A line spanning the whole piece is styled to its end, or to `to` when it is the
            // last.
            if (upTo <= from) // one line longer than a piece: take it whole
                upTo = send(QsciScintillaBase::SCI_POSITIONFROMLINE,
                            static_cast<unsigned long>(cut + 1));
            if (upTo <= from || upTo > to)
                upTo = to;
        }
        // styleLines may pull upTo back to where the scan met an earlier pass; a smaller upTo than
        // pieceEnd means that happened.
        const long pieceEnd = upTo;
        state = styleLines(from, upTo, line, state);
        from = upTo;
        if (upTo < pieceEnd && !skipRestOfLine(upTo, from, line, state))
            break; // the rest of the document is as the earlier pass left it
    }
    send(QsciScintillaBase::SCI_SETMODEVENTMASK, static_cast<unsigned long>(mask));
    // Buffers are freed only when a line has grown them past KeptBytes; smaller ones are reused.
    if (m_text.capacity() > KeptBytes) { // after a pathologically long line
        m_text = QByteArray();
        m_styles = QByteArray();
    }
}

bool SyntaxLexer::skipRestOfLine(long at, long& from, long& line, int& state) {
    const bool sheet = m_mode == Mode::StyleSheet;
    const long lines = send(QsciScintillaBase::SCI_GETLINECOUNT);
    const long stopLine =
        send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(at));
    // Moves the styling position to the text's end, so the rest of that line is not requested
    // again.
    if (stopLine + 1 >= lines) { // the last line: nothing after it depends on its end
        send(QsciScintillaBase::SCI_STARTSTYLING,
             static_cast<unsigned long>(send(QsciScintillaBase::SCI_GETLENGTH)));
        return false;
    }
    const long next =
        send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(stopLine + 1));
    // The state the earlier pass noted at the start of the next line.
    const auto endState = m_resume.stateAt(next);
    if (!endState) // not noted: lex on from the stop, in the state found there
        return true;
    // Lines split or joined by the change may hold a stale state for this line's end.
    send(QsciScintillaBase::SCI_SETLINESTATE, static_cast<unsigned long>(stopLine),
         highlighting::storedForm(*endState, sheet));
    send(QsciScintillaBase::SCI_STARTSTYLING, static_cast<unsigned long>(next));
    from = next;
    line = stopLine + 1;
    state = *endState;
    return true;
}

int SyntaxLexer::styleLines(long from, long& to, long& line, int state) {
    const int size = static_cast<int>(to - from);
    // One extra byte for the terminating NUL that SCI_GETTEXTRANGE writes.
    m_text.resize(size + 1);
    m_styles.resize(size);
    editor()->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, from, to, m_text.data());

    const bool sheet = m_mode == Mode::StyleSheet;
    highlighting::LexState initial = highlighting::LexState::decode(state);
    // Sheet mode always scans as style sheet, whatever context the stored state holds.
    if (sheet)
        initial.context = highlighting::InCss;
    highlighting::Scanner scanner(m_text.constData(), size, m_styles.data(), sheet, initial);
    m_lineStates.clear();
    m_noted.clear();
    // The scanner notes resume points into m_noted for m_resume to keep, and stops where it
    // reaches a state recorded at one of the earlier pass's stops.
    scanner.noteResumePoints(&m_noted, highlighting::ResumePoints::Spacing,
                             highlighting::ResumePoints::LongLine);
    const auto stops = m_resume.stopsBetween(from, to, from);
    scanner.stopAtMatch(stops.data(), static_cast<int>(stops.size()));
    scanner.run(m_lineStates);
    // On a stop, `to` moves back to it and m_resume is told the range up to the stop is lexed and
    // settled.
    if (scanner.stoppedAt() >= 0) {
        to = from + scanner.stoppedAt();
        m_resume.lexed(from, to - 1, m_noted);
        m_resume.settled();
    } else {
        m_resume.lexed(from, to, m_noted);
    }

    const int styled = static_cast<int>(to - from);
    send(QsciScintillaBase::SCI_STARTSTYLING, static_cast<unsigned long>(from));
    // All styles of the piece go to Scintilla in one call.
    editor()->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, static_cast<uintptr_t>(styled),
                            m_styles.constData());
    // Each finished line's end state is stored, and `line` advances for the caller.
    for (const int lineState : m_lineStates)
        send(QsciScintillaBase::SCI_SETLINESTATE, static_cast<unsigned long>(line++),
             highlighting::storedForm(lineState, sheet));
    return scanner.state();
}
