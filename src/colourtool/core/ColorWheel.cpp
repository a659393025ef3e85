/*
 * Builds the colour wheel. ComputeWheel turns a base colour into twelve hue-turned segments, each
 * with three lightnesses, and ColorWheel::DrawWheel paints their 24 cells into an image. The cell
 * geometry is drawn only once, into a shared WheelLayout: a per-pixel map of cell numbers plus an
 * anti-aliased outline overlay. DrawWheel fills the pixels from that map, then paints the outlines
 * onto a copy. WheelColorAt reads the outline-free fill, so after ComputeWheel a new base shows in
 * hit tests only once DrawWheel has run.
 */
#include "ColorWheel.h"

#include "ColorConversions.h"
#include "SystemColors.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace {

// Cell numbers: 0..11 the outer ring by segment, 12..17 the middle and 18..23 the inner
// part of the hub cells of segments 0, 2, ..., 10.
constexpr int kCellCount = 24;
// Lies above the largest cell number, 23, so map values 0..23 can never be taken for "no cell".
constexpr unsigned char kNoCell = 0xFF;

// The artwork's measures, in pixels and degrees.
const QPointF kCentre(110.5, 123.5);
// Radii are in pixels from kCentre; the two widths are in degrees of arc.
constexpr double kOuterRingInner = 60;
constexpr double kOuterRingOuter = 108;
constexpr double kBaseCellOuter = 117; // segment 0 stands out to mark the base hue
constexpr double kOuterCellWidth = 28;
constexpr double kHubCellWidth = 26;
constexpr double kMiddleInner = 35;
constexpr double kMiddleOuter = 50;
constexpr double kInnerInner = 21;
constexpr double kInnerOuter = 34;
constexpr double kHubDotRadius = 4.5;

// A ring sector around `centreAngle`, angles clockwise from straight up.
QPainterPath sectorPath(double centreAngle, double width, double r1, double r2) {
    // The bounding squares of the outer and inner circles, as arcTo needs.
    const QRectF outer(kCentre.x() - r2, kCentre.y() - r2, 2 * r2, 2 * r2);
    const QRectF inner(kCentre.x() - r1, kCentre.y() - r1, 2 * r1, 2 * r1);
    // Qt measures angles counter-clockwise from three o'clock.
    const double start = 90 - (centreAngle - width / 2);
    // The path runs clockwise (a negative sweep) along the outer arc, back along the inner arc,
    // and then closes. For centreAngle 0 and width 28, start is 104, so the cell spans 14 degrees
    // either side of straight up.
    QPainterPath path;
    path.arcMoveTo(outer, start);
    path.arcTo(outer, start, -width);
    path.arcTo(inner, start - width, width);
    path.closeSubpath();
    return path;
}

// Cells 0..11 sit at 30-degree steps. Cells 12+k and 18+k sit at 60 x k degrees. For example, cell
// 14 sits at 120 degrees, the angle of segment 4.
QPainterPath cellPath(int cell) {
    if (cell < 12) {
        const double outer = cell == 0 ? kBaseCellOuter : kOuterRingOuter;
        return sectorPath(30.0 * cell, kOuterCellWidth, kOuterRingInner, outer);
    }
    const double angle = 60.0 * ((cell - 12) % 6);
    return cell < 18 ? sectorPath(angle, kHubCellWidth, kMiddleInner, kMiddleOuter)
                     : sectorPath(angle, kHubCellWidth, kInnerInner, kInnerOuter);
}

// Which cell each pixel belongs to. The fill is aliased, so every pixel is wholly inside
// one cell or outside all of them.
struct WheelLayout {
    // Row-major, kWidth entries per row.
    std::vector<unsigned char> cellOf;
    QImage outlines; // premultiplied, transparent outside the strokes

    // The cell number is painted as the red channel onto a background whose red is kNoCell. No
    // antialiasing hint is set, so each pixel gets exactly one number. The painter's scope closes
    // before the pixels are read, so painting is finished by then.
    WheelLayout() : cellOf(size_t(ColorWheel::kWidth) * ColorWheel::kHeight, kNoCell) {
        QImage map(ColorWheel::kWidth, ColorWheel::kHeight, QImage::Format_RGB32);
        map.fill(qRgb(kNoCell, 0, 0));
        {
            QPainter painter(&map);
            painter.setPen(Qt::NoPen);
            for (int cell = 0; cell < kCellCount; ++cell)
                painter.fillPath(cellPath(cell), QColor(qRgb(cell, 0, 0)));
        }
        for (int y = 0; y < ColorWheel::kHeight; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(map.constScanLine(y));
            for (int x = 0; x < ColorWheel::kWidth; ++x)
                cellOf[size_t(y) * ColorWheel::kWidth + x] =
                    static_cast<unsigned char>(qRed(line[x]));
        }
        drawOutlines();
    }

    // The light 3-pixel edge is clipped to the cell, so only its inner half shows. The dark edge
    // is drawn unclipped along the outline, darker and thicker for the base cell 0. The hub dot
    // goes on last, over everything.
    void drawOutlines() {
        outlines =
            QImage(ColorWheel::kWidth, ColorWheel::kHeight, QImage::Format_ARGB32_Premultiplied);
        outlines.fill(Qt::transparent);
        QPainter painter(&outlines);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        // A light inner edge gives each cell a little depth; a dark outer edge keeps
        // pale cells apart from a pale page.
        for (int cell = 0; cell < kCellCount; ++cell) {
            const QPainterPath path = cellPath(cell);
            painter.setPen(QPen(QColor(255, 255, 255, 70), 3.0));
            painter.setClipPath(path);
            painter.drawPath(path);
            painter.setClipping(false);
            painter.setPen(QPen(QColor(20, 24, 32, cell == 0 ? 200 : 120), cell == 0 ? 1.6 : 1.0));
            painter.drawPath(path);
        }
        painter.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
        painter.setBrush(QColor(45, 50, 60));
        painter.drawEllipse(kCentre, kHubDotRadius, kHubDotRadius);
    }
};

// Built on the first call and then shared by every ColorWheel; C++ guarantees that the static is
// set up only once.
const WheelLayout& layout() {
    static const WheelLayout instance;
    return instance;
}

// Follows cellPath's numbering: hub cell 12+k or 18+k belongs to segment 2k.
TColor cellColor(const WheelSegments& segments, int cell) {
    if (cell < 12)
        return segments[size_t(cell)].outer;
    const size_t segment = size_t((cell - 12) % 6) * 2;
    return cell < 18 ? segments[segment].middle : segments[segment].inner;
}

} // namespace

// Lightness is scaled to 0..255. The step is +25 up to 190 and -25 above it, and each result is
// clamped. For l = 0.5 this gives 127.5, 152.5 and 177.5; for l = 0.9 it gives 229.5, 204.5 and
// 179.5. Every segment keeps the base saturation, and the outer colour keeps the base lightness.
// Only hues above 360 wrap.
WheelSegments ComputeWheel(TColor base) {
    const HslFraction hsl = ColorToHslFraction(ResolveSystemColor(base));
    const double lightness = hsl.l * 255;
    const double step = lightness <= 190 ? 25 : -25;
    const double middle = std::clamp(lightness + step, 0.0, 255.0);
    const double inner = std::clamp(middle + step, 0.0, 255.0);
    WheelSegments segments;
    for (int i = 0; i < kWheelSegmentCount; ++i) {
        double hue = hsl.h * 360 + 30 * i;
        if (hue > 360)
            hue -= 360;
        const double h = hue / 360;
        segments[size_t(i)] = {HslFractionToColor(h, hsl.s, lightness / 255),
                               HslFractionToColor(h, hsl.s, middle / 255),
                               HslFractionToColor(h, hsl.s, inner / 255)};
    }
    return segments;
}

// Each segment gives its outer, middle and inner colour in turn.
QString WheelColorsText(const WheelSegments& segments) {
    QStringList lines;
    lines.reserve(3 * kWheelSegmentCount);
    for (const WheelSegment& segment : segments) {
        lines << ColorToStoredText(segment.outer) << ColorToStoredText(segment.middle)
              << ColorToStoredText(segment.inner);
    }
    return lines.join(QStringLiteral("\r\n"));
}

// Starts from black on white, so both pictures exist before any call. For black the steps are +25,
// so middle is 25 and inner is 50.
ColorWheel::ColorWheel() {
    m_segments = ::ComputeWheel(clBlack);
    DrawWheel(Qt::white);
}

// Only recomputes the colours; the pictures keep the old ones until DrawWheel runs.
void ColorWheel::ComputeWheel(TColor base) {
    m_segments = ::ComputeWheel(base);
}

// The 24 cell colours are looked up once. m_filled is allocated on the first call and then reused.
// m_picture is a separate copy, so the outlines never reach the fill that hit tests read.
void ColorWheel::DrawWheel(const QColor& background) {
    QRgb cellRgb[kCellCount];
    for (int cell = 0; cell < kCellCount; ++cell) {
        const TColor c = cellColor(m_segments, cell);
        cellRgb[cell] = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
    }
    const QRgb backgroundRgb = background.rgb();
    const WheelLayout& wheel = layout();
    if (m_filled.isNull())
        m_filled = QImage(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_filled.scanLine(y));
        const unsigned char* cells = wheel.cellOf.data() + size_t(y) * kWidth;
        for (int x = 0; x < kWidth; ++x)
            line[x] = cells[x] == kNoCell ? backgroundRgb : cellRgb[cells[x]];
    }
    m_picture = m_filled.copy();
    QPainter painter(&m_picture);
    painter.drawImage(0, 0, wheel.outlines);
}

// Out-of-range coordinates and pixels outside every cell give clNone. Otherwise it returns the
// pixel DrawWheel last wrote, which may not match m_segments after a ComputeWheel call that was
// not followed by DrawWheel.
TColor ColorWheel::WheelColorAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight)
        return clNone;
    if (layout().cellOf[size_t(y) * kWidth + x] == kNoCell)
        return clNone;
    const QRgb rgb = m_filled.pixel(x, y);
    return RgbToColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

QString ColorWheel::WheelColorsText() const {
    return ::WheelColorsText(m_segments);
}
