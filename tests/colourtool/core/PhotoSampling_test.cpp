/*
 * Checks the photo-sampling helpers against worked numbers: fitting a photo into the view as a
 * percentage scale, mapping points both ways between photo pixels and display positions, picking
 * random marker points and reading their colours, hit-testing markers, drawing leader lines from
 * swatches, accepting dropped files and building swatch hints. Each test stands alone with no
 * shared state.
 */
#include "CoreTestSupport.h"

#include "colourtool/core/PhotoSampling.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The scale is a percentage, and the smaller of the two ratios wins so the whole photo fits:
// 450/100 is 4.5 against 300/50 at 6, giving 450, while 450/6000 and 300/4000 are both 0.075,
// giving 7.5. A zero photo or view gives 0.
TEST(PhotoSampling, ScaleFitsTheWholePhoto) {
    const struct {
        QSize photo;
        QSize view;
        double scale;
    } rows[] = {
        {{100, 50}, {450, 300}, 450}, // enlarged: width ratio 4.5 beats height ratio 6
        {{6000, 4000}, {450, 300}, 7.5},
        {{1, 50}, {450, 300}, 600}, // one pixel wide: the height decides
        {{0, 0}, {450, 300}, 0},
        {{100, 50}, {0, 300}, 0},
    };
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(PhotoDisplayScale(row.photo, row.view), row.scale)
            << row.photo.width() << "x" << row.photo.height();
}

// Display positions are photo positions times scale/100, rounded half to even: 5 × 2.5 = 12.5 goes
// to 12 and 7 × 2.5 = 17.5 goes to 18. Sizes use the same factor, so 6000 × 0.075 gives 450.
TEST(PhotoSampling, DisplayPointsRoundHalvesToEven) {
    // At 250 % pixel 1 falls on 2.5 and pixel 3 on 7.5.
    EXPECT_EQ(PhotoToDisplay({1, 3}, 250), QPoint(2, 8));
    EXPECT_EQ(PhotoToDisplay({5, 7}, 250), QPoint(12, 18));
    EXPECT_EQ(PhotoDisplaySize({100, 50}, 450), QSize(450, 225));
    EXPECT_EQ(PhotoDisplaySize({6000, 4000}, 7.5), QSize(450, 300));
}

// Display points are divided back by the scale, then held within 1 and size − 1 on each axis:
// (460, 400) falls past a 100 × 50 photo and becomes (99, 49), and anything at or left of 0
// becomes 1. On a 1 × 1 photo the lower bound of 1 wins.
TEST(PhotoSampling, DraggedMarkersStayOnThePhoto) {
    const struct {
        const char* what;
        QPoint display;
        QSize photo;
        QPoint pixel;
    } rows[] = {
        {"inside", {449, 100}, {100, 50}, {99, 22}},
        {"past the right and bottom edges", {460, 400}, {100, 50}, {99, 49}},
        {"at the left and top edges", {0, 0}, {100, 50}, {1, 1}},
        {"past the left and top edges", {-20, -3}, {100, 50}, {1, 1}},
        {"one pixel wide and high", {300, 300}, {1, 1}, {1, 1}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DisplayToPhoto(row.display, 450, row.photo), row.pixel) << row.what;
}

// The random source is asked for the width and then the height. A draw of 0 is raised to 1, so
// markers never sit on row or column 0, and bound − 1 passes through as (99, 49).
TEST(PhotoSampling, RandomPointsAvoidZeroAndReadSafely) {
    QList<int> asked;
    const auto first = [&asked](int bound) {
        asked << bound;
        return 0;
    };
    EXPECT_EQ(RandomPhotoPoint({100, 50}, first), QPoint(1, 1));
    EXPECT_EQ(asked, (QList<int>{100, 50}));
    EXPECT_EQ(RandomPhotoPoint({100, 50}, [](int bound) { return bound - 1; }), QPoint(99, 49));

    // A photo one pixel wide has only column 0; its markers stand at 1 and read column 0.
    QImage narrow(1, 3, QImage::Format_RGB32);
    narrow.setPixel(0, 0, qRgb(255, 0, 0));
    narrow.setPixel(0, 1, qRgb(0, 255, 0));
    narrow.setPixel(0, 2, qRgb(0, 0, 255));
    // Both draws return 0, giving (1, 1). Reading clamps the point into the image, so column 1 of
    // a one-pixel-wide photo reads column 0 and row 1 reads green. (−4, 99) reads the last row,
    // blue, and a null image reads as black.
    const QPoint p = RandomPhotoPoint(narrow.size(), [](int) { return 0; });
    EXPECT_EQ(PhotoPixelColor(narrow, p), clLime);
    EXPECT_EQ(PhotoPixelColor(narrow, {-4, 99}), clBlue);
    EXPECT_EQ(PhotoPixelColor(QImage(), {1, 1}), clBlack);
}

// A marker is hit when the point lies within 5 pixels of it on both axes. (15, 15) is 5 from the
// first marker and 3 from the second, and the lower index wins. A miss or an empty list gives −1.
TEST(PhotoSampling, MarkersAreFoundInIndexOrderWithinTheirReach) {
    const QVector<QPoint> points = {{10, 10}, {12, 12}, {200, 100}};
    EXPECT_EQ(MarkerAt(points, {15, 15}), 0);
    EXPECT_EQ(MarkerAt(points, {16, 10}), 1); // six away from the first is out of its reach
    EXPECT_EQ(MarkerAt(points, {205, 95}), 2);
    EXPECT_EQ(MarkerAt(points, {206, 100}), -1);
    EXPECT_EQ(MarkerAt({}, {0, 0}), -1);
}

// Swatch centres step by 40 from 22, so swatch 9 sits at 22 + 9 × 40 = 382. In the second case
// both 382 and the marker's 500 are held at the view width 300, and the marker's y of 2 ends at 1.
TEST(PhotoSampling, LeaderLinesRunFromTheSwatchAndStayInTheView) {
    EXPECT_EQ(PhotoSwatchCentreX(0), 22);
    EXPECT_EQ(PhotoSwatchCentreX(9), 382);
    EXPECT_EQ(MarkerLeaderLine(0, {100, 50}, {450, 300}), QLine(22, 1, 100, 46));
    EXPECT_EQ(MarkerLeaderLine(9, {500, 2}, {300, 200}), QLine(300, 1, 300, 1));
}

// Only the last suffix counts, and letter case is ignored. A name with no dot, a further suffix
// after png and an empty path are all refused.
TEST(PhotoSampling, OnlyFourPictureTypesMayBeDropped) {
    const struct {
        const char* path;
        bool accepted;
    } rows[] = {
        {"/photos/a.jpg", true},   {"/photos/a.JPEG", true},
        {"/photos/a.Png", true},   {"/photos/a.bmp", true},
        {"/photos/a.gif", false},  {"/photos/a.jp", false},
        {"/photos/jpg", false},    {"/photos/a.png.txt", false},
        {"/photos/a.tiff", false}, {"", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(IsDroppablePictureFile(QString::fromLatin1(row.path)), row.accepted) << row.path;
}

TEST(PhotoSampling, SwatchHintGivesBothForms) {
    EXPECT_EQ(PhotoSwatchHint(Hex("#3A7FC0")), QStringLiteral("RGB(58,127,192)\nHex: #3A7FC0"));
}

} // namespace
