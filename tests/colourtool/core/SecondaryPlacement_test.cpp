/*
 * Checks where a secondary window is placed: beside the main window's right edge if it fits inside
 * the work area, otherwise beside its left edge, otherwise nowhere. Its top is kept level with the
 * main window.
 */
#include "colourtool/core/SecondaryPlacement.h"

#include <gtest/gtest.h>

namespace {

// The right side needs main right plus own width to stay below the work area's right edge. 914 +
// 460 = 1374 fits, but 1460 + 460 = 1920 touches the edge and is refused, so the window goes left
// at 646 − 460 = 186.
TEST(SecondaryPlacement, RightOfTheMainWindowThenLeftThenNowhere) {
    const QRect work(0, 0, 1920, 1040);
    const struct {
        const char* what;
        QRect main;
        QSize own;
        bool placed;
        QPoint at;
    } rows[] = {
        {"room on the right", {100, 80, 814, 511}, {460, 375}, true, {914, 80}},
        {"no room on the right", {1000, 80, 814, 511}, {460, 375}, true, {540, 80}},
        {"ending on the edge is not left of it", {646, 80, 814, 511}, {460, 375}, true, {186, 80}},
        {"no room either side", {300, 0, 1400, 700}, {467, 438}, false, {}},
    };
    for (const auto& row : rows) {
        QPoint at;
        EXPECT_EQ(PlaceBesideMainWindow(row.main, row.own, work, &at), row.placed) << row.what;
        if (row.placed) {
            EXPECT_EQ(at, row.at) << row.what;
        }
    }
}

// Edges come from the given rectangle: 2700 + 460 = 3160 fits before 3200, but in the second case
// 2100 − 460 = 1640 lies left of 1920.
TEST(SecondaryPlacement, WorkAreaOffsetCounts) {
    // A second monitor to the right: the edges are its own.
    const QRect work(1920, 0, 1280, 1000);
    QPoint at;
    ASSERT_TRUE(PlaceBesideMainWindow({2000, 50, 700, 500}, {460, 375}, work, &at));
    EXPECT_EQ(at, QPoint(2700, 50));
    EXPECT_FALSE(PlaceBesideMainWindow({2100, 50, 900, 500}, {460, 375}, work, &at));
}

} // namespace
