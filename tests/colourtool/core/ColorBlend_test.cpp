#include "CoreTestSupport.h"

#include "colourtool/core/ColorBlend.h"
#include "colourtool/core/ColorConversions.h"

#include <gtest/gtest.h>

namespace {

TEST(BlendColors, EdgeCases) {
    const struct {
        const char* what;
        TColor start;
        TColor end;
        int steps;
        QVector<TColor> blend;
    } rows[] = {
        {"same colour", clRed, clRed, 84, {clRed}},
        {"black to white", clBlack, clWhite, 2, {clBlack, RgbToColor(127, 127, 127), clWhite}},
        {"white to black", clWhite, clBlack, 2, {clWhite, RgbToColor(127, 127, 127), clBlack}},
        {"one step", clBlack, clBlue, 1, {clBlack, clBlue}},
        {"no steps counts as one", clBlack, clBlue, 0, {clBlack, clBlue}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(BlendColors(row.start, row.end, row.steps), row.blend) << row.what;
}

TEST(BlendColors, TruncatesAndDropsRepeats) {
    // Differences of at most 10 per channel still give up to 19 distinct colours at 84
    // steps, because the three channels change at different steps.
    const QVector<TColor> close = BlendColors(clBlack, RgbToColor(10, 7, 3), 84);
    EXPECT_EQ(close.size(), 19);
    EXPECT_EQ(close.first(), clBlack);
    EXPECT_EQ(close.last(), RgbToColor(10, 7, 3));

    const QVector<TColor> full = BlendColors(clBlack, clWhite, 84);
    EXPECT_EQ(full.size(), 85);
    // j = 1: 255 / 84 = 3.03 truncates to 3.
    EXPECT_EQ(full[1], RgbToColor(3, 3, 3));
    // Falling channels truncate toward zero as well: 255 - 3.03 = 251.96 gives 251.
    EXPECT_EQ(BlendColors(clWhite, clBlack, 84)[1], RgbToColor(251, 251, 251));
    // System colours are resolved first.
    EXPECT_FALSE(IsSystemColor(BlendColors(clBtnFace, clWhite, 2).first()));
}

} // namespace
