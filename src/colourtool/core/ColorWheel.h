#pragma once

#include "TColor.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <array>

// The three colours of one wheel segment: its hue at the base lightness, then one and two
// lightness steps of 25 away from it.
struct WheelSegment {
    TColor outer = clNone;
    TColor middle = clNone;
    TColor inner = clNone;
};

constexpr int kWheelSegmentCount = 12;
using WheelSegments = std::array<WheelSegment, kWheelSegmentCount>;

// The 12 segments from the base colour (system colours resolved): segment i turns the
// hue by 30 x i degrees. No colour is snapped to web-safe.
WheelSegments ComputeWheel(TColor base);

// The 36 colours, each segment's outer, middle and inner in turn, as stored colour
// texts joined by CR LF (none after the last).
QString WheelColorsText(const WheelSegments& segments);

// The wheel picture: 12 outer cells, and hub cells for the even segments, drawn from the
// segments. It keeps the outline-free fill, so a pixel of a cell reads back exactly the
// colour the cell was computed with.
class ColorWheel {
public:
    static constexpr int kWidth = 224;
    static constexpr int kHeight = 234;

    ColorWheel();

    void ComputeWheel(TColor base);
    // Renders both pictures; `background` fills everything outside the cells.
    void DrawWheel(const QColor& background);
    // The colour of the cell under picture pixel (x, y), or clNone outside every cell.
    TColor WheelColorAt(int x, int y) const;
    QString WheelColorsText() const;

    const WheelSegments& segments() const { return m_segments; }
    // The picture to show, with its anti-aliased outlines.
    const QImage& Picture() const { return m_picture; }
    // The fill alone, as the hit test reads it.
    const QImage& filledPicture() const { return m_filled; }

private:
    WheelSegments m_segments;
    QImage m_filled;
    QImage m_picture;
};
