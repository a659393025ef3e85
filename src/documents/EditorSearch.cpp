/*
 * Links the find bar's QString searches to the editor's UTF-8 buffer. Helpers read the buffer
 * through its direct character pointer, turn byte positions into UTF-16 offsets with Utf16LengthOf
 * and back with Utf8LengthOf, and select or mark results by byte range. Find decodes the whole
 * text and takes the match after or before the selection, and Replace rewrites a selection that is
 * a match and then finds on. Replace All builds one byte string for the span from the first to the
 * last match and puts it in as a single undo step, while marking decodes only the lines on screen.
 */
#include "EditorSearch.h"

#include "SyntaxEditor.h"

#include <cstring>

namespace {

// The editor's own indicators end before 8; the find bar's marks use the next one.
constexpr int kMatchIndicator = 8;

// The pointer reads the editor's buffer in place, and it holds only until the text next changes.
const char* characters(const SyntaxEditor& editor) {
    return reinterpret_cast<const char*>(
        editor.SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
}

long textLength(const SyntaxEditor& editor) {
    return editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
}

QString wholeText(const SyntaxEditor& editor) {
    return QString::fromUtf8(characters(editor), textLength(editor));
}

long selectionByte(const SyntaxEditor& editor, bool end) {
    return editor.SendScintilla(end ? QsciScintillaBase::SCI_GETSELECTIONEND
                                    : QsciScintillaBase::SCI_GETSELECTIONSTART);
}

// The line is unfolded and scrolled into view before selecting, and SCI_SCROLLRANGE is given the
// start last, which makes it the end it keeps in view when the match doesn't fit.
void selectBytes(SyntaxEditor& editor, long start, long end) {
    const long line = editor.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, start);
    editor.SendScintilla(QsciScintillaBase::SCI_ENSUREVISIBLEENFORCEPOLICY, line);
    editor.SendScintilla(QsciScintillaBase::SCI_SETSEL, start, end);
    editor.SendScintilla(QsciScintillaBase::SCI_SCROLLRANGE, end, start);
}

// match counts UTF-16 units of text. For the text "éab" with a match at 1 of length 2, the start
// is the 2 bytes of "é" and the end is 2 + 2 = 4.
void selectMatch(SyntaxEditor& editor, const QString& text, const TextSearch::Match& match) {
    const long start = Utf8LengthOf(text, match.start);
    const long end = start + Utf8LengthOf(QStringView(text).sliced(match.start), match.length);
    selectBytes(editor, start, end);
}

} // namespace

bool FindInEditor(SyntaxEditor& editor, const TextSearch& search, bool backward, bool wrap,
                  bool* wrapped) {
    if (wrapped)
        *wrapped = false;
    if (!search.isValid())
        return false;
    const QString text = wholeText(editor);
    const char* bytes = characters(editor);
    // The selection's byte offsets become UTF-16 offsets, because the search works on positions in
    // text.
    const qsizetype selStart = Utf16LengthOf(bytes, selectionByte(editor, false));
    const qsizetype selEnd = Utf16LengthOf(bytes, selectionByte(editor, true));
    std::optional<TextSearch::Match> match;
    if (backward) {
        match = search.findBackward(text, selStart, wrap);
        if (match && wrapped)
            *wrapped = match->start >= selStart;
    } else {
        match = search.findForward(text, selEnd, wrap);
        // An empty match where the caret already is would never move on.
        if (match && match->length == 0 && match->start == selEnd && selStart == selEnd)
            match = search.findForward(text, selEnd + 1, wrap);
        if (match && wrapped)
            *wrapped = match->start < selEnd;
    }
    if (!match)
        return false;
    selectMatch(editor, text, *match);
    return true;
}

bool ReplaceInEditor(SyntaxEditor& editor, const TextSearch& search, const QString& replacement,
                     bool wrap) {
    if (editor.isReadOnly() || !search.isValid())
        return false;
    // The match's captures point into the text searched, which must outlive them.
    const QString selected = editor.selectedText();
    // A replacement happens only when the whole selection is one match, and that match supplies
    // the captures for expand.
    const auto match = search.matchWhole(selected);
    if (match)
        editor.replaceSelectedText(search.expand(*match, replacement));
    // The search goes on even when nothing was replaced, so a selection that is no match simply
    // moves to the next match.
    FindInEditor(editor, search, false, wrap);
    return match.has_value();
}

namespace {

// The bytes that take the place of [first, last) of the editor's text.
struct ByteReplacement {
    QByteArray bytes;
    // first and last stay -1 until the first match is found. After that they span from the start
    // of the first match to the end of the last match, in editor bytes.
    long first = -1;
    long last = -1;
    // The number of matches added up over every piece.
    qsizetype count = 0;
};

// Plain text never spans a line end, so large texts are searched a piece at a time, each
// ending at a line end: the pieces stay in the processor's cache and no copy of the
// whole text is made. An expression might span lines, so it sees the text whole.
constexpr long kPieceBytes = 1L << 20;

ByteReplacement replaceInPieces(const char* text, long start, long end, const TextSearch& search,
                                const QString& replacement) {
    ByteReplacement result;
    // A regular expression gets the whole range as a single piece.
    const long pieceBytes = search.options().regularExpression ? end - start : kPieceBytes;
    for (long piece = start; piece < end;) {
        long pieceEnd = piece + qMin(pieceBytes, end - piece);
        if (pieceEnd < end) {
            // The piece is stretched to just past the next line feed at or after its nominal end,
            // or to the end of the range when there is none, so no line is split. Because '\n' is
            // one byte, a piece can't start in the middle of a UTF-8 sequence.
            const auto* newline =
                static_cast<const char*>(std::memchr(text + pieceEnd, '\n', end - pieceEnd));
            pieceEnd = newline ? long(newline - text) + 1 : end;
        }
        const QString decoded = QString::fromUtf8(text + piece, pieceEnd - piece);
        const TextSearch::Replaced replaced = search.replaceAll(decoded, replacement);
        if (replaced.count > 0) {
            // The piece's first and last matches are mapped back from UTF-16 units of decoded to
            // editor bytes.
            const long first = piece + Utf8LengthOf(decoded, replaced.firstStart);
            const long last = first + Utf8LengthOf(QStringView(decoded).sliced(replaced.firstStart),
                                                   replaced.lastEnd - replaced.firstStart);
            if (result.count == 0) {
                result.first = first;
                // The first match reserves the rest of the range plus an eighth for growth, so 8
                // MiB from first reserves 9 MiB.
                result.bytes.reserve(end - first + (end - first) / 8);
            } else {
                // Unchanged bytes between the previous piece's last match and this one's first
                // match are copied over, which keeps bytes one continuous replacement for [first,
                // last).
                result.bytes.append(text + result.last, first - result.last);
            }
            result.bytes += replaced.text.toUtf8();
            result.last = last;
            result.count += replaced.count;
        }
        piece = pieceEnd;
    }
    return result;
}

} // namespace

qsizetype ReplaceAllInEditor(SyntaxEditor& editor, const TextSearch& search,
                             const QString& replacement, bool inSelection) {
    if (editor.isReadOnly() || !search.isValid())
        return 0;
    const long rangeStart = inSelection ? selectionByte(editor, false) : 0;
    const long rangeEnd = inSelection ? selectionByte(editor, true) : textLength(editor);
    // An empty selection in selection mode has nothing to search.
    if (inSelection && rangeEnd == rangeStart)
        return 0;
    const ByteReplacement replaced =
        replaceInPieces(characters(editor), rangeStart, rangeEnd, search, replacement);
    if (replaced.count == 0)
        return 0;
    // The caret and the top line are saved so that the view can be put back after the large
    // replacement.
    const long caret = editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long firstLine = editor.SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    // This is the change in length. For example, three "a" replaced by "bcd" in a 10-byte span
    // give 16 bytes, so grown = 6. It is negative when the text shrinks.
    const long grown = long(replaced.bytes.size()) - (replaced.last - replaced.first);
    // Room for the longer text at once, rather than growing the buffer while it goes in.
    if (grown > 0)
        editor.SendScintilla(QsciScintillaBase::SCI_ALLOCATE,
                             static_cast<unsigned long>(textLength(editor) + grown + (64 << 10)));
    // One undo step however many matches: the span from the first to the last match
    // is replaced in one go, which is also what makes large documents quick.
    editor.SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
    editor.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, replaced.first, replaced.last);
    editor.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET,
                         static_cast<unsigned long>(replaced.bytes.size()),
                         replaced.bytes.constData());
    editor.SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
    if (inSelection) {
        // The selection is kept over the same range, with its end moved by the change in length.
        editor.SendScintilla(QsciScintillaBase::SCI_SETSEL, rangeStart, rangeEnd + grown);
    } else {
        const long length = textLength(editor);
        // A caret before the first match stays where it is, and one after the last match moves by
        // grown: caret 100, last 50, grown 6 gives 106. A caret inside the replaced span keeps its
        // byte offset, limited to the new length.
        const long at = caret <= replaced.first
                            ? caret
                            : qMin(length, caret + (caret >= replaced.last ? grown : 0));
        editor.SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION, at);
        editor.SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, firstLine);
    }
    return replaced.count;
}

qsizetype CountInEditor(const SyntaxEditor& editor, const TextSearch& search) {
    // Each call decodes the whole text again.
    return search.isValid() ? search.count(wholeText(editor)) : 0;
}

qsizetype MatchNumberOfSelection(const SyntaxEditor& editor, const TextSearch& search) {
    const long start = selectionByte(editor, false);
    const long end = selectionByte(editor, true);
    if (!search.isValid() || end == start)
        return 0;
    // The text is decoded only up to the selection end, so the last match in it must be the
    // selection itself.
    const QString before = QString::fromUtf8(characters(editor), end);
    const qsizetype selStart = Utf16LengthOf(characters(editor), start);
    const auto match = search.findBackward(before, before.size(), false);
    // The selection counts as a match only when the last match before its end starts exactly at
    // its start and ends exactly at its end.
    if (!match || match->start != selStart || match->start + match->length != before.size())
        return 0;
    // Its number is then how many matches the prefix holds. With matches at 0, 10 and 20 and the
    // one at 10 selected, the prefix holds 2, so the result is 2.
    return search.count(before);
}

void MarkMatchesInView(SyntaxEditor& editor, const TextSearch* search) {
    using Base = QsciScintillaBase;
    const auto send = [&](unsigned int message, unsigned long w = 0, long l = 0) {
        return editor.SendScintilla(message, w, l);
    };
    const long length = textLength(editor);
    send(Base::SCI_SETINDICATORCURRENT, kMatchIndicator);
    // The whole document is cleared first, so marks that have scrolled off screen also go, and a
    // null search leaves no marks at all.
    send(Base::SCI_INDICATORCLEARRANGE, 0, length);
    if (!search || !search->isValid())
        return;
    // The marks are orange rounded boxes at alpha 90, drawn under the text.
    send(Base::SCI_INDICSETSTYLE, kMatchIndicator, Base::INDIC_ROUNDBOX);
    editor.SendScintilla(Base::SCI_INDICSETFORE, kMatchIndicator, QColor(0xE8, 0x9A, 0x2A));
    send(Base::SCI_INDICSETALPHA, kMatchIndicator, 90);
    send(Base::SCI_INDICSETUNDER, kMatchIndicator, 1);
    // The first visible line counts display lines, so it is turned into a document line to allow
    // for folding and wrapping.
    const long top = send(Base::SCI_DOCLINEFROMVISIBLE, send(Base::SCI_GETFIRSTVISIBLELINE));
    // One extra line covers a line that is only partly on screen.
    const long lastLine = top + send(Base::SCI_LINESONSCREEN) + 1;
    const long from = send(Base::SCI_POSITIONFROMLINE, top);
    const long to =
        lastLine >= editor.lines() ? length : send(Base::SCI_POSITIONFROMLINE, lastLine);
    // A minified file is one huge line: marking it all would search megabytes per scroll.
    constexpr long kMarkedBytes = 1L << 20;
    const QString text =
        QString::fromUtf8(characters(editor) + from, qMin(to, from + kMarkedBytes) - from);
    // units and bytes follow the same position in text and in the buffer, so each match's byte
    // offset is worked out from the previous match and not from the start.
    qsizetype units = 0;
    long bytes = from;
    while (const auto match = search->findForward(text, units, false)) {
        // An empty match would never move units forward, so the loop would not end.
        if (match->length == 0)
            break;
        bytes += Utf8LengthOf(QStringView(text).sliced(units), match->start - units);
        const long size = Utf8LengthOf(QStringView(text).sliced(match->start), match->length);
        send(Base::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(bytes), size);
        bytes += size;
        units = match->start + match->length;
    }
}
