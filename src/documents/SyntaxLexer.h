#pragma once

#include "highlighting/ResumePoints.h"
#include "highlighting/SyntaxStyle.h"

#include <Qsci/qscilexercustom.h>

#include <QByteArray>
#include <QFont>

#include <vector>

// Highlighting for the document editor: HTML pages with their tags, attributes,
// entities, comments, embedded scripts (JavaScript or VBScript), server blocks and
// style sheets, or whole style sheets.
//
// Scintilla asks for a range at a time; the lexer styles only that range (rounded out
// to whole lines) and leaves its state at the end of every line in Scintilla's line
// state, so a request never rescans from the top and an edit re-lexes from its own
// line onwards. Styles are computed into one buffer and applied with a single call.
class SyntaxLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    enum class Mode { Html, StyleSheet };

    // The styles, named as the scanners give them.
    using Style = SyntaxStyle::Style;

    explicit SyntaxLexer(QObject* parent = nullptr);

    // The editor restyles the whole document after a change of mode.
    void setMode(Mode mode) {
        m_mode = mode;
        m_resume.clear();
    }
    // Follows the editor's changes, so the places noted in long lines move with the text.
    void setEditor(QsciScintilla* editor) override;
    Mode mode() const { return m_mode; }

    using QsciLexer::defaultColor;
    using QsciLexer::defaultFont;
    using QsciLexer::defaultPaper;

    const char* language() const override;
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QColor defaultPaper(int style) const override;
    bool defaultEolFill(int style) const override;
    // Every style uses the one editor font (set with setDefaultFont); styles differ
    // only in weight and slant, so columns line up.
    QFont defaultFont(int style) const override;
    QFont font(int style) const override;

    // Styles from the start of `start`'s line to the end of the line holding `end - 1`,
    // continuing from the state left at the end of the line before.
    void styleText(int start, int end) override;

private:
    static constexpr long ChunkBytes = 512 * 1024;
    // Buffers grow to hold a line longer than a piece (a minified sheet) and are kept for
    // the next keystroke on it, up to this size.
    static constexpr int KeptBytes = 16 * 1024 * 1024;

    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    // Styles [from, to) (whole lines, or from a place inside the first) from `state`,
    // `line` being the line holding `from`; moves `line` on and returns the state at `to`.
    // Where the scan meets an earlier pass's state it stops and moves `to` back there.
    int styleLines(long from, long& to, long& line, int state);
    // After a stop at `at` in a long line: where lexing goes on (the next line, whose
    // state at its start the earlier pass noted) and in which state, or false when the
    // rest of that line must be lexed after all.
    bool skipRestOfLine(long at, long& from, long& line, int& state);

    Mode m_mode = Mode::Html;
    QByteArray m_text;
    QByteArray m_styles;
    std::vector<int> m_lineStates;
    std::vector<highlighting::Scanner::ResumePoint> m_noted;
    highlighting::ResumePoints m_resume;
};
