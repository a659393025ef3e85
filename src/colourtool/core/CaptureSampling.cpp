/*
 * Turns a grabbed desktop image into sampled colours, and lays out the zoom view and the capture
 * window. A sample square is centred on the pointer and copied out of the desktop, with white
 * wherever it runs off the desktop; its channels are then averaged. The zoom level picks a row
 * from a fixed table, and the source square and the three marker frames follow from that row. The
 * functions share no state and may be called in any order.
 */
#include "CaptureSampling.h"

#include <algorithm>
#include <cmath>

QImage DesktopBlock(const DesktopPixels& desktop, const QRect& area) {
    // The white fill is what remains outside the desktop, because only the overlap is copied over
    // it.
    QImage block(area.size(), QImage::Format_RGB32);
    block.fill(Qt::white);
    const QRect onDesktop = area & QRect(desktop.origin, desktop.image.size());
    if (onDesktop.isEmpty())
        return block;
    // The overlap is shifted into image coordinates for reading and into block coordinates for
    // writing. For area (-1,-1,3,3) with origin (0,0), the source starts at (0,0) and the target
    // at (1,1).
    const QRect source = onDesktop.translated(-desktop.origin);
    const QPoint target = onDesktop.topLeft() - area.topLeft();
    const QImage& image = desktop.image;
    for (int row = 0; row < source.height(); ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(source.top() + row));
        auto* to = reinterpret_cast<QRgb*>(block.scanLine(target.y() + row));
        std::copy_n(from + source.left(), source.width(), to + target.x());
    }
    return block;
}

int SampleSize(THuewrightSampleMode mode) {
    switch (mode) {
    case THuewrightSampleMode::csm3by3:
        return 3;
    case THuewrightSampleMode::csm5by5:
        return 5;
    case THuewrightSampleMode::csmSingle:
        break;
    }
    return 1;
}

QRect SampleArea(QPoint pointer, THuewrightSampleMode mode) {
    const int size = SampleSize(mode);
    // Integer halving centres the odd sizes exactly: size 5 gives half 2, so pointer (10,10)
    // samples x and y from 8 to 12.
    const int half = size / 2;
    return QRect(pointer.x() - half, pointer.y() - half, size, size);
}

TColor AverageColor(const QImage& block) {
    const int count = block.width() * block.height();
    // An empty block reads as white, the same colour as pixels off the desktop.
    if (count == 0)
        return clWhite;
    int red = 0, green = 0, blue = 0;
    for (int y = 0; y < block.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(block.constScanLine(y));
        for (int x = 0; x < block.width(); ++x) {
            red += qRed(line[x]);
            green += qGreen(line[x]);
            blue += qBlue(line[x]);
        }
    }
    // A red sum of 100 over nine pixels gives 11.
    return RgbToColor(red / count, green / count, blue / count);
}

TColor SampleColor(const DesktopPixels& desktop, QPoint pointer, THuewrightSampleMode mode) {
    return AverageColor(DesktopBlock(desktop, SampleArea(pointer, mode)));
}

QString SampleModeText(THuewrightSampleMode mode) {
    switch (mode) {
    case THuewrightSampleMode::csm3by3:
        return QStringLiteral("3x3 Avg");
    case THuewrightSampleMode::csm5by5:
        return QStringLiteral("5x5 Avg");
    case THuewrightSampleMode::csmSingle:
        break;
    }
    return QStringLiteral("Pixel");
}

namespace {

struct ZoomRow {
    THuewrightZoomLevel level;
    int divisor; // the source square's half-width is the box width divided by this
    int marker;
    const char* text;
};

constexpr ZoomRow kZoomRows[] = {
    {THuewrightZoomLevel::czlZoom1x, 2, 1, "1x"},    {THuewrightZoomLevel::czlZoom2x, 4, 2, "2x"},
    {THuewrightZoomLevel::czlZoom4x, 8, 3, "4x"},    {THuewrightZoomLevel::czlZoom8x, 16, 5, "8x"},
    {THuewrightZoomLevel::czlZoom16x, 32, 8, "16x"},
};

const ZoomRow& zoomRow(THuewrightZoomLevel level) {
    for (const ZoomRow& row : kZoomRows)
        if (row.level == level)
            return row;
    // A level that is not in the table falls back to the 8x row.
    return kZoomRows[3];
}

// A rectangle given by its left-top corner and its exclusive right-bottom corner.
QRect exclusiveRect(int left, int top, int right, int bottom) {
    // QRect's two-point constructor includes its bottom-right corner, so one is taken off each
    // exclusive edge.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

} // namespace

QString ZoomLevelText(THuewrightZoomLevel level) {
    return QString::fromLatin1(zoomRow(level).text);
}

QString CaptureCoordsText(QPoint pointer) {
    return QStringLiteral("%1, %2 - Left Click To Select").arg(pointer.x()).arg(pointer.y());
}

ZoomLayout ZoomLayoutFor(THuewrightZoomLevel level, QSize box) {
    const ZoomRow& row = zoomRow(level);
    ZoomLayout layout;
    // For a 200-pixel box at 4x, the divisor 8 gives a half-width of 25, so the source square is
    // 51 pixels across.
    layout.halfWidth = box.width() / row.divisor;
    layout.markerSize = row.marker;
    const int c = row.marker;
    const int mid = box.width() / 2;
    // At 1x the marker would be narrower than the pixel it stands round, so it takes one more.
    const int end = mid + c + (level == THuewrightZoomLevel::czlZoom1x ? 1 : 0);
    // For a 200 x 200 box at 1x, c is 1, mid is 100 and end is 102, so inner spans 99..101 each
    // way; middle then spans 98..102 and outer 97..103.
    layout.inner = exclusiveRect(mid - c, box.height() / 2 - c, end, end);
    layout.middle = layout.inner.adjusted(-1, -1, 1, 1);
    layout.outer = layout.middle.adjusted(-1, -1, 1, 1);
    return layout;
}

QRect ZoomSourceArea(QPoint pointer, const ZoomLayout& layout) {
    const int h = layout.halfWidth;
    return QRect(pointer.x() - h, pointer.y() - h, 2 * h + 1, 2 * h + 1);
}

QPoint CaptureWindowPosition(THuewrightCorner corner, const QRect& workArea, QSize size,
                             QPoint design) {
    const int left = workArea.left();
    const int top = workArea.top();
    // Right and bottom are the last positions at which a window of this size still fits inside the
    // work area; they are computed from width and height rather than QRect::right's inclusive
    // edge.
    const int right = workArea.left() + workArea.width() - size.width();
    const int bottom = workArea.top() + workArea.height() - size.height();
    switch (corner) {
    case THuewrightCorner::ccpTopLeft:
        return {left, top};
    case THuewrightCorner::ccpTopRight:
        return {right, top};
    case THuewrightCorner::ccpBottomLeft:
        return {left, bottom};
    case THuewrightCorner::ccpBottomRight:
        return {right, bottom};
    case THuewrightCorner::ccpNone:
        break;
    }
    return design;
}

TColor FractionsToColor(double red, double green, double blue) {
    const auto channel = [](double v) {
        if (!std::isfinite(v))
            v = 0;
        // A non-finite value counts as 0, and std::lround rounds halves away from zero, so 0.5
        // becomes 128 from 127.5.
        return int(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
    };
    return RgbToColor(channel(red), channel(green), channel(blue));
}
