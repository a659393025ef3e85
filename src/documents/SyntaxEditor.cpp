#include "SyntaxEditor.h"

#include "DocumentLoader.h"
#include "RtfWriter.h"
#include "SyntaxLexer.h"
#include "TextColumns.h"

#include "platform/CheckedSaveFile.h"
#include "text/TextFileFormat.h"

#include <Qsci/qsciprinter.h>

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPrinterInfo>
#include <QUrl>

#include <cstring>

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
// Room left after the loaded text, so the first keystrokes in a large document don't
// have to move the whole text and its styles into a bigger buffer. A sixteenth of the
// file, within bounds, keeps the room small beside the file: it is held twice, for the
// text and for its styles, and a quarter of a megabyte is thousands of lines of typing.
qint64 typingRoom(qint64 size) {
    return qBound(qint64(64) << 10, size / 16, qint64(256) << 10);
}
// The editor component turns every insertion and deletion notification into an
// accessibility event whose offset it finds by counting characters from the start of
// the text, so each keystroke costs time in proportion to the file. Notifications are
// only sent when one of the change's flags is in the event mask, so these are all the
// flags that can travel with a text change.
constexpr unsigned long kTextChangeEvents =
    QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT |
    QsciScintillaBase::SC_PERFORMED_USER | QsciScintillaBase::SC_PERFORMED_UNDO |
    QsciScintillaBase::SC_PERFORMED_REDO | QsciScintillaBase::SC_MULTISTEPUNDOREDO |
    QsciScintillaBase::SC_LASTSTEPINUNDOREDO | QsciScintillaBase::SC_MULTILINEUNDOREDO |
    QsciScintillaBase::SC_STARTACTION;
// With an assistive client listening, text changes are reported up to this size, where
// the count still takes a few milliseconds.
constexpr long kAccessibleEditingBytes = 1L << 20;
// A line longer than this (a minified style sheet, say) is laid out whole on every
// edit. A position cache big enough to hold every distinct word of it turns most of that
// re-measuring into look-ups; documents with ordinary lines keep the small default.
constexpr long kLongLineBytes = 64L << 10;
constexpr unsigned long kLongLinePositionCache = 1UL << 18;
constexpr unsigned long kDefaultPositionCache = 1024;

bool hasLineLongerThan(const char* text, long length, long limit) {
    long start = 0;
    while (start < length) {
        const auto* newline =
            static_cast<const char*>(std::memchr(text + start, '\n', length - start));
        const long end = newline ? newline - text : length;
        // Lines ended by a carriage return alone hide inside a long stretch without '\n'.
        for (long from = start; end - start > limit && from < end;) {
            const auto* cr = static_cast<const char*>(std::memchr(text + from, '\r', end - from));
            const long to = cr ? cr - text : end;
            if (to - from > limit)
                return true;
            from = to + 1;
        }
        start = end + 1;
    }
    return false;
}

// Space beside the widest number in the gutter.
constexpr int kGutterPadding = 8;

// Larger selections are copied as plain text only: the platform's selection buffer takes
// a copy on every change of selection, and that must stay quick.
constexpr long kRichCopyBytes = 256L << 10;

// Prints the file name and date above and the page number below every page.
class DocumentPrinter : public QsciPrinter {
public:
    explicit DocumentPrinter(QString title) : m_title(std::move(title)) {}

    void formatPage(QPainter& painter, bool drawing, QRect& area, int pageNumber) override {
        const int line = painter.fontMetrics().height();
        if (drawing) {
            painter.save();
            painter.setPen(Qt::black);
            const QRect header(area.left(), area.top(), area.width(), line);
            painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, m_title);
            painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter,
                             QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
            const QRect footer(area.left(), area.bottom() - line, area.width(), line);
            painter.drawText(footer, Qt::AlignHCenter | Qt::AlignVCenter,
                             QString::number(pageNumber));
            painter.restore();
        }
        area.adjust(0, line * 2, 0, -line * 2);
    }

private:
    QString m_title;
};

} // namespace

SyntaxEditor::SyntaxEditor(QWidget* parent)
    : QsciScintilla(parent), m_lexer(new SyntaxLexer(this)) {
    // The lexer chose the editor's monospace font; margins and text share it.
    const QFont font = m_lexer->defaultFont();
    setUtf8(true);
    setFont(font);
    setLexer(m_lexer);

    setMarginType(0, NumberMargin);
    setMarginWidth(0, StandardGutterWidth);
    setMarginLineNumbers(0, true);
    setMarginWidth(1, 0);
    QFont gutterFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    gutterFont.setPointSize(8);
    setMarginsFont(gutterFont);

    setSelectionBackgroundColor(QColor(0, 0, 128));
    setSelectionForegroundColor(Qt::white);
    setTabWidth(4);
    setIndentationsUseTabs(true);
    setIndentationWidth(0); // one tab stop per indent step
    setAutoIndent(true);
    setEdgeMode(EdgeLine);
    setEdgeColumn(80);
    setEdgeColor(QColor(0xD8, 0xD8, 0xD8));
    setWrapMode(WrapNone);
    setWrapVisualFlags(WrapFlagByText, WrapFlagNone);
    SendScintilla(SCI_SETHSCROLLBAR, 1);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
    setCaretLineVisible(false);
    setAcceptDrops(true);
    applyChangeEventMask();
    QAccessible::installActivationObserver(this);
    // The component's own caret report counts the column by stepping through the line one
    // character at a time, tens of milliseconds a keystroke on a minified line. Brace
    // matching, the rest of what that handler does, is off in this editor.
    disconnect(this, SIGNAL(SCN_UPDATEUI(int)), this, SLOT(handleUpdateUI(int)));
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &SyntaxEditor::reportCaret);
    // Counting digits is cheap, and measuring happens only when their number changes.
    connect(this, &QsciScintilla::textChanged, this, &SyntaxEditor::fitGutter);
}

SyntaxEditor::~SyntaxEditor() {
    QAccessible::removeActivationObserver(this);
}

int SyntaxEditor::bytePosition(int characterOffset) const {
    if (characterOffset <= 0)
        return 0;
    const int length = static_cast<int>(SendScintilla(SCI_GETLENGTH));
    const int position = static_cast<int>(
        SendScintilla(SCI_POSITIONRELATIVE, 0UL, static_cast<long>(characterOffset)));
    // Scintilla answers 0 for an offset beyond the end.
    return position == 0 ? length : position;
}

long SyntaxEditor::charactersBetween(long start, long end) const {
    if (end <= start)
        return 0;
    const auto* bytes = reinterpret_cast<const char*>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    return long(TextColumns::characterCount(QByteArrayView(bytes, end - start)));
}

void SyntaxEditor::reportCaret() {
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    if (caret == m_reportedCaret)
        return;
    m_reportedCaret = caret;
    const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const long start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const auto* bytes = reinterpret_cast<const char*>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), caret - start));
    emit cursorPositionChanged(
        int(line), int(TextColumns::columnAfter(QByteArrayView(bytes, caret - start), tabWidth())));
}

int SyntaxEditor::characterOffset(int bytePosition) const {
    return static_cast<int>(
        SendScintilla(SCI_COUNTCHARACTERS, 0UL, static_cast<long>(bytePosition)));
}

void SyntaxEditor::markLoaded() {
    applyChangeEventMask();
    const auto* text = reinterpret_cast<const char*>(SendScintilla(SCI_GETCHARACTERPOINTER));
    const bool longLines = hasLineLongerThan(text, SendScintilla(SCI_GETLENGTH), kLongLineBytes);
    SendScintilla(SCI_SETPOSITIONCACHE, longLines ? kLongLinePositionCache : kDefaultPositionCache);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETSAVEPOINT);
    // Caret and view to the start without asking for the caret's place on screen: that
    // would lay out the first line before it is styled, which for a minified file means
    // measuring megabytes of unbroken text.
    SendScintilla(SCI_SETEMPTYSELECTION, 0UL);
    SendScintilla(SCI_SETFIRSTVISIBLELINE, 0UL);
    SendScintilla(SCI_SETXOFFSET, 0UL);
    fitGutter();
    emit textLoaded();
}

void SyntaxEditor::applyChangeEventMask() {
    unsigned long events = SC_MODEVENTMASKALL;
    if (!QAccessible::isActive() || SendScintilla(SCI_GETLENGTH) > kAccessibleEditingBytes)
        events &= ~kTextChangeEvents;
    SendScintilla(SCI_SETMODEVENTMASK, events);
}

void SyntaxEditor::accessibilityActiveChanged(bool) {
    applyChangeEventMask();
}

void SyntaxEditor::adoptLineEnds() {
    // New lines follow the line ends the file already uses.
    const auto* text = reinterpret_cast<const char*>(SendScintilla(SCI_GETCHARACTERPOINTER));
    const long length = SendScintilla(SCI_GETLENGTH);
    switch (TextFileFormat::lineEndOf(QByteArrayView(text, length))) {
    case TextFileFormat::LineEnd::Lf:
        setEolMode(EolUnix);
        break;
    case TextFileFormat::LineEnd::CrLf:
        setEolMode(EolWindows);
        break;
    case TextFileFormat::LineEnd::Cr:
        setEolMode(EolMac);
        break;
    case TextFileFormat::LineEnd::None:
#ifdef Q_OS_WIN
        setEolMode(EolWindows);
#else
        setEolMode(EolUnix);
#endif
        break;
    }
}

QMimeData* SyntaxEditor::toMimeData(const QByteArray& text, bool rectangular) const {
    QMimeData* data = QsciScintilla::toMimeData(text, rectangular);
    if (rectangular || SendScintilla(SCI_GETSELECTIONS) != 1)
        return data;
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = SendScintilla(SCI_GETSELECTIONEND);
    // Only when the text handed over is the selection, whose styles are known.
    if (end - start == text.size() && text.size() <= kRichCopyBytes && !text.isEmpty())
        data->setData(rtfMimeType(), rangeAsRtf(start, end));
    return data;
}

QByteArray SyntaxEditor::rangeAsRtf(long start, long end) const {
    const long styledTo = SendScintilla(SCI_GETENDSTYLED);
    if (styledTo < end)
        SendScintilla(SCI_COLOURISE, static_cast<unsigned long>(styledTo), end);
    // Characters and their styles in pairs, fetched in one call rather than one per byte.
    QByteArray styled(static_cast<qsizetype>(2 * (end - start) + 2), '\0');
    SendScintilla(SCI_GETSTYLEDTEXT, static_cast<int>(start), static_cast<int>(end), styled.data());
    const auto byteAt = [&](long i) { return styled[static_cast<qsizetype>(2 * i)]; };
    const auto styleAt = [&](long i) {
        return static_cast<uchar>(styled[static_cast<qsizetype>(2 * i + 1)]);
    };
    const long length = end - start;
    RtfWriter writer;
    QHash<int, RtfLook> looks; // asking the lexer builds a font each time
    QByteArray bytes;
    for (long runStart = 0; runStart < length;) {
        const int style = styleAt(runStart);
        long runEnd = runStart + 1;
        // A run ends where the style changes, never inside a UTF-8 sequence.
        while (runEnd < length &&
               ((static_cast<uchar>(byteAt(runEnd)) & 0xC0) == 0x80 || styleAt(runEnd) == style))
            ++runEnd;
        bytes.clear();
        for (long i = runStart; i < runEnd; ++i)
            bytes += byteAt(i);
        if (!looks.contains(style)) {
            const QFont font = m_lexer->font(style);
            looks.insert(
                style, {m_lexer->color(style), m_lexer->paper(style), font.bold(), font.italic()});
        }
        writer.append(looks[style], QString::fromUtf8(bytes));
        runStart = runEnd;
    }
    const QFont font = m_lexer->defaultFont();
    // The family actually used: a generic name like "monospace" means nothing on paper.
    return writer.document(QFontInfo(font).family(), font.pointSize());
}

bool SyntaxEditor::refusesToOpen(const QString& path, QString* error) {
    const QFileInfo info(path);
    // Reading a pipe or a device would wait for bytes that may never come.
    if (!info.exists() || info.isFile())
        return false;
    if (error)
        *error = QStringLiteral("Cannot open file \"%1\". %2")
                     .arg(QDir::toNativeSeparators(path),
                          info.isDir() ? QStringLiteral("It is a folder, not a file.")
                                       : QStringLiteral("It is not a regular file."));
    return true;
}

bool SyntaxEditor::loadFromFile(const QString& path, QString* error) {
    if (refusesToOpen(path, error))
        return false;
    DocumentLoader loader(this, path);
    return loader.open(error) && loader.loadAll(error);
}

void SyntaxEditor::beginLoad(qint64 size) {
    // No change events while the text streams in; markLoaded sets them again.
    SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(size + typingRoom(size)));
}

QList<qint64> SyntaxEditor::loadBufferSizes(qint64 size) {
    // One buffer for the text, then one for its styles, of the same length.
    return {size + typingRoom(size), size + typingRoom(size)};
}

void SyntaxEditor::appendLoaded(const char* bytes, qint64 length) {
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(length), bytes);
}

void SyntaxEditor::finishLoad(const TextFileFormat& format, const QString& path) {
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    m_byteOrderMark = format.byteOrderMark();
    m_latin1 = !format.isUtf8();
    if (m_latin1)
        holdAsUtf8();
    adoptLineEnds();
    markLoaded();
    m_printTitle = path;
}

void SyntaxEditor::abandonLoad() {
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    markLoaded();
}

bool SyntaxEditor::saveToFile(const QString& path, QString* error) {
    CheckedSaveFile file(path);
    const auto fail = [&](const QString& what) {
        if (error)
            *error = file.failureText(what);
        return false;
    };
    if (!file.open())
        return fail(QStringLiteral("Cannot create file"));
    const auto* text = reinterpret_cast<const char*>(SendScintilla(SCI_GETCHARACTERPOINTER));
    const qint64 length = SendScintilla(SCI_GETLENGTH);
    QByteArray latin1;
    if (m_latin1) {
        // Never a "?" in place of a character Latin-1 has no room for.
        if (!encodingHoldsText()) {
            if (error)
                *error = QStringLiteral("Cannot write file \"%1\". It holds characters that "
                                        "Latin-1 cannot store.")
                             .arg(QDir::toNativeSeparators(path));
            return false;
        }
        latin1 = QString::fromUtf8(text, length).toLatin1();
    }
    if ((m_byteOrderMark && !file.write(kByteOrderMark, 3)) ||
        !(m_latin1 ? file.write(latin1) : file.write(text, length)) || !file.commit())
        return fail(QStringLiteral("Cannot write file"));
    SendScintilla(SCI_SETSAVEPOINT);
    m_printTitle = path;
    return true;
}

void SyntaxEditor::setDocumentText(const QString& text) {
    m_byteOrderMark = false;
    m_latin1 = false;
    setUtf8(true);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    setText(text);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    adoptLineEnds();
    markLoaded();
}

int SyntaxEditor::selectionStart() const {
    return characterOffset(static_cast<int>(SendScintilla(SCI_GETSELECTIONSTART)));
}

void SyntaxEditor::setSelectionStart(int offset) {
    const int position = bytePosition(offset);
    SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(position));
    SendScintilla(SCI_SCROLLCARET);
}

int SyntaxEditor::selectionLength() const {
    const int start = static_cast<int>(SendScintilla(SCI_GETSELECTIONSTART));
    const int end = static_cast<int>(SendScintilla(SCI_GETSELECTIONEND));
    return characterOffset(end) - characterOffset(start);
}

void SyntaxEditor::setSelectionLength(int length) {
    const int startOffset = selectionStart();
    const int anchor = bytePosition(startOffset);
    const int caret = bytePosition(startOffset + qMax(0, length));
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(anchor), static_cast<long>(caret));
}

void SyntaxEditor::replaceSelection(const QString& text) {
    if (isReadOnly())
        return;
    replaceSelectedText(text);
}

void SyntaxEditor::deleteSelectionOrNext() {
    if (isReadOnly())
        return;
    SendScintilla(SCI_CLEAR);
}

void SyntaxEditor::blockIndent() {
    if (!isReadOnly())
        SendScintilla(SCI_TAB);
}

void SyntaxEditor::blockUnindent() {
    if (!isReadOnly())
        SendScintilla(SCI_BACKTAB);
}

int SyntaxEditor::gutterWidth() const {
    return m_gutterWidth;
}

void SyntaxEditor::setGutterWidth(int width) {
    if (width > 0 && width < StandardGutterWidth)
        return;
    m_gutterWidth = qMax(0, width);
    fitGutter();
}

void SyntaxEditor::fitGutter() {
    // A document with more lines than the gutter has room for widens it instead of
    // cutting off the numbers' leading digits.
    int shown = m_gutterWidth;
    if (shown > 0 && marginLineNumbers(0)) {
        const int digits = static_cast<int>(QString::number(lines()).size());
        if (digits != m_gutterDigits) {
            m_gutterDigits = digits;
            m_numbersWidth = static_cast<int>(SendScintilla(SCI_TEXTWIDTH, STYLE_LINENUMBER,
                                                            QByteArray(digits, '9').constData())) +
                             kGutterPadding;
        }
        shown = qMax(shown, m_numbersWidth);
    }
    if (shown != marginWidth(0))
        setMarginWidth(0, shown);
}

bool SyntaxEditor::lineNumbersShown() const {
    return marginLineNumbers(0);
}

void SyntaxEditor::setLineNumbersShown(bool shown) {
    setMarginLineNumbers(0, shown);
    fitGutter();
}

bool SyntaxEditor::wordWrap() const {
    return wrapMode() != WrapNone;
}

void SyntaxEditor::setWordWrap(bool on) {
    setWrapMode(on ? WrapWord : WrapNone);
}

void SyntaxEditor::setCaretLine(int line) {
    int currentLine = 0, column = 0;
    getCursorPosition(&currentLine, &column);
    const int target = qBound(0, line - 1, qMax(0, lines() - 1));
    const int lineLength =
        static_cast<int>(SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(target)) -
                         SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(target)));
    setCursorPosition(target, qMin(column, lineLength));
}

void SyntaxEditor::setHighlightingFor(const QString& name) {
    const auto mode = name.endsWith(QLatin1String(".css"), Qt::CaseInsensitive)
                          ? SyntaxLexer::Mode::StyleSheet
                          : SyntaxLexer::Mode::Html;
    if (m_lexer->mode() == mode)
        return;
    m_lexer->setMode(mode);
    SendScintilla(SCI_CLEARDOCUMENTSTYLE);
    recolor();
}

bool SyntaxEditor::printDocument(QPrinter* target) {
    DocumentPrinter own(m_printTitle);
    QsciPrinter* printer = &own;
    own.setWrapMode(WrapWord);
    own.setColorMode(QPrinter::GrayScale);
    own.setDocName(m_printTitle);
    if (target) {
        own.setOutputFormat(target->outputFormat());
        own.setOutputFileName(target->outputFileName());
        own.setPrinterName(target->printerName());
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        return false; // no printer installed: nothing would come out
    }
    if (!printer->isValid())
        return false;
    // Line numbers are printed from the number margin, so make sure it is there.
    const bool numbers = lineNumbersShown();
    const int width = gutterWidth();
    m_gutterWidth = StandardGutterWidth;
    setLineNumbersShown(true);
    SendScintilla(SCI_SETPRINTCOLOURMODE, static_cast<unsigned long>(SC_PRINT_BLACKONWHITE));
    const int pages = printer->printRange(this);
    m_gutterWidth = width;
    setLineNumbersShown(numbers);
    return pages >= 0;
}

void SyntaxEditor::keyReleaseEvent(QKeyEvent* event) {
    QsciScintilla::keyReleaseEvent(event);
    emit keyUp();
}

void SyntaxEditor::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse) {
        // A right click outside the selection moves the caret there, as the commands on
        // offer work at the caret.
        const QPoint at = event->pos(); // the viewport's, as it handed the event on
        const long position = SendScintilla(SCI_POSITIONFROMPOINTCLOSE, at.x(), at.y());
        if (position >= 0 && (position < SendScintilla(SCI_GETSELECTIONSTART) ||
                              position > SendScintilla(SCI_GETSELECTIONEND)))
            SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(position));
    }
    emit contextMenuOpening();
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    QAction* first = menu->actions().value(0);
    bool added = false;
    for (QAction* action : std::as_const(m_contextActions)) {
        if (action->isEnabled() && action->isVisible()) {
            menu->insertAction(first, action);
            added = true;
        }
    }
    if (added)
        menu->insertSeparator(first);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void SyntaxEditor::mousePressEvent(QMouseEvent* event) {
    QsciScintilla::mousePressEvent(event);
    emit mouseDown();
}

void SyntaxEditor::mouseReleaseEvent(QMouseEvent* event) {
    QsciScintilla::mouseReleaseEvent(event);
    emit mouseUp();
    emit clicked();
}

void SyntaxEditor::focusInEvent(QFocusEvent* event) {
    QsciScintilla::focusInEvent(event);
    emit entered();
}

QStringList droppedLocalFiles(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths << QDir::toNativeSeparators(url.toLocalFile());
    return paths;
}

void SyntaxEditor::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedLocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QsciScintilla::dragEnterEvent(event);
}

void SyntaxEditor::dragMoveEvent(QDragMoveEvent* event) {
    if (!droppedLocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QsciScintilla::dragMoveEvent(event);
}

void SyntaxEditor::dropEvent(QDropEvent* event) {
    const QStringList files = droppedLocalFiles(event->mimeData());
    if (files.isEmpty()) {
        QsciScintilla::dropEvent(event);
        return;
    }
    // Dropped files open as documents; their names never go into this text.
    event->acceptProposedAction();
    emit filesDropped(files, event->position().toPoint());
}
