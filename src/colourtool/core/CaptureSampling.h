#pragma once

#include "TColor.h"
#include "TQuilloHuewrightSettings.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// The arithmetic of the screen capture, kept apart from its windows so it can be checked
// with tables: which pixels are read, how they are averaged, how the zoom view is laid out
// and where the capture window goes.

// The desktop as grabbed when a capture starts, in device pixels: `image` (RGB32) has its
// top-left pixel at `origin` on the desktop. A pixel outside the image is off the desktop.
struct DesktopPixels {
    QImage image;
    QPoint origin;
};

// The pixels of `area` (desktop device coordinates) as an RGB32 image of the same size.
// Pixels off the desktop read as white, the value a failed pixel read gives.
QImage DesktopBlock(const DesktopPixels& desktop, const QRect& area);

// The side of the sampled square: 1, 3 or 5 pixels.
int SampleSize(THuewrightSampleMode mode);
// The sampled square centred on `pointer`.
QRect SampleArea(QPoint pointer, THuewrightSampleMode mode);
// The colour of the sample: the pixel itself, or each channel's sum over the 3 x 3 or 5 x 5
// square divided by the pixel count with the remainder dropped.
TColor AverageColor(const QImage& block);
TColor SampleColor(const DesktopPixels& desktop, QPoint pointer, THuewrightSampleMode mode);

// "Pixel", "3x3 Avg", "5x5 Avg".
QString SampleModeText(THuewrightSampleMode mode);
// "1x", "2x", "4x", "8x", "16x".
QString ZoomLevelText(THuewrightZoomLevel level);
// "10, 20 - Left Click To Select".
QString CaptureCoordsText(QPoint pointer);

// The zoom view of one magnification in a box of `box` pixels: the source square of
// 2 * halfWidth + 1 pixels around the pointer, stretched over the box, and the centre marker's
// three nested frames (inner black, middle white, outer black), each a 1-pixel outline of its
// rectangle.
struct ZoomLayout {
    int halfWidth = 0;
    int markerSize = 0;
    QRect inner;
    QRect middle;
    QRect outer;
};
ZoomLayout ZoomLayoutFor(THuewrightZoomLevel level, QSize box);
// The screen square the zoom view shows around `pointer`.
QRect ZoomSourceArea(QPoint pointer, const ZoomLayout& layout);

// Where the capture window of `size` goes in `workArea` for `corner`; ccpNone keeps `design`.
QPoint CaptureWindowPosition(THuewrightCorner corner, const QRect& workArea, QSize size,
                             QPoint design);

// A colour given as three fractions 0..1 (the desktop portal's answer), each channel rounded
// to the nearest of 0..255; values outside 0..1 are clamped.
TColor FractionsToColor(double red, double green, double blue);
