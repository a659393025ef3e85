/*
 * Converts between photo pixels and points of the scaled photo view, finds and draws sample
 * markers, reads pixel colours and checks dropped picture files. PhotoDisplayScale gives a
 * per-cent scale that PhotoToDisplay, PhotoDisplaySize and DisplayToPhoto all take, so a caller
 * works it out once per view size and passes it on. DisplayToPhoto ends in ClampPhotoPoint, so a
 * dragged marker always maps to a pixel on the photo.
 */
#include "PhotoSampling.h"

#include "ColorConversions.h"

#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

// Rounds to the nearest integer, halves to the even neighbour (the default rounding mode).
int roundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

double PhotoDisplayScale(const QSize& photo, const QSize& view) {
    if (photo.isEmpty() || view.isEmpty())
        return 0;
    const double byWidth = double(view.width()) / photo.width();
    const double byHeight = double(view.height()) / photo.height();
    // Example: an 800x600 photo in a 400x400 view gives byWidth 0.5 and byHeight 0.667, so the
    // scale is 50.
    return 100 * std::min(byWidth, byHeight);
}

QPoint PhotoToDisplay(const QPoint& pixel, double scale) {
    // At scale 50, pixel (101, 3) maps to 50.5 and 1.5, which round to (50, 2) because ties go to
    // the even neighbour.
    return QPoint(roundHalfEven(pixel.x() / 100.0 * scale),
                  roundHalfEven(pixel.y() / 100.0 * scale));
}

QSize PhotoDisplaySize(const QSize& photo, double scale) {
    // The far corner is scaled like a pixel, so an 800x600 photo at scale 50 takes 400x300.
    const QPoint corner = PhotoToDisplay(QPoint(photo.width(), photo.height()), scale);
    return QSize(corner.x(), corner.y());
}

QPoint ClampPhotoPoint(const QPoint& pixel, const QSize& photo) {
    const auto along = [](int v, int size) {
        if (v > size - 1)
            v = size - 1;
        // The upper bound is applied first, so on a one-pixel photo it gives 0, and this step then
        // lifts it to 1. Coordinate 0 is never returned.
        if (v <= 0)
            v = 1;
        return v;
    };
    return QPoint(along(pixel.x(), photo.width()), along(pixel.y(), photo.height()));
}

QPoint DisplayToPhoto(const QPoint& display, double scale, const QSize& photo) {
    // A zero scale comes from an empty photo or view and would divide by zero, so the point falls
    // back to (1, 1), the same as a new PhotoSample.
    if (scale <= 0)
        return QPoint(1, 1);
    const auto photoAt = [scale](int at) {
        // Truncation does not undo PhotoToDisplay's rounding. For example, pixel 3 at scale 50
        // shows at 2, and 2 maps back to 4.
        return static_cast<int>(std::trunc(at * 100.0 / scale));
    };
    return ClampPhotoPoint(QPoint(photoAt(display.x()), photoAt(display.y())), photo);
}

QPoint RandomPhotoPoint(const QSize& photo, const std::function<int(int)>& random) {
    const auto along = [&random](int size) {
        // `random` is never called with a bound of 0 or less.
        const int v = size > 0 ? random(size) : 0;
        return v == 0 ? 1 : v;
    };
    // x is drawn into a local before y because the order in which constructor arguments are
    // evaluated is unspecified.
    const int x = along(photo.width());
    return QPoint(x, along(photo.height()));
}

TColor PhotoPixelColor(const QImage& photo, const QPoint& pixel) {
    if (photo.isNull())
        return clBlack;
    const int x = std::clamp(pixel.x(), 0, photo.width() - 1);
    const int y = std::clamp(pixel.y(), 0, photo.height() - 1);
    const QRgb rgb = photo.pixel(x, y);
    // Only red, green and blue are kept; alpha is dropped and the channels are packed as
    // 0x00BBGGRR.
    return RgbToColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

int MarkerAt(const QVector<QPoint>& displayPoints, const QPoint& mouse) {
    for (int i = 0; i < displayPoints.size(); ++i) {
        const QPoint& p = displayPoints[i];
        // The test uses strict bounds on a square, not a circle. With a reach of 6, a marker at
        // (100, 100) takes mouse x from 95 to 105.
        if (p.x() - kMarkerReach < mouse.x() && mouse.x() < p.x() + kMarkerReach &&
            p.y() - kMarkerReach < mouse.y() && mouse.y() < p.y() + kMarkerReach)
            return i;
    }
    return -1;
}

QLine MarkerLeaderLine(int index, const QPoint& display, const QSize& area) {
    // max(size, 1) keeps std::clamp's upper bound from falling below its lower bound when the area
    // is empty.
    const auto keep = [](int v, int size) { return std::clamp(v, 1, std::max(size, 1)); };
    // Swatch 0 is centred at x 22 and swatch 1 at x 62. The line ends 4 pixels above the marker.
    return QLine(keep(PhotoSwatchCentreX(index), area.width()), keep(1, area.height()),
                 keep(display.x(), area.width()), keep(display.y() - 4, area.height()));
}

bool IsDroppablePictureFile(const QString& path) {
    static const QStringList accepted = {QStringLiteral("bmp"), QStringLiteral("jpg"),
                                         QStringLiteral("jpeg"), QStringLiteral("png")};
    // The suffix is whatever follows the last dot, so "a.tar.PNG" is accepted and a name with no
    // dot is refused.
    return accepted.contains(QFileInfo(path).suffix().toLower());
}

QString PhotoSwatchHint(TColor color) {
    return QStringLiteral("RGB(%1)\nHex: %2").arg(ColorToRgbTriple(color), ColorToHashHex(color));
}
