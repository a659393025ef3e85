#include "ColourMarks.h"

#include "SyntaxEditor.h"
#include "SyntaxLexer.h"
#include "highlighting/SyntaxStyle.h"

#include <QMouseEvent>

namespace {

using Base = QsciScintillaBase;

constexpr int kRefreshDelayMs = 20; // coalesces a burst of scroll and change notices
// A line of a minified sheet may hold megabytes: only this much around what is in view, or
// around a place asked about, is read.
constexpr int kMarkedReach = 32 * 1024;
constexpr int kValueReach = 256;
constexpr int kIndicatorValueForeground = 1; // SC_INDICFLAG_VALUEFORE

bool isValueStyle(int style) {
    return style == SyntaxStyle::CssValue || style == SyntaxStyle::CssNumber ||
           style == SyntaxStyle::CssOperator;
}

// True when the attribute value starting at `i` belongs to a style attribute: looking back
// over "=" and spaces, the attribute's name is "style".
bool isStyleAttribute(const char* pairs, qsizetype i) {
    qsizetype j = i - 1;
    while (j >= 0 && (pairs[2 * j] == '=' || pairs[2 * j] == ' ' || pairs[2 * j] == '\t'))
        --j;
    qsizetype nameEnd = j + 1;
    while (j >= 0 && static_cast<uchar>(pairs[2 * j + 1]) == SyntaxStyle::AttributeName)
        --j;
    QByteArray name;
    for (qsizetype k = j + 1; k < nameEnd; ++k)
        name += pairs[2 * k];
    return name.compare("style", Qt::CaseInsensitive) == 0;
}

} // namespace

ColourMarks::ColourMarks(SyntaxEditor* editor) : QObject(editor), m_editor(editor) {
    // The bar keeps the text as legible as before; the frame shows where a value ends.
    m_editor->SendScintilla(Base::SCI_INDICSETSTYLE, kIndicator, Base::INDIC_COMPOSITIONTHICK);
    m_editor->SendScintilla(Base::SCI_INDICSETFLAGS, kIndicator, kIndicatorValueForeground);
    m_editor->SendScintilla(Base::SCI_INDICSETUNDER, kIndicator, 1);
    m_editor->SendScintilla(Base::SCI_INDICSETSTYLE, kFrameIndicator, Base::INDIC_ROUNDBOX);
    m_editor->SendScintilla(Base::SCI_INDICSETFORE, static_cast<unsigned long>(kFrameIndicator),
                            0x909090L);
    m_editor->SendScintilla(Base::SCI_INDICSETALPHA, kFrameIndicator, 0L);
    m_editor->SendScintilla(Base::SCI_INDICSETOUTLINEALPHA, kFrameIndicator, 170);
    m_editor->SendScintilla(Base::SCI_INDICSETUNDER, kFrameIndicator, 1);
    m_editor->SendScintilla(Base::SCI_INDICSETSTYLE, kWashIndicator, Base::INDIC_FULLBOX);
    m_editor->SendScintilla(Base::SCI_INDICSETFLAGS, kWashIndicator, kIndicatorValueForeground);
    m_editor->SendScintilla(Base::SCI_INDICSETALPHA, kWashIndicator, 70L);
    m_editor->SendScintilla(Base::SCI_INDICSETOUTLINEALPHA, kWashIndicator, 0L);
    m_editor->SendScintilla(Base::SCI_INDICSETUNDER, kWashIndicator, 1);
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(kRefreshDelayMs);
    connect(&m_refresh, &QTimer::timeout, this, &ColourMarks::refresh);
    // Scrolling brings other lines into view. Marking itself notifies a change of content,
    // so only the text's own changes count (the notices before each change stay on even
    // when the editor keeps the others off).
    connect(m_editor, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & Base::SC_UPDATE_V_SCROLL)
            m_refresh.start();
    });
    connect(m_editor, &QsciScintillaBase::SCN_MODIFIED, this, [this](int, int type) {
        if (type & (Base::SC_MOD_BEFOREINSERT | Base::SC_MOD_BEFOREDELETE |
                    Base::SC_MOD_INSERTTEXT | Base::SC_MOD_DELETETEXT))
            m_refresh.start();
    });
    m_editor->installEventFilter(this);
    // Kept apart: while the editor is being destroyed its viewport can no longer be asked for.
    m_viewport = m_editor->viewport();
    m_viewport->installEventFilter(this);
}

void ColourMarks::refresh() {
    m_refresh.stop();
    // Nothing is in view of a hidden editor (behind another tab, or while its text is still
    // loading, partial and unstyled); marking would style and lay it out for nobody.
    // Showing the editor marks again.
    if (!m_editor->isVisible())
        return;
    const long firstVisible = m_editor->SendScintilla(Base::SCI_GETFIRSTVISIBLELINE);
    const long onScreen = m_editor->SendScintilla(Base::SCI_LINESONSCREEN);
    const long firstLine = m_editor->SendScintilla(Base::SCI_DOCLINEFROMVISIBLE, firstVisible);
    const long lastLine =
        m_editor->SendScintilla(Base::SCI_DOCLINEFROMVISIBLE, firstVisible + onScreen + 1);
    int start = int(m_editor->SendScintilla(Base::SCI_POSITIONFROMLINE, firstLine));
    int end = int(m_editor->SendScintilla(Base::SCI_GETLINEENDPOSITION, lastLine));
    if (end - start > 2 * kMarkedReach) {
        // Finding the middle of the view lays the line out; styled first, that layout is
        // the one the next paint uses instead of one made twice.
        const long styledTo = m_editor->SendScintilla(Base::SCI_GETENDSTYLED);
        if (styledTo < end)
            m_editor->SendScintilla(Base::SCI_COLOURISE, static_cast<unsigned long>(styledTo),
                                    long(end));
        const int middle = int(m_editor->SendScintilla(
            Base::SCI_POSITIONFROMPOINT,
            static_cast<unsigned long>(m_editor->viewport()->width() / 2), 0L));
        start = std::max(start, middle - kMarkedReach);
        end = std::min(end, middle + kMarkedReach);
    }
    // What was marked before may have moved out of view or changed: it goes as well.
    const int length = int(m_editor->SendScintilla(Base::SCI_GETLENGTH));
    const int oldStart = std::min(m_markedStart, length);
    const QVector<CssColourMatch> values = valuesIn(start, end);
    for (int indicator : {kIndicator, kWashIndicator, kFrameIndicator}) {
        m_editor->SendScintilla(Base::SCI_SETINDICATORCURRENT, indicator);
        m_editor->SendScintilla(Base::SCI_INDICATORCLEARRANGE, oldStart,
                                std::min(m_markedEnd, length) - oldStart);
        m_editor->SendScintilla(Base::SCI_INDICATORCLEARRANGE, start, end - start);
    }
    for (const CssColourMatch& match : values)
        m_editor->SendScintilla(Base::SCI_INDICATORFILLRANGE,
                                static_cast<unsigned long>(match.start), long(match.length));
    for (int indicator : {kIndicator, kWashIndicator}) {
        m_editor->SendScintilla(Base::SCI_SETINDICATORCURRENT, indicator);
        for (const CssColourMatch& match : values) {
            m_editor->SendScintilla(Base::SCI_SETINDICATORVALUE,
                                    Base::SC_INDICVALUEBIT | (match.colour & 0xFFFFFF));
            m_editor->SendScintilla(Base::SCI_INDICATORFILLRANGE,
                                    static_cast<unsigned long>(match.start), long(match.length));
        }
    }
    m_markedStart = start;
    m_markedEnd = end;
}

TColor ColourMarks::markAt(int position) const {
    const long on = m_editor->SendScintilla(Base::SCI_INDICATORALLONFOR, position);
    if (!(on & (1L << kIndicator)))
        return clNone;
    return TColor(m_editor->SendScintilla(Base::SCI_INDICATORVALUEAT, kIndicator, position) &
                  0xFFFFFF);
}

// The values of the lines [start, end) as the lexer styled them: only bytes styled as a
// style sheet value (or a style attribute's inside) are read, the rest is blanked out.
QVector<CssColourMatch> ColourMarks::valuesIn(int start, int end) const {
    if (end <= start)
        return {};
    const long styledTo = m_editor->SendScintilla(Base::SCI_GETENDSTYLED);
    if (styledTo < end)
        m_editor->SendScintilla(Base::SCI_COLOURISE, static_cast<unsigned long>(styledTo), end);
    const qsizetype length = end - start;
    QByteArray styled(2 * length + 2, '\0');
    m_editor->SendScintilla(Base::SCI_GETSTYLEDTEXT, start, end, styled.data());
    const char* pairs = styled.constData();
    QByteArray values(length, ' ');
    for (qsizetype i = 0; i < length;) {
        const int style = static_cast<uchar>(pairs[2 * i + 1]);
        if (style != SyntaxStyle::AttributeValue) {
            if (isValueStyle(style))
                values[i] = pairs[2 * i];
            ++i;
            continue;
        }
        qsizetype runEnd = i;
        while (runEnd < length &&
               static_cast<uchar>(pairs[2 * runEnd + 1]) == SyntaxStyle::AttributeValue)
            ++runEnd;
        if (isStyleAttribute(pairs, i)) {
            for (qsizetype k = i; k < runEnd; ++k) {
                const char c = pairs[2 * k];
                const bool quote = (k == i || k == runEnd - 1) && (c == '"' || c == '\'');
                values[k] = quote ? ' ' : c;
            }
        }
        i = runEnd;
    }
    QVector<CssColourMatch> matches = findColourValues(QByteArrayView(values), CssTextKind::Values);
    for (CssColourMatch& match : matches)
        match.start += start;
    return matches;
}

std::optional<CssColourMatch> ColourMarks::valueAt(int position) const {
    const long line = m_editor->SendScintilla(Base::SCI_LINEFROMPOSITION, position);
    const int start = std::max(int(m_editor->SendScintilla(Base::SCI_POSITIONFROMLINE, line)),
                               position - kValueReach);
    const int end = std::min(int(m_editor->SendScintilla(Base::SCI_GETLINEENDPOSITION, line)),
                             position + kValueReach);
    for (const CssColourMatch& match : valuesIn(start, end)) {
        if (position >= match.start && position <= match.start + match.length)
            return match;
    }
    return std::nullopt;
}

std::optional<CssColourMatch> ColourMarks::valueAtCaret() const {
    return valueAt(int(m_editor->SendScintilla(Base::SCI_GETCURRENTPOS)));
}

QByteArray ColourMarks::textOf(const CssColourMatch& match) const {
    const int length = int(m_editor->SendScintilla(Base::SCI_GETLENGTH));
    if (match.start < 0 || match.start + match.length > length)
        return QByteArray();
    const auto* text = reinterpret_cast<const char*>(m_editor->SendScintilla(
        Base::SCI_GETRANGEPOINTER, static_cast<unsigned long>(match.start), long(match.length)));
    return QByteArray(text, match.length);
}

bool ColourMarks::replaceValue(const CssColourMatch& match, const QByteArray& original,
                               TColor colour) {
    if (m_editor->isReadOnly() || original.isEmpty() || textOf(match) != original)
        return false;
    const QByteArray text = formatColourLike(QString::fromUtf8(original), colour).toUtf8();
    m_editor->beginUndoAction();
    m_editor->SendScintilla(Base::SCI_SETTARGETRANGE, static_cast<unsigned long>(match.start),
                            long(match.start + match.length));
    m_editor->SendScintilla(Base::SCI_REPLACETARGET, static_cast<uintptr_t>(text.size()),
                            text.constData());
    m_editor->endUndoAction();
    refresh();
    return true;
}

int ColourMarks::replaceColours(const QHash<TColor, TColor>& changes) {
    if (m_editor->isReadOnly())
        return 0;
    const QVector<CssColourMatch> matches = allValues();
    int replaced = 0;
    m_editor->beginUndoAction();
    // From the end, so the places still to come keep their offsets.
    for (auto it = matches.crbegin(); it != matches.crend(); ++it) {
        const auto change = changes.constFind(it->colour);
        if (change == changes.constEnd() || change.value() == it->colour)
            continue;
        const QByteArray text =
            formatColourLike(QString::fromUtf8(textOf(*it)), change.value()).toUtf8();
        m_editor->SendScintilla(Base::SCI_SETTARGETRANGE, static_cast<unsigned long>(it->start),
                                long(it->start + it->length));
        m_editor->SendScintilla(Base::SCI_REPLACETARGET, static_cast<uintptr_t>(text.size()),
                                text.constData());
        ++replaced;
    }
    m_editor->endUndoAction();
    refresh();
    return replaced;
}

QByteArrayView ColourMarks::wholeText() const {
    const auto* text =
        reinterpret_cast<const char*>(m_editor->SendScintilla(Base::SCI_GETCHARACTERPOINTER));
    return QByteArrayView(text, m_editor->SendScintilla(Base::SCI_GETLENGTH));
}

CssTextKind ColourMarks::documentKind() const {
    return m_editor->syntaxLexer()->mode() == SyntaxLexer::Mode::StyleSheet
               ? CssTextKind::StyleSheet
               : CssTextKind::Page;
}

QVector<CssColourMatch> ColourMarks::allValues() const {
    return findColourValues(wholeText(), documentKind());
}

QVector<CssColourUse> ColourMarks::colourUses() const {
    return collectColourUses(wholeText(), documentKind());
}

bool ColourMarks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editor && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        m_refresh.start();
    } else if (watched == m_viewport && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::ControlModifier) {
            const QPoint at = mouse->position().toPoint();
            const long position = m_editor->SendScintilla(
                Base::SCI_POSITIONFROMPOINTCLOSE, static_cast<unsigned long>(at.x()), long(at.y()));
            if (position >= 0) {
                if (const auto match = valueAt(int(position))) {
                    m_editor->SendScintilla(Base::SCI_GOTOPOS,
                                            static_cast<unsigned long>(match->start));
                    emit editColourRequested(int(match->start));
                    return true;
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
