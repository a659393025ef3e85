/*
 * Lays out and paints the colour chart in fixed design pixels. The colours are split into rows of
 * three, and eight rows fit between the header and the footer. paintPage draws one page by filling
 * its rows with fillDetailRow and then painting every shape before any text. render scales the
 * painter from 96 dpi to the device's logical dpi and paints the requested pages in order, so
 * printing, preview and the PDF writer share one drawing path. PagesToPrint expands a printer's
 * range and copies into that page list, and WriteColorChartPdf renders every page into a save file
 * that replaces the target only when every step succeeds.
 */
#include "TfrmQuilloHuewrightReport1.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/HuewrightProduct.h"
#include "colourtool/windows/HuewrightArt.h"

#include <QDir>
#include <QFontMetrics>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>
#include <vector>

namespace {

// Slot geometry is measured from a slot's left edge and its row's top. The 81-px frame starts 12
// px down, and the 77-px colour square sits 2 px inside it (2 + 77 + 2 = 81). Texts start at 88
// px, values at 124 px, and each slot is 248 px wide.
constexpr int kSquareTop = 12;
constexpr int kBorderSize = 81;
constexpr int kColorInset = 2;
constexpr int kColorSize = 77;
constexpr int kTextLeft = 88;
constexpr int kValueLeft = 124;
constexpr int kNameTop = 16;
constexpr int kHexTop = 36;
constexpr int kRgbTop = 56;
constexpr int kSlotWidth = 248;
// Text sizes in design pixels: 8 points for the notes and values, 9 points bold for names.
constexpr int kTextPixels = 11;
constexpr int kNamePixels = 12;
const QString kToolPicture = QStringLiteral("ruleforge-huewright");

} // namespace

TfrmQuilloHuewrightReport1::TfrmQuilloHuewrightReport1(THuewrightColorList colors, Faces faces,
                                                       const QDateTime& now)
    : m_colors(std::move(colors)), m_faces(faces), m_note(HuewrightProduct::kCaption) {
    const QLocale locale = QLocale::system();
    // The date is taken once, so every page shows the same time even when painting runs later or
    // repeatedly, as it does in preview.
    m_date = locale.toString(now.date(), QLocale::ShortFormat) + u' ' +
             locale.toString(now.time(), QLocale::LongFormat);
}

QFont TfrmQuilloHuewrightReport1::reportFont(int pixelSize, bool bold) const {
    // The chart was drawn for Tahoma, and its PDF for Arial; where they are missing the
    // nearest sans faces stand in, and every text is measured so none is cut off.
    QFont font;
    font.setFamilies(
        m_faces == Faces::Pdf
            ? QStringList{"Arial", "Liberation Sans", "Arimo", "Helvetica", "DejaVu Sans"}
            : QStringList{"Tahoma", "DejaVu Sans", "Verdana", "Liberation Sans", "Arial"});
    // The sans-serif hint lets the font system pick a sans face when none of the listed families
    // exists.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

int TfrmQuilloHuewrightReport1::fillDetailRow(int position, ChartRow& row) const {
    // Clearing the row first leaves the unused places hidden when fewer than three colours remain.
    row = ChartRow();
    const int count = int(m_colors.size());
    if (position < 0 || position >= count)
        return 0;
    // For example, 25 colours at position 24 fill one place and return 1.
    row.count = std::min(3, count - position);
    for (int i = 0; i < row.count; ++i) {
        const THuewrightColor& record = m_colors.at(position + i);
        ChartSlot& slot = row.places[size_t(i)];
        slot.shown = true;
        slot.name = record.name;
        slot.hex = ColorToHashHex(record.color);
        slot.rgb = ColorToRgbTriple(record.color);
        slot.color = record.color;
    }
    return row.count;
}

int TfrmQuilloHuewrightReport1::rowCount() const {
    // Rounds up: 7 colours need 3 rows, and 0 colours need none.
    return int((m_colors.size() + 2) / 3);
}

int TfrmQuilloHuewrightReport1::rowsPerPage() {
    // (960 − 45 − 48) / 105 = 8 rows per page, which is 24 colours.
    return (kPageHeight - kHeaderHeight - kFooterHeight) / kDetailHeight;
}

int TfrmQuilloHuewrightReport1::pageCount() const {
    // For example, 25 colours make 9 rows and so 2 pages; with no colours, max keeps the count at
    // one page.
    return std::max(1, (rowCount() + rowsPerPage() - 1) / rowsPerPage());
}

int TfrmQuilloHuewrightReport1::detailTop(int rowOnPage) const {
    return kHeaderHeight + rowOnPage * kDetailHeight;
}

void TfrmQuilloHuewrightReport1::paintPage(QPainter& painter, int page) const {
    // For page 2 of a 25-colour chart: firstRow is 8 and rows is clamp(9 − 8, 0, 8) = 1, filled
    // from colour 24. A page past the end gets no rows but still gets its header and footer.
    const int firstRow = (page - 1) * rowsPerPage();
    const int rows = std::clamp(rowCount() - firstRow, 0, rowsPerPage());
    std::vector<ChartRow> content(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r)
        fillDetailRow((firstRow + r) * 3, content[size_t(r)]);

    // The footer band starts at 960 − 48 = 912.
    const int footerTop = kPageHeight - kFooterHeight;
    paintBandShapes(painter, 0, false);
    paintBandShapes(painter, footerTop, true);
    for (int r = 0; r < rows; ++r) {
        for (size_t k = 0; k < 3; ++k)
            paintSlotShapes(painter, kSlotLeft[k], detailTop(r), content[size_t(r)].places[k]);
    }
    // The texts last, so they lie over the shapes on every device.
    paintBandTexts(painter, 0, page);
    paintBandTexts(painter, footerTop, page);
    for (int r = 0; r < rows; ++r) {
        for (size_t k = 0; k < 3; ++k)
            paintSlotTexts(painter, kSlotLeft[k], detailTop(r), content[size_t(r)].places[k]);
    }
}

void TfrmQuilloHuewrightReport1::paintBandShapes(QPainter& painter, int top, bool footer) const {
    const int height = footer ? kFooterHeight : kHeaderHeight;
    // The 32-px picture is centred in its band, for example (45 − 32) / 2 = 6 px down in the
    // header.
    PaintHuewrightPicture(painter, kToolPicture, QRectF(8, top + (height - 32) / 2, 32, 32));
    painter.setPen(QPen(QColor(0xB0, 0xB8, 0xC4), 0.75));
    // The rule runs along the header's bottom edge and the footer's top edge, offset half a pixel
    // so the thin pen falls on one pixel row.
    const qreal rule = footer ? top + 0.5 : top + height - 0.5;
    painter.drawLine(QPointF(0, rule), QPointF(kPageWidth, rule));
}

void TfrmQuilloHuewrightReport1::paintBandTexts(QPainter& painter, int top, int page) const {
    // The header is always painted at 0 and the footer lower down, so `top` alone tells the two
    // bands apart.
    const bool footer = top > 0;
    const int height = footer ? kFooterHeight : kHeaderHeight;
    painter.setFont(reportFont(kTextPixels));
    painter.setPen(Qt::black);
    // Four fixed columns run across the 720-px width: the note, "Page", the number, and the date
    // right-aligned to end at 713.
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    painter.drawText(QRect(48, top, 269, height), flags | Qt::AlignLeft,
                     footer ? footerNote() : headerNote());
    painter.drawText(QRect(328, top, 36, height), flags | Qt::AlignLeft, QStringLiteral("Page"));
    painter.drawText(QRect(364, top, 60, height), flags | Qt::AlignLeft, QString::number(page));
    painter.drawText(QRect(444, top, 269, height), flags | Qt::AlignRight,
                     footer ? footerDate() : headerDate());
}

void TfrmQuilloHuewrightReport1::paintSlotShapes(QPainter& painter, int x, int top,
                                                 const ChartSlot& slot) const {
    if (!slot.shown)
        return;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // The half-pixel offsets keep the 1-px pen inside the 81-px frame; the colour square is then
    // drawn over the frame's white fill.
    painter.drawRect(QRectF(x + 0.5, top + kSquareTop + 0.5, kBorderSize - 1, kBorderSize - 1));
    painter.setBrush(ToQColor(slot.color));
    painter.drawRect(QRectF(x + kColorInset + 0.5, top + kSquareTop + kColorInset + 0.5,
                            kColorSize - 1, kColorSize - 1));
}

void TfrmQuilloHuewrightReport1::paintSlotTexts(QPainter& painter, int x, int top,
                                                const ChartSlot& slot) const {
    if (!slot.shown)
        return;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    painter.setPen(Qt::black);
    const QFont name = reportFont(kNamePixels, true);
    painter.setFont(name);
    // The last slot of a row ends at the right margin, not a full slot's width further.
    const int nameWidth = std::min(kSlotWidth, kPageWidth - x) - kTextLeft - 4;
    const QString shown = QFontMetrics(name).elidedText(slot.name, Qt::ElideRight, nameWidth);
    painter.drawText(QRect(x + kTextLeft, top + kNameTop, nameWidth, 2 * kNamePixels), flags,
                     shown);
    painter.setFont(reportFont(kTextPixels));
    const int valueWidth = kSlotWidth - kValueLeft - 4;
    const int lineHeight = 2 * kTextPixels;
    painter.drawText(QRect(x + kTextLeft, top + kHexTop, kValueLeft - kTextLeft, lineHeight), flags,
                     QStringLiteral("HEX:"));
    painter.drawText(QRect(x + kValueLeft, top + kHexTop, valueWidth, lineHeight), flags, slot.hex);
    painter.drawText(QRect(x + kTextLeft, top + kRgbTop, kValueLeft - kTextLeft, lineHeight), flags,
                     QStringLiteral("RGB:"));
    painter.drawText(QRect(x + kValueLeft, top + kRgbTop, valueWidth, lineHeight), flags, slot.rgb);
}

void TfrmQuilloHuewrightReport1::setUpPage(QPagedPaintDevice& device) {
    const QMarginsF margins(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                            kMarginMillimetres);
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, margins,
                                     QPageLayout::Millimeter));
}

bool TfrmQuilloHuewrightReport1::render(QPagedPaintDevice& device, const QList<int>& pages) const {
    QPainter painter;
    // Returns false without drawing when the device cannot be opened for painting.
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Design pixels become device units here: on a 1200-dpi device, each design pixel spans 12.5
    // device pixels.
    painter.scale(qreal(device.logicalDpiX()) / kDesignDpi,
                  qreal(device.logicalDpiY()) / kDesignDpi);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // Each page after the first needs a new sheet; if the device refuses a new page, the job
        // stops and render reports failure.
        if (i > 0 && !device.newPage())
            return false;
        paintPage(painter, pages.at(i));
    }
    return painter.end();
}

QList<int> PagesToPrint(const QPrinter& printer, int pageCount) {
    QList<int> chosen;
    // Without a page range, every page of the chart is taken.
    const bool ranged = printer.printRange() == QPrinter::PageRange;
    for (int page = 1; page <= pageCount; ++page) {
        if (!ranged || printer.pageRanges().contains(page))
            chosen << page;
    }
    // When the printer makes copies itself, each page is listed once; otherwise the list repeats.
    // With pages 2–3 and two copies, collating gives 2, 3, 2, 3 and not collating gives 2, 2, 3,
    // 3.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    if (copies == 1)
        return chosen;
    QList<int> pages;
    if (printer.collateCopies()) {
        for (int c = 0; c < copies; ++c)
            pages += chosen;
    } else {
        for (int page : chosen)
            for (int c = 0; c < copies; ++c)
                pages << page;
    }
    return pages;
}

FormatStatus WriteColorChartPdf(const THuewrightColorList& colors, const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    // QSaveFile writes to a temporary file and replaces `path` only on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FormatStatus::failure(
            QStringLiteral("Cannot create file %1. %2").arg(shown, file.errorString()));
    const TfrmQuilloHuewrightReport1 report(colors, TfrmQuilloHuewrightReport1::Faces::Pdf);
    bool drawn = false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("Quillmoor Huewright Chart"));
        writer.setCreator(HuewrightProduct::kCaption);
        TfrmQuilloHuewrightReport1::setUpPage(writer);
        QList<int> pages;
        for (int page = 1; page <= report.pageCount(); ++page)
            pages << page;
        drawn = report.render(writer, pages);
    }
    // A buffered write that failed shows only in the flush, and commit() alone would not
    // report it.
    if (!drawn || file.error() != QFileDevice::NoError || !file.flush()) {
        // A file error supplies its own text; otherwise the painting itself failed.
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QStringLiteral("The chart could not be drawn.");
        // Discards the temporary file, leaving any earlier file at `path` as it was.
        file.cancelWriting();
        return FormatStatus::failure(QStringLiteral("Cannot write file %1. %2").arg(shown, reason));
    }
    if (!file.commit())
        return FormatStatus::failure(
            QStringLiteral("Cannot write file %1. %2").arg(shown, file.errorString()));
    return FormatStatus::success();
}
