#pragma once

#include "TColor.h"

#include <QLine>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>

class QImage;

// The photo palette's arithmetic: how a photo is scaled into its view, where its markers
// sit, which pixel a pointer names, and what a picture drop may bring.

// The photo palette offers up to this many colours.
constexpr int kPhotoSampleCount = 10;
// The swatches of the header: 36 pixels square, every 40 pixels from x = 4.
constexpr int kPhotoSwatchLeft = 4;
constexpr int kPhotoSwatchPitch = 40;
constexpr int kPhotoSwatchSize = 36;
constexpr int kPhotoSwatchTop = 32;
// A marker is grabbed within this distance (exclusive) of its point.
constexpr int kMarkerReach = 6;

// One sampled pixel: its coordinates in the photo and the colour read there.
struct PhotoSample {
    int x = 1;
    int y = 1;
    TColor color = clBlack;
};

// The display scale in per cent: 100 x the smaller of the view's and the photo's width and
// height ratios, so the whole photo fits; above 100 for small photos. 0 for an empty photo
// or view.
double PhotoDisplayScale(const QSize& photo, const QSize& view);

// The display point of photo pixel `pixel`: each coordinate / 100 x scale, rounded to the
// nearest integer with ties to even.
QPoint PhotoToDisplay(const QPoint& pixel, double scale);

// The size the scaled photo takes in its view, rounded as PhotoToDisplay rounds.
QSize PhotoDisplaySize(const QSize& photo, double scale);

// Keeps a marker's point on the photo: past the last column or row it stops there, and at
// or before 0 it becomes 1 (so on a photo one pixel wide or high the coordinate is 1).
QPoint ClampPhotoPoint(const QPoint& pixel, const QSize& photo);

// The photo pixel a marker dragged to display point `display` samples: each coordinate x 100
// / scale, truncated, then kept on the photo by ClampPhotoPoint.
QPoint DisplayToPhoto(const QPoint& display, double scale, const QSize& photo);

// A random point of the photo: each coordinate drawn from [0, size) by `random(bound)`, a
// 0 replaced by 1.
QPoint RandomPhotoPoint(const QSize& photo, const std::function<int(int bound)>& random);

// The colour of photo pixel `pixel`; a point outside the photo reads its nearest edge pixel.
// Black for an empty photo.
TColor PhotoPixelColor(const QImage& photo, const QPoint& pixel);

// The first marker (in index order) whose display point lies within kMarkerReach of `mouse`
// on both axes, or -1.
int MarkerAt(const QVector<QPoint>& displayPoints, const QPoint& mouse);

// The centre x of swatch `index` in the header, which the photo view shares its x with.
constexpr int PhotoSwatchCentreX(int index) {
    return kPhotoSwatchLeft * (index + 1) + (kPhotoSwatchPitch - kPhotoSwatchLeft) * index +
           kPhotoSwatchSize / 2;
}

// The line that joins a highlighted marker at `display` to its swatch above the view of
// size `area`: from the swatch's centre at the top to just above the marker, each
// coordinate kept within 1 .. the view's width or height.
QLine MarkerLeaderLine(int index, const QPoint& display, const QSize& area);

// True for a path whose extension is one of .bmp, .jpg, .jpeg and .png in any letter case:
// the only pictures accepted by a drop.
bool IsDroppablePictureFile(const QString& path);

// The warning for a dropped file of another type.
inline const QString kPictureDropRefused =
    QStringLiteral("Only *.bmp, *.jpg, *.jpeg and *.png files are permitted.");

// The hint of a swatch: "RGB(58,127,192)" and "Hex: #3A7FC0" on a second line.
QString PhotoSwatchHint(TColor color);
