/*
 * Tests the helpers behind a screen colour capture tool. They sample a colour from desktop pixels
 * as a single pixel or a truncated 3x3 or 5x5 average, with pixels off the desktop counted as
 * white. They also lay out the zoom view, place the capture window in a corner of the work area,
 * and format the pane texts. FractionsToColor converts fractions to a colour. DesktopPixels pairs
 * an image with the desktop position of its top-left pixel, so every sampling point is given in
 * desktop coordinates.
 */
#include "CoreTestSupport.h"

#include "colourtool/core/CaptureSampling.h"
#include "colourtool/core/ColorConversions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Mode = THuewrightSampleMode;
using Zoom = THuewrightZoomLevel;
using Corner = THuewrightCorner;

// A desktop of `size` pixels at `origin`, all of `fill`.
DesktopPixels desktop(QSize size, QRgb fill, QPoint origin = {}) {
    // Format_RGB32 keeps the alpha fixed, so pixels compare equal to plain qRgb values.
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    return {image, origin};
}

TEST(CaptureSampling, SamplesOnePixelOrAveragesTheSquareDroppingTheRemainder) {
    DesktopPixels d = desktop({10, 10}, qRgb(255, 255, 255));
    d.image.setPixel(5, 5, qRgb(0, 0, 0));
    d.image.setPixel(7, 7, qRgb(51, 102, 255));
    // The origin is (0, 0), so desktop and image coordinates match. The 3x3 square at (4, 4) still
    // covers (5, 5), while the one at (2, 2) reaches only (3, 3) and is all white. For the 5x5 at
    // (6, 6), blue is 24 x 255 div 25 = 244.
    struct Row {
        QPoint at;
        Mode mode;
        TColor expected;
    } rows[] = {
        {{5, 5}, Mode::csmSingle, Hex("#000000")},
        {{7, 7}, Mode::csmSingle, Hex("#3366FF")},
        // Eight white pixels and one black: 8 x 255 div 9 = 226.
        {{5, 5}, Mode::csm3by3, RgbToColor(226, 226, 226)},
        {{4, 4}, Mode::csm3by3, RgbToColor(226, 226, 226)},
        {{2, 2}, Mode::csm3by3, Hex("#FFFFFF")},
        // 23 white, one black, one (51, 102, 255): (23 x 255 + 51) div 25 and so on.
        {{6, 6}, Mode::csm5by5, RgbToColor((23 * 255 + 51) / 25, (23 * 255 + 102) / 25, 244)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SampleColor(d, row.at, row.mode), row.expected)
            << row.at.x() << "," << row.at.y() << " mode " << int(row.mode);
}

TEST(CaptureSampling, PixelsOffTheDesktopCountAsWhite) {
    // A black desktop whose top-left pixel is at (100, 50): the 5 x 5 square at its corner
    // has 9 pixels on it and 16 off it.
    const DesktopPixels d = desktop({40, 30}, qRgb(0, 0, 0), {100, 50});
    // The square runs from 98 to 102 and from 48 to 52, and only x and y 100 to 102 lie on the
    // desktop, which is 9 black pixels. The 16 white ones give 16 x 255 div 25 = 163.
    const TColor corner = SampleColor(d, {100, 50}, Mode::csm5by5);
    EXPECT_EQ(corner, RgbToColor(16 * 255 / 25, 16 * 255 / 25, 16 * 255 / 25));
    // (139, 79) is the desktop's last pixel. Of its 3x3 square, 2 x 2 pixels are on the desktop
    // and 5 are off, so 5 x 255 div 9 = 141.
    EXPECT_EQ(SampleColor(d, {139, 79}, Mode::csm3by3), RgbToColor(5 * 255 / 9, 141, 141));
    EXPECT_EQ(SampleColor(d, {0, 0}, Mode::csmSingle), clWhite);
    EXPECT_EQ(SampleColor(d, {120, 60}, Mode::csm5by5), clBlack);

    // The block copies desktop coordinates 98 to 102 and is white where they fall off the desktop.
    // Block (2, 2) is desktop (100, 50), the first black pixel, and (4, 1) is desktop y 49, above
    // the top edge.
    const QImage block = DesktopBlock(d, QRect(98, 48, 5, 5));
    EXPECT_EQ(block.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(block.pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(block.pixel(4, 1), qRgb(255, 255, 255));
    EXPECT_EQ(block.pixel(4, 4), qRgb(0, 0, 0));
}

TEST(CaptureSampling, ZoomTableGivesSourceSquareAndMarker) {
    struct Row {
        Zoom level;
        int half;
        int marker;
        QRect inner; // left, top, width, height; right and bottom exclusive
        const char* text;
    } rows[] = {
        {Zoom::czlZoom1x, 50, 1, QRect(49, 49, 3, 3), "1x"},
        {Zoom::czlZoom2x, 25, 2, QRect(48, 48, 4, 4), "2x"},
        {Zoom::czlZoom4x, 12, 3, QRect(47, 47, 6, 6), "4x"},
        {Zoom::czlZoom8x, 6, 5, QRect(45, 45, 10, 10), "8x"},
        {Zoom::czlZoom16x, 3, 8, QRect(42, 42, 16, 16), "16x"},
    };
    for (const Row& row : rows) {
        // For the 100 x 100 view, halfWidth is 50 divided by the zoom and truncated, e.g. 12 for
        // 4x. middle and outer are inner grown by 1 and 2 pixels on each side.
        const ZoomLayout layout = ZoomLayoutFor(row.level, QSize(100, 100));
        EXPECT_EQ(layout.halfWidth, row.half) << row.text;
        EXPECT_EQ(layout.markerSize, row.marker) << row.text;
        EXPECT_EQ(layout.inner, row.inner) << row.text;
        EXPECT_EQ(layout.middle, row.inner.adjusted(-1, -1, 1, 1)) << row.text;
        EXPECT_EQ(layout.outer, row.inner.adjusted(-2, -2, 2, 2)) << row.text;
        EXPECT_EQ(ZoomLevelText(row.level), QString::fromLatin1(row.text));
        // The source square is centred on the point and is 2 x half + 1 wide. At 1x that is 101 x
        // 101, starting at (-40, -30).
        EXPECT_EQ(ZoomSourceArea({10, 20}, layout),
                  QRect(10 - row.half, 20 - row.half, 2 * row.half + 1, 2 * row.half + 1));
    }
}

TEST(CaptureSampling, WindowGoesToTheCornerOfTheWorkArea) {
    // The work area starts at x 1920, so the corners are offset from the primary screen.
    const QRect work(1920, 0, 1280, 1000); // a second monitor with a panel below
    const QSize size(285, 146);
    const QPoint design(100, 100);
    struct Row {
        Corner corner;
        QPoint expected;
    } rows[] = {
        {Corner::ccpNone, design},
        {Corner::ccpTopLeft, {1920, 0}},
        {Corner::ccpTopRight, {1920 + 1280 - 285, 0}},
        {Corner::ccpBottomLeft, {1920, 1000 - 146}},
        {Corner::ccpBottomRight, {1920 + 1280 - 285, 1000 - 146}},
    };
    // ccpNone keeps the design position. The right and bottom corners subtract the window size
    // from the work area's far edge, e.g. 1920 + 1280 - 285 = 2915.
    for (const Row& row : rows)
        EXPECT_EQ(CaptureWindowPosition(row.corner, work, size, design), row.expected)
            << int(row.corner);
}

TEST(CaptureSampling, PaneTextsAndPortalFractions) {
    EXPECT_EQ(CaptureCoordsText({10, 20}), QStringLiteral("10, 20 - Left Click To Select"));
    EXPECT_EQ(SampleModeText(Mode::csmSingle), QStringLiteral("Pixel"));
    EXPECT_EQ(SampleModeText(Mode::csm3by3), QStringLiteral("3x3 Avg"));
    EXPECT_EQ(SampleModeText(Mode::csm5by5), QStringLiteral("5x5 Avg"));

    // Each fraction is scaled by 255: 0.2 gives 51 and 0.4 gives 102.
    EXPECT_EQ(FractionsToColor(0.2, 0.4, 1.0), Hex("#3366FF"));
    // 0.5 x 255 = 127.5 comes out as 128, and 1/255 as 1, so the channel is rounded and not
    // truncated.
    EXPECT_EQ(FractionsToColor(0.0, 0.5, 1.0 / 255), RgbToColor(0, 128, 1));
    // -0.5 clamps to 0, 1.5 to 255, and NaN gives 0.
    EXPECT_EQ(FractionsToColor(-0.5, 1.5, std::nan("")), RgbToColor(0, 255, 0));
    // 51, 102 and 255 are all multiples of 51, but 254 is not.
    EXPECT_TRUE(IsWebSafeColor(RgbToColor(51, 102, 255)));
    EXPECT_FALSE(IsWebSafeColor(RgbToColor(51, 102, 254)));
}

} // namespace
