/*
 * Paints an editor's highlighted text onto the pages of a printer or PDF device. paint first makes
 * Scintilla style the whole document. It then sets up a fixed character grid measured from the
 * base font at nine points. For each line, styledLine reads the styled bytes back and splits them
 * into runs of one style with tabs expanded. paint draws each run into the grid, wrapping at the
 * page's column count and starting pages through one lambda that also draws the header and the
 * page number. Fonts for each style are built once and cached by style number.
 */
#include "HighlightedPages.h"

#include "SyntaxEditor.h"
#include "SyntaxLexer.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <vector>

namespace {

constexpr int kTabWidth = 4;
constexpr qreal kPointSize = 9;

struct Run {
    // Tabs in this text are already spaces, so each character fills one column of the grid.
    QString text; // tabs already expanded
    int style;
};

// One line's text in runs of one style each, its tabs expanded to the editor's stops.
std::vector<Run> styledLine(SyntaxEditor& editor, long line) {
    using Base = QsciScintillaBase;
    const long start = editor.SendScintilla(Base::SCI_POSITIONFROMLINE, line);
    const long end = editor.SendScintilla(Base::SCI_GETLINEENDPOSITION, line);
    std::vector<Run> runs;
    if (end <= start)
        return runs;
    // SCI_GETSTYLEDTEXT writes a character byte and a style byte for each position, then two zero
    // bytes, which is why the buffer is twice the length plus two.
    QByteArray styled(static_cast<qsizetype>(2 * (end - start) + 2), '\0');
    editor.SendScintilla(Base::SCI_GETSTYLEDTEXT, int(start), int(end), styled.data());
    const char* pairs = styled.constData(); // character, style, character, style...
    int column = 0;
    QByteArray bytes;
    for (long i = 0; i < end - start;) {
        const int style = static_cast<uchar>(pairs[2 * i + 1]);
        bytes.clear();
        // A run ends where the style changes, never inside a UTF-8 sequence.
        for (; i < end - start && (static_cast<uchar>(pairs[2 * i + 1]) == style ||
                                   (static_cast<uchar>(pairs[2 * i]) & 0xC0) == 0x80);
             ++i)
            bytes += pairs[2 * i];
        QString text;
        for (const QChar c : QString::fromUtf8(bytes)) {
            if (c == u'\t') {
                // Tab stops come from the column in the unwrapped line; at column 6 a tab adds 4 -
                // 6 % 4 = 2 spaces and reaches column 8.
                const int spaces = kTabWidth - column % kTabWidth;
                text += QString(spaces, u' ');
                column += spaces;
            } else {
                text += c;
                ++column;
            }
        }
        runs.push_back({text, style});
    }
    return runs;
}

struct PageGeometry {
    QRectF area; // where the text goes
    qreal lineHeight;
    qreal charWidth;
    qreal numbersWidth;
    int columns;
};

} // namespace

HighlightedPages::HighlightedPages(SyntaxEditor& editor, QString title)
    : m_editor(editor), m_title(std::move(title)) {}

int HighlightedPages::paint(QPagedPaintDevice& device) const {
    QPainter painter;
    if (!painter.begin(&device))
        return -1;
    SyntaxLexer* lexer = m_editor.syntaxLexer();
    // Styles are worked out as text comes on screen; the pages need all of them.
    m_editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    QFont base = lexer->defaultFont();
    base.setPointSizeF(kPointSize);
    painter.setFont(base);
    const QFontMetricsF metrics(painter.fontMetrics());
    const QRect paintRect = device.pageLayout().paintRectPixels(device.logicalDpiX());
    PageGeometry page;
    page.lineHeight = metrics.lineSpacing();
    // The width of 'M' is taken as every character's width; wrapping and background boxes assume a
    // fixed-pitch font.
    page.charWidth = metrics.horizontalAdvance(u'M');
    const int lines = m_editor.lines();
    // Room for the digits of the last line number plus two characters; 1234 lines gives 6
    // character widths.
    page.numbersWidth = page.charWidth * (QString::number(lines).size() + 2);
    page.area =
        QRectF(0, page.lineHeight * 2, paintRect.width(), paintRect.height() - page.lineHeight * 4);
    // At least 10 columns and 1 row, even on a page too small for them.
    page.columns = qMax(10, int((page.area.width() - page.numbersWidth) / page.charWidth));
    const int rowsPerPage = qMax(1, int(page.area.height() / page.lineHeight));
    const QString date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    QHash<int, QFont> fonts;
    int pageNumber = 0;
    // With row already at the limit, the first line starts page 1 through the same check as every
    // later page.
    int row = rowsPerPage; // starts a page at the first line
    const auto startPage = [&] {
        // The device is already on its first page when painting begins, so newPage is called only
        // from the second page on.
        if (pageNumber > 0)
            device.newPage();
        ++pageNumber;
        row = 0;
        painter.setFont(base);
        painter.setPen(Qt::black);
        const QRectF header(0, 0, paintRect.width(), page.lineHeight);
        painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, m_title);
        painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter, date);
        painter.setPen(QColor(0xC0, 0xC0, 0xC0));
        painter.drawLine(QPointF(0, page.lineHeight * 1.5),
                         QPointF(paintRect.width(), page.lineHeight * 1.5));
        painter.setPen(Qt::black);
        painter.drawText(
            QRectF(0, paintRect.height() - page.lineHeight, paintRect.width(), page.lineHeight),
            Qt::AlignHCenter | Qt::AlignVCenter, QString::number(pageNumber));
    };
    const qreal textLeft = page.numbersWidth;
    for (int line = 0; line < lines; ++line) {
        if (row >= rowsPerPage)
            startPage();
        qreal top = page.area.top() + row * page.lineHeight;
        painter.setFont(base);
        painter.setPen(QColor(0x80, 0x80, 0x80));
        // The number's box ends one character width before the text, leaving a gap of one column.
        painter.drawText(QRectF(0, top, page.numbersWidth - page.charWidth, page.lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(line + 1));
        int column = 0;
        for (const Run& run : styledLine(m_editor, line)) {
            if (!fonts.contains(run.style)) {
                QFont font = lexer->font(run.style);
                font.setPointSizeF(kPointSize);
                fonts.insert(run.style, font);
            }
            painter.setFont(fonts.value(run.style));
            const QColor paper = lexer->paper(run.style);
            for (qsizetype at = 0; at < run.text.size();) {
                // Rows that continue a wrapped line get no line number of their own.
                if (column >= page.columns) { // a long line goes on in the next row
                    column = 0;
                    if (++row >= rowsPerPage)
                        startPage();
                    top = page.area.top() + row * page.lineHeight;
                    // startPage left the base font set, so the run's font is set again before the
                    // rest of the run is drawn.
                    painter.setFont(fonts.value(run.style));
                }
                const QString piece = run.text.mid(at, page.columns - column);
                const QRectF box(textLeft + column * page.charWidth, top,
                                 piece.size() * page.charWidth, page.lineHeight);
                // White or unset backgrounds are not filled, so the page's own white shows
                // through.
                if (paper.isValid() && paper != Qt::white)
                    painter.fillRect(box, paper);
                painter.setPen(lexer->color(run.style));
                // The baseline comes from the base font's ascent for every style, so all runs on a
                // row share one baseline.
                painter.drawText(QPointF(box.left(), top + metrics.ascent()), piece);
                column += int(piece.size());
                at += piece.size();
            }
        }
        // An empty line still takes a row, because styledLine returns no runs for it.
        ++row;
    }
    if (pageNumber == 0)
        startPage(); // an empty document still gives a page
    painter.end();
    return pageNumber;
}
