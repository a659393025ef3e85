/*
 * Checks the colour wheel model and its widget. ComputeWheel turns one base colour into twelve
 * segments, each with an outer, middle and inner colour. WheelColorsText lists those colours as
 * stored texts. ColorWheel draws them into a picture whose pixels map back to segment colours. The
 * widget needs ComputeWheel before DrawWheel, and the hit test reads back what the last draw
 * produced. Expected colours are compared as hash-hex text so that failures print readably.
 */
#include "CoreTestSupport.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/ColorWheel.h"

#include <QSet>
#include <QtMath>
#include <gtest/gtest.h>

namespace {

struct SegmentRow {
    int segment;
    const char* outer;
    const char* middle;
    const char* inner;
};

// Compares only the listed segments; each row's segment number indexes the result directly, so it
// must be below kWheelSegmentCount.
void expectSegments(TColor base, std::initializer_list<SegmentRow> rows) {
    const WheelSegments segments = ComputeWheel(base);
    for (const SegmentRow& row : rows) {
        const WheelSegment& s = segments[size_t(row.segment)];
        EXPECT_EQ(ColorToHashHex(s.outer), row.outer) << "segment " << row.segment;
        EXPECT_EQ(ColorToHashHex(s.middle), row.middle) << "segment " << row.segment;
        EXPECT_EQ(ColorToHashHex(s.inner), row.inner) << "segment " << row.segment;
    }
}

TEST(ComputeWheel, TheGivenBaseColours) {
    // Segment 0 keeps the base colour as its outer colour, while the other listed segments carry
    // the hue moved round the wheel, segment 6 giving #C07B3A.
    expectSegments(RgbToColor(58, 127, 192), {{0, "#3A7FC0", "#5E98CE", "#84B0DA"},
                                              {1, "#3A3CC0", "#5E5FCE", "#8485DA"},
                                              {6, "#C07B3A", "#CE945E", "#DAAE84"},
                                              {11, "#3AC0BE", "#5ECECD", "#84DAD9"}});
    const WheelSegments red = ComputeWheel(clRed);
    EXPECT_EQ(ColorToHashHex(red[1].outer), "#FF8000");
    EXPECT_EQ(ColorToHashHex(red[6].outer), "#00FFFF");
    EXPECT_EQ(ColorToHashHex(red[0].middle), "#FF3232");
    EXPECT_EQ(ColorToHashHex(red[0].inner), "#FF6464");
    for (int i = 0; i < kWheelSegmentCount; ++i) {
        // Greys have no hue, so all twelve segments agree: white steps down by 25 per ring (255,
        // 230, 205) and black steps up (0, 25, 50).
        expectSegments(clWhite, {{i, "#FFFFFF", "#E6E6E6", "#CDCDCD"}});
        expectSegments(clBlack, {{i, "#000000", "#191919", "#323232"}});
    }
}

TEST(ComputeWheel, LightnessStepTurnsAbove190) {
    // At 190 the rings step lighter by 25 each, from 190 to 215 to 240; at 191 they flip and step
    // darker, from 191 to 166 to 141.
    expectSegments(RgbToColor(190, 190, 190), {{0, "#BEBEBE", "#D7D7D7", "#F0F0F0"}});
    expectSegments(RgbToColor(191, 191, 191), {{0, "#BFBFBF", "#A6A6A6", "#8D8D8D"}});
    // Steps stop at the ends of the scale.
    expectSegments(RgbToColor(20, 20, 20), {{0, "#141414", "#2D2D2D", "#464646"}});
    expectSegments(RgbToColor(240, 240, 240), {{0, "#F0F0F0", "#D7D7D7", "#BEBEBE"}});
}

TEST(ComputeWheel, SystemColoursAreResolved) {
    const WheelSegments a = ComputeWheel(clWindow);
    // A system colour such as clWindow is replaced by its current RGB value before the segments
    // are built, so no segment carries a system colour.
    EXPECT_FALSE(IsSystemColor(a[0].outer));
    EXPECT_EQ(ColorToHashHex(a[0].outer), ColorToHashHex(clWindow));
}

TEST(WheelColorsText, ThirtySixStoredTexts) {
    const QString text = WheelColorsText(ComputeWheel(clRed));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 36);
    // Lines are joined by CRLF with no trailing separator, so 36 lines hold 35 line feeds.
    EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(lines[0], "clRed");
    EXPECT_EQ(lines[1], ColorToStoredText(RgbToColor(255, 50, 50)));
    EXPECT_EQ(lines[18], "clAqua"); // segment 6, outer
    EXPECT_EQ(text.count(u'\n'), 35);
}

// Maps an angle measured clockwise from straight up, plus a radius, to a pixel around the hub at
// 110.5, 123.5; truncation picks the pixel that holds the point, e.g. polar(0, 84) is (110, 39)
// and polar(90, 84) is (194, 123).
QPoint polar(double degreesClockwiseFromUp, double radius) {
    const double a = qDegreesToRadians(degreesClockwiseFromUp);
    return QPoint(int(110.5 + radius * qSin(a)), int(123.5 - radius * qCos(a)));
}

TEST(ColorWheel, CellsReadBackTheirExactColours) {
    ColorWheel wheel;
    wheel.ComputeWheel(RgbToColor(58, 127, 192));
    wheel.DrawWheel(QColor(240, 240, 240));
    ASSERT_EQ(wheel.Picture().size(), QSize(ColorWheel::kWidth, ColorWheel::kHeight));
    ASSERT_EQ(wheel.filledPicture().size(), QSize(224, 234));
    const WheelSegments& s = wheel.segments();
    for (int i = 0; i < 12; ++i) {
        // Clockwise from the top: segment 3 lies to the right, 9 to the left.
        EXPECT_EQ(wheel.WheelColorAt(polar(30 * i, 84).x(), polar(30 * i, 84).y()), s[i].outer)
            << i;
        const QPoint middle = polar(30 * i, 42.5);
        const QPoint inner = polar(30 * i, 27.5);
        // Only even segments have middle and inner cells, so at odd angles those radii hit no
        // cell.
        EXPECT_EQ(wheel.WheelColorAt(middle.x(), middle.y()), i % 2 ? clNone : s[i].middle) << i;
        EXPECT_EQ(wheel.WheelColorAt(inner.x(), inner.y()), i % 2 ? clNone : s[i].inner) << i;
    }
    // Segment 0 reaches further out than the others.
    EXPECT_EQ(wheel.WheelColorAt(polar(0, 113).x(), polar(0, 113).y()), s[0].outer);
    // Only segment 0 reaches radius 113; at segment 1's angle the same radius lies outside every
    // cell.
    EXPECT_EQ(wheel.WheelColorAt(polar(30, 113).x(), polar(30, 113).y()), clNone);
    // The hub dot, the gaps, the corners and outside the picture are no cells.
    for (const QPoint& p : {QPoint(110, 123), polar(15, 84), polar(30, 42), QPoint(0, 0),
                            QPoint(223, 233), QPoint(-1, 5), QPoint(224, 5), QPoint(5, 234)})
        EXPECT_EQ(wheel.WheelColorAt(p.x(), p.y()), clNone) << p.x() << "," << p.y();
}

TEST(ColorWheel, FillHasOnlyCellColoursAndTheBackground) {
    ColorWheel wheel;
    wheel.ComputeWheel(clRed);
    // An unusual background lets every non-cell pixel be told apart from cell colours.
    const QColor background(12, 34, 56);
    wheel.DrawWheel(background);
    QSet<TColor> cellColours;
    for (int i = 0; i < 12; ++i) {
        cellColours << wheel.segments()[i].outer;
        if (i % 2 == 0)
            cellColours << wheel.segments()[i].middle << wheel.segments()[i].inner;
    }
    QSet<TColor> seen;
    int cellPixels = 0;
    int outlined = 0;
    for (int y = 0; y < ColorWheel::kHeight; ++y) {
        for (int x = 0; x < ColorWheel::kWidth; ++x) {
            const TColor c = wheel.WheelColorAt(x, y);
            // filledPicture holds the cell fills without outlines, and Picture is the same image
            // with outlines drawn over it, so a pixel that differs counts as outlined.
            const QRgb filled = wheel.filledPicture().pixel(x, y);
            if (c == clNone) {
                EXPECT_EQ(filled, background.rgb());
                continue;
            }
            ++cellPixels;
            seen << c;
            EXPECT_EQ(qRgb(RedOf(c), GreenOf(c), BlueOf(c)), filled);
            if (wheel.Picture().pixel(x, y) != filled)
                ++outlined;
        }
    }
    // Every expected cell colour appears somewhere and no other colour does; the sets absorb
    // colours that two segments share.
    EXPECT_EQ(seen, cellColours);
    // Outlines lie over the cell edges only, never over their insides.
    EXPECT_GT(outlined, 0);
    EXPECT_LT(outlined, cellPixels / 2);
    // A new base colour redraws every cell.
    wheel.ComputeWheel(clBlue);
    wheel.DrawWheel(background);
    // Segment 0's outer cell now reads blue, which shows that the hit map was rebuilt along with
    // the picture.
    EXPECT_EQ(wheel.WheelColorAt(polar(0, 84).x(), polar(0, 84).y()), clBlue);
}

} // namespace
