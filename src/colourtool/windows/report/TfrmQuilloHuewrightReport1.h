#pragma once

#include "colourtool/formats/THuewrightColor.h"

#include <QDateTime>
#include <QFont>
#include <QList>
#include <QString>

#include <array>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

// One of the three places of a chart row: a framed colour square with the colour's name,
// "HEX:" and "RGB:" values beside it. A slot without a colour shows nothing at all.
struct ChartSlot {
    bool shown = false;
    QString name;
    QString hex;
    QString rgb;
    TColor color = clWhite;
};

// One detail row of the chart: up to three colours.
struct ChartRow {
    std::array<ChartSlot, 3> places;
    int count = 0;
};

// The printed colour chart: US Letter, portrait, 12.7 mm margins; a page header and
// footer (tool icon, note, page number, date) and between them rows of three colour
// slots, as many rows as fit. Laid out in pixels at 96 per inch and scaled to whatever
// device it is drawn on, so print, preview and PDF show the same pages.
class TfrmQuilloHuewrightReport1 {
public:
    static constexpr int kDesignDpi = 96;
    static constexpr int kPageWidth = 720; // inside the margins
    static constexpr int kPageHeight = 960;
    static constexpr int kHeaderHeight = 45;
    static constexpr int kFooterHeight = 48;
    static constexpr int kDetailHeight = 105;
    static constexpr std::array<int, 3> kSlotLeft = {8, 256, 504};
    static constexpr qreal kMarginMillimetres = 12.7;

    enum class Faces { Print, Pdf };

    // `colors`: the export list the chart shows, in order.
    explicit TfrmQuilloHuewrightReport1(THuewrightColorList colors, Faces faces = Faces::Print,
                                        const QDateTime& now = QDateTime::currentDateTime());

    // "Quillmoor Huewright Version 3.0" on every page, top and bottom.
    QString headerNote() const { return m_note; }
    QString footerNote() const { return m_note; }
    // The date and time the report was made, in the system's short date and long time.
    QString headerDate() const { return m_date; }
    QString footerDate() const { return m_date; }

    // Fills `row` with the records from `position` on (at most three) and returns how
    // many it took; 0 when there is no more data.
    int fillDetailRow(int position, ChartRow& row) const;
    int rowCount() const;
    static int rowsPerPage();
    // At least one: the chart prints its header and footer even when empty.
    int pageCount() const;

    // Draws page `page` (from 1) with `painter` in design pixels, its origin at the top
    // left corner inside the margins: every shape first, then every text over them.
    void paintPage(QPainter& painter, int page) const;
    // Sets `device` to Letter portrait with the chart's margins.
    static void setUpPage(QPagedPaintDevice& device);
    // Draws the pages (numbers from 1, in order, repeats allowed) on `device`, which must
    // already be set up; false when the device could not be painted on.
    bool render(QPagedPaintDevice& device, const QList<int>& pages) const;

    QFont reportFont(int pixelSize, bool bold = false) const;

private:
    void paintBandShapes(QPainter& painter, int top, bool footer) const;
    void paintBandTexts(QPainter& painter, int top, int page) const;
    void paintSlotShapes(QPainter& painter, int x, int top, const ChartSlot& slot) const;
    void paintSlotTexts(QPainter& painter, int x, int top, const ChartSlot& slot) const;
    int detailTop(int rowOnPage) const;

    THuewrightColorList m_colors;
    Faces m_faces;
    QString m_note;
    QString m_date;
};

// The pages a print job asks for: those in its page range, each copy in turn when the
// printer cannot make copies itself (page by page when it does not collate).
QList<int> PagesToPrint(const QPrinter& printer, int pageCount);

// Writes the chart of `colors` as a PDF file at `path`, through a save file: when
// anything fails the previous file stays and no partial file is left.
FormatStatus WriteColorChartPdf(const THuewrightColorList& colors, const QString& path);
