/*
 * Tests ParseCssColor, which reads CSS colour values into palette colours, and the colour-space
 * conversions behind it. An accepted value must give one colour, with alpha dropped and channels
 * outside the range clipped. Values with no fixed colour, or with broken syntax, must be refused.
 */
#include "colourtool/core/ColorConversions.h"
#include "colourtool/formats/ColourSpaces.h"
#include "colourtool/formats/CssColorValue.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Gives the parsed colour as #RRGGBB in upper case, or "no colour" when ParseCssColor refuses the
// text.
QString parsed(const char* text) {
    TColor color = clBlack;
    return ParseCssColor(QString::fromUtf8(text), &color) ? ColorToHashHex(color)
                                                          : QStringLiteral("no colour");
}

} // namespace

// Worked cases: 50% is 127.5 and rounds to 0x80, while 300 and -20 clip to 255 and 0. Hue -120
// wraps to 240, which is blue, and 0.5turn and pi radians are 180, cyan. In hwb(0 60% 60%) white
// and black sum past 100%, giving grey 0x80.
TEST(CssColorValue, ReadsEveryColourSyntaxOfStyleSheets) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"#3a7fc0", "#3A7FC0"},
        {"  #3A7FC0  ", "#3A7FC0"},
        {"#abc", "#AABBCC"},
        {"#abcd", "#AABBCC"},
        {"#3a7fc080", "#3A7FC0"},
        {"RebeccaPurple", "#663399"},
        {"cornflowerblue", "#6495ED"},
        {"rgb(58, 127, 192)", "#3A7FC0"},
        {"rgba(58,127,192,0.5)", "#3A7FC0"},
        {"rgb(58 127 192 / 50%)", "#3A7FC0"},
        {"rgb(100% 0% 50%)", "#FF0080"},
        {"rgb(none 255 0)", "#00FF00"},
        {"rgb(300 -20 127.5)", "#FF0080"}, // clipped; 127.5 rounds up
        {"hsl(210, 50%, 49%)", "#3E7DBB"},
        {"hsl(210deg 50 49)", "#3E7DBB"},
        {"hsla(0.5turn 100% 50% / .2)", "#00FFFF"},
        {"hsl(-120 100% 50%)", "#0000FF"},
        {"hsl(3.14159265rad 100% 50%)", "#00FFFF"},
        {"hwb(120 0% 0%)", "#00FF00"},
        {"hwb(0 60% 60%)", "#808080"},
        {"lab(54.29% 80.82 69.91)", "#FF0000"},
        {"lab(50 0 0)", "#777777"},
        {"lch(54.29 106.84 40.86)", "#FF0000"},
        {"oklab(0.627955 0.224863 0.125846)", "#FF0000"},
        {"oklab(50% 0 0)", "#636363"},
        {"oklch(62.8% 0.2577 29.23deg)", "#FF0000"},
        {"color(srgb 0.227 0.498 0.753)", "#3A7FC0"},
        {"color(srgb-linear 0.5 0.5 0.5 / 1)", "#BCBCBC"},
        {"color(display-p3 1 0 0)", "#FF0000"},
        {"color(xyz-d65 0.9505 1 1.089)", "#FFFFFF"},
        {"color(xyz-d50 0.9642 1 0.8251)", "#FFFFFF"},
        {"RGB(1 2 3)", "#010203"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parsed(c.text), QString::fromLatin1(c.expected)) << c.text;
}

// Refused: keywords and var() with no fixed colour, bad hex, and wrong counts. So are commas mixed
// with spaces or a slash, none in comma form, misplaced units, calc() and unlisted colour spaces.
// Comma forms of hwb and lab, infinite, NaN or hex-prefixed numbers and a full-width digit are
// refused too.
TEST(CssColorValue, RefusesWhatIsNoColourAPaletteCanHold) {
    const char* const refused[] = {"",
                                   "transparent",
                                   "currentcolor",
                                   "inherit",
                                   "var(--brand)",
                                   "#ggg",
                                   "#12345",
                                   "#3a7fc0 extra",
                                   "rgb(1 2)",
                                   "rgb(1 2 3 4)",
                                   "rgb(1, 2 3)",
                                   "rgb(1, 2, 3, 4, 5)",
                                   "rgb(1 2 3 / 4 / 5)",
                                   "rgb(1, 2, 3 / 1)",
                                   "rgb(none, 2, 3)",
                                   "rgb(1 2 3",
                                   "rgb(10deg 2 3)",
                                   "hsl(120 50deg 50%)",
                                   "hsl(10% 50% 50%)",
                                   "calc(1) 2 3",
                                   "rgb(calc(1) 2 3)",
                                   "color(rec2020 1 0 0)",
                                   "color(srgb 1 0 0 0)",
                                   "color(/ 1 2 3)",
                                   "light blue",
                                   "rgb(inf 0 0)",
                                   "rgb(nan 0 0)",
                                   "rgb(0x10 0 0)",
                                   "hwb(0, 0%, 0%)",
                                   "lab(50, 0, 0)",
                                   "rgb(1e999 0 0)",
                                   "frobnicate(1 2 3)",
                                   "#３a7fc0"};
    for (const char* text : refused)
        EXPECT_EQ(parsed(text), QStringLiteral("no colour")) << text;
}

// Whatever the inputs, NaN and infinity included, the top byte must stay empty. CMYK (0, 1, 1,
// 0.5) gives red 255 × 0.5 = 127.5, rounded to 128. Cyan NaN, magenta -1, yellow 2 and black NaN
// give yellow, as if read as 0, 0, 1 and 0. NaN hue, whiteness and blackness give red.
TEST(ColourSpaces, EveryInputGivesAColourInRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(LabToColor(nan, inf, -inf) & 0xFF000000u, 0u);
    EXPECT_EQ(OklabToColor(inf, nan, 1e300) & 0xFF000000u, 0u);
    EXPECT_EQ(HslUnitsToColor(inf, 2, -1), RgbToColor(0, 0, 0));
    EXPECT_EQ(HwbUnitsToColor(nan, nan, nan), RgbToColor(255, 0, 0));
    EXPECT_EQ(CmykUnitsToColor(0, 1, 1, 0.5), RgbToColor(128, 0, 0));
    EXPECT_EQ(CmykUnitsToColor(nan, -1, 2, nan), RgbToColor(255, 255, 0));
    EXPECT_EQ(UnitToByte(0.5), 128);
}
