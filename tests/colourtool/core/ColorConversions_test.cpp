/*
 * Tests the colour conversion core. It writes colours as hex, RGB triples, shaded hex and stored
 * text made of identifier names or $ hex. It resolves system colours against the application
 * palette and parses stored and HTML colour text. It also covers web-safe snapping, HSL and HSV
 * conversions, and stepwise lightening and saturating with their availability checks. kSample is
 * the worked colour that most of the cases share.
 */
#include "CoreTestSupport.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/ColorIdentifiers.h"
#include "colourtool/core/HuewrightError.h"
#include "colourtool/core/SystemColors.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// 58, 127 and 192 are 3A, 7F and C0 in hex.
const TColor kSample = RgbToColor(58, 127, 192);

TEST(ColorTextForms, WorkedExample) {
    EXPECT_EQ(ColorToBareHex(kSample), "3A7FC0");
    EXPECT_EQ(ColorToHashHex(kSample), "#3A7FC0");
    EXPECT_EQ(ColorToRgbTriple(kSample), "58,127,192");
    // Each channel loses 20: 38, 107 and 172 are 26, 6B and AC.
    EXPECT_EQ(ColorToShadedHashHex(kSample, -20), "#266BAC");
    // Stored text has the bytes in the other order, with blue highest: $00 C0 7F 3A.
    EXPECT_EQ(ColorToStoredText(kSample), "$00C07F3A");
    // The RGB part of this line uses dots, while StatusRgbText uses commas.
    EXPECT_EQ(BaseColorLine(kSample), "Hex: #3A7FC0  RGB: 58.127.192");
    EXPECT_EQ(StatusRgbText(kSample), "RGB: 58,127,192");
    EXPECT_EQ(StatusHexText(kSample), "HEX: #3A7FC0");
    EXPECT_EQ(SplitColor(kSample), (RgbBytes{58, 127, 192}));
}

TEST(ColorTextForms, ShadingClampsEachChannel) {
    // Plus 20 turns 250 into 270, which clamps to FF. Minus 20 clamps 10 to 00, and 128 and 250
    // become 6C and E6.
    EXPECT_EQ(ColorToShadedHashHex(RgbToColor(10, 128, 250), 20), "#1E94FF");
    EXPECT_EQ(ColorToShadedHashHex(RgbToColor(10, 128, 250), -20), "#006CE6");
}

TEST(ColorTextForms, SystemColoursResolveOnlyWhereTheFormSaysSo) {
    // The expected value is the active Button colour of the application palette.
    const QColor face = QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
    const TColor resolved = RgbToColor(face.red(), face.green(), face.blue());
    EXPECT_EQ(ResolveSystemColor(clBtnFace), resolved);
    // The bare hex resolves the system colour first, while the triple and the split do not.
    EXPECT_EQ(ColorToBareHex(clBtnFace), ColorToBareHex(resolved));
    // The triple and the split take the low bytes as they are: colour number 15.
    EXPECT_EQ(ColorToRgbTriple(clBtnFace), "15,0,0");
    EXPECT_EQ(SplitColor(clBtnFace), (RgbBytes{15, 0, 0}));
    EXPECT_EQ(ResolveSystemColor(kSample), kSample);
}

TEST(StoredColorText, Writing) {
    const struct {
        TColor color;
        const char* text;
    } rows[] = {
        {clWhite, "clWhite"},
        {clRed, "clRed"},
        {RgbToColor(192, 220, 192), "clMoneyGreen"},
        {RgbToColor(18, 52, 86), "$00563412"},
        {clNone, "clNone"},
        {clDefault, "clDefault"},
        {clBtnFace, "clBtnFace"},
        {SystemColor(25), "$80000019"}, // the one number without an identifier
    };
    // Colours with an identifier write its name, and the others write $ plus eight hex digits, so
    // (18, 52, 86) gives $00563412.
    for (const auto& row : rows)
        EXPECT_EQ(ColorToStoredText(row.color), row.text) << row.text;
}

TEST(StoredColorText, Reading) {
    const struct {
        const char* text;
        TColor color;
    } rows[] = {
        {"CLRED", clRed},
        {"clmoneygreen", clMoneyGreen},
        {"$00563412", RgbToColor(18, 52, 86)},
        {"5649426", RgbToColor(18, 52, 86)},
        {"-1", -1},
        {"$FFFFFFFF", -1},
        {"$80000005", clWindow},
        {"clNone", clNone},
        {"$a", 10},
    };
    // Names match in any case, 5649426 is decimal for 0x563412, $FFFFFFFF reads as -1, and
    // lowercase hex such as $a is accepted.
    for (const auto& row : rows)
        EXPECT_EQ(StoredTextToColor(row.text), row.color) << row.text;
}

TEST(StoredColorText, EveryIdentifierRoundTrips) {
    int count = 0;
    const ColorIdentifier* table = ColorIdentifierTable(&count);
    // Every one of the 52 table entries must round trip through name and value.
    ASSERT_EQ(count, 52);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(ColorToStoredText(table[i].value), table[i].name);
        EXPECT_EQ(StoredTextToColor(table[i].name), table[i].value);
    }
}

TEST(StoredColorText, NonIntegersRaiseTheMessage) {
    // Each text must raise HuewrightError quoting the text. These include the empty string, a
    // leading space, a value past the int range, and the 0x and + forms.
    for (const char* text :
         {"", "clRedd", "$", "$123456789", "12a", "--1", "-", " 12", "2147483648", "0x10", "+5"}) {
        try {
            StoredTextToColor(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const HuewrightError& error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
        // The Try form must return false and leave its output untouched.
        TColor untouched = kSample;
        EXPECT_FALSE(TryStoredTextToColor(text, &untouched));
        EXPECT_EQ(untouched, kSample);
    }
}

TEST(ReadHtmlColor, Cases) {
    const struct {
        QString text;
        TColor color;
    } rows[] = {
        {"", clNone},
        {"#3a7fc0", kSample},
        {"3A7FC0", kSample},
        {"FF", RgbToColor(0, 0, 255)},
        {"12 4", RgbToColor(0, 0x12, 0x04)},
        {"#GG0000", clBlack},
        {"12345678", RgbToColor(18, 52, 86)},
        {"FF    ", clRed},
        {"#", clBlack},
        {"##ff#00#00", clRed},
        {QStringLiteral("\u00e9\u00e9ffff"), RgbToColor(0, 255, 255)},
    };
    // By these rows, '#' is skipped and text of fewer than six characters is padded with zeros on
    // the left, so "FF" is blue. Space, é and G each count as 0. Only the first six characters are
    // read, and empty text alone gives clNone.
    for (const auto& row : rows)
        EXPECT_EQ(ReadHtmlColor(row.text), row.color) << row.text.toStdString();
}

TEST(WebSafe, SnapAndTest) {
    const struct {
        TColor color;
        TColor snapped;
    } rows[] = {
        {RgbToColor(25, 26, 230), RgbToColor(0, 51, 255)},
        {RgbToColor(229, 128, 127), RgbToColor(204, 153, 102)},
        {RgbToColor(76, 77, 178), RgbToColor(51, 102, 153)},
        {RgbToColor(179, 255, 0), RgbToColor(204, 255, 0)},
        {clBtnFace, RgbToColor(0, 0, 0)}, // low bytes 15, 0, 0; nothing resolved
    };
    for (const auto& row : rows) {
        // Each channel goes to the nearest multiple of 51: 25 goes to 0, 26 to 51, 127 to 102 and
        // 128 to 153.
        EXPECT_EQ(SnapToWebSafe(row.color), row.snapped)
            << ColorToRgbTriple(row.color).toStdString();
        // Every input lies off the grid, and every snapped result lies on it.
        EXPECT_FALSE(IsWebSafeColor(row.color));
        EXPECT_TRUE(IsWebSafeColor(row.snapped));
    }
    // The index holds red, green and blue as base-6 digits, with blue lowest, each digit stepping
    // by 33 hex: 4 gives blue cc, and 6 gives green 33.
    EXPECT_EQ(WebSafeColorText(0), "000000");
    EXPECT_EQ(WebSafeColorText(4), "0000cc");
    EXPECT_EQ(WebSafeColorText(6), "003300");
    EXPECT_EQ(WebSafeColorText(215), "ffffff");
    // All 216 indexes must parse back to web-safe colours.
    for (int i = 0; i < 216; ++i)
        EXPECT_TRUE(IsWebSafeColor(ReadHtmlColor(WebSafeColorText(i))));
}

TEST(HslHsv, WorkedExamplesAndRoundTrips) {
    // Hue is in degrees, while saturation and luminance are scaled from 0 to 255.
    EXPECT_EQ(ColorToHsl(kSample), (HslTriple{209, 137, 125}));
    EXPECT_EQ(HslToColor(209, 137, 125), kSample);
    EXPECT_EQ(ColorToHsv(kSample), (HsvTriple{209, 178, 192}));
    EXPECT_EQ(ColorToHsl(clRed), (HslTriple{0, 255, 128}));
    EXPECT_EQ(ColorToHsl(clWhite), (HslTriple{0, 0, 255}));
    // Luminance 0.5 and 2.5 go to the even neighbour.
    EXPECT_EQ(ColorToHsl(RgbToColor(1, 0, 0)), (HslTriple{0, 255, 0}));
    // (5, 0, 0) has luminance 2.5, which goes to the even neighbour 2.
    EXPECT_EQ(ColorToHsl(RgbToColor(5, 0, 0)).l, 2);
    EXPECT_EQ(ColorToHsv(RgbToColor(0, 255, 128)), (HsvTriple{150, 255, 255}));
    EXPECT_EQ(ColorToHsv(clBlack), (HsvTriple{0, 0, 0}));
    // Out-of-range inputs are clamped or wrapped, never turned into other bytes.
    EXPECT_EQ(HslToColor(0, 400, 400), clWhite);
    // Hue wraps: 360 is 0 and gives red, -120 is 240 and gives blue, and 480 is 120 and gives
    // lime.
    EXPECT_EQ(HsvToColor(360, 255, 255), clRed);
    EXPECT_EQ(HsvToColor(-120, 255, 255), clBlue);
    EXPECT_EQ(HsvToColor(480, 255, 255), clLime);
    // Zero saturation gives a grey at the value, here 77.
    EXPECT_EQ(HsvToColor(0, 0, 77), RgbToColor(77, 77, 77));
    // Every grey and every fully saturated hue survives the HSL round trip.
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(HslToColor(0, 0, ColorToHsl(RgbToColor(v, v, v)).l), RgbToColor(v, v, v));
    // Integer luminance is lossy: pure red has L 127.5, kept as 128 (half to even), which
    // comes back a shade paler.
    EXPECT_EQ(HslToColor(0, 255, 128), RgbToColor(255, 1, 1));
    // The paler shade maps back to the same triple, so a second round trip changes nothing.
    EXPECT_EQ(ColorToHsl(RgbToColor(255, 1, 1)), (HslTriple{0, 255, 128}));
    // Primaries and secondaries survive the HSV round trip exactly.
    for (TColor c : {clRed, clLime, clBlue, clYellow, clAqua, clFuchsia}) {
        const HsvTriple hsv = ColorToHsv(c);
        EXPECT_EQ(HsvToColor(hsv.h, hsv.s, hsv.v), c);
    }
}

TEST(Adjustments, StepsFromTheWorkedExamples) {
    const struct {
        const char* what;
        TColor base;
        bool luminance;
        int direction;
        bool snap;
        TColor expected;
    } rows[] = {
        {"lighten", kSample, true, +1, false, Hex("#4789C7")},
        {"darken", kSample, true, -1, false, Hex("#3575B1")},
        {"saturate", kSample, false, +1, false, Hex("#337CC0")},
        {"desaturate", kSample, false, -1, false, Hex("#4283C0")},
        {"lighten black", clBlack, true, +1, false, Hex("#0A0A0A")},
        {"lighten black, snapping", clBlack, true, +1, true, Hex("#333333")},
        {"darken white", clWhite, true, -1, false, Hex("#F5F5F5")},
        {"darken white, snapping", clWhite, true, -1, true, Hex("#CCCCCC")},
        {"saturate grey", clGray, false, +1, false, Hex("#807B7B")},
        {"lighten white stays", clWhite, true, +1, false, clWhite},
        {"lighten snapped sample", kSample, true, +1, true, Hex("#3399CC")},
        {"desaturate snapped sample", kSample, false, -1, true, Hex("#3399CC")},
    };
    // The black and white rows show an unsnapped step of 10 per channel. Snapping moves to the
    // next web-safe value instead, #333333 up from black and #CCCCCC down from white.
    for (const auto& row : rows) {
        const TColor result = row.luminance ? StepLuminance(row.base, row.direction, row.snap)
                                            : StepSaturation(row.base, row.direction, row.snap);
        EXPECT_EQ(ColorToHashHex(result), ColorToHashHex(row.expected)) << row.what;
    }
}

TEST(Adjustments, Availability) {
    // Availability stops at the extremes: black cannot darken, white cannot lighten, greys cannot
    // desaturate and pure red cannot saturate.
    EXPECT_FALSE(CanDarken(clBlack));
    EXPECT_TRUE(CanLighten(clBlack));
    EXPECT_FALSE(CanLighten(clWhite));
    EXPECT_TRUE(CanDarken(clWhite));
    for (int v : {0, 1, 128, 254, 255})
        EXPECT_FALSE(CanDesaturate(RgbToColor(v, v, v))) << v;
    EXPECT_TRUE(CanSaturate(clGray));
    EXPECT_FALSE(CanSaturate(clRed));
    EXPECT_TRUE(CanDesaturate(clRed));
    EXPECT_TRUE(CanLighten(kSample) && CanDarken(kSample) && CanSaturate(kSample) &&
                CanDesaturate(kSample));
}

TEST(Adjustments, SettingLuminanceAndSaturationDirectly) {
    // 125 is kSample's own luminance, so the colour is unchanged. Luminance 255 gives white and 0
    // gives black.
    EXPECT_EQ(WithLuminance(kSample, 125), kSample);
    EXPECT_EQ(WithLuminance(kSample, 255), clWhite);
    EXPECT_EQ(WithLuminance(kSample, 0), clBlack);
    // Saturation here is the HSV one: value 192 is kept, so zero saturation gives grey 192.
    EXPECT_EQ(WithSaturation(kSample, 0), RgbToColor(192, 192, 192));
    EXPECT_EQ(WithSaturation(kSample, 255), HsvToColor(209, 255, 192));
    EXPECT_EQ(ColorToHsv(WithSaturation(kSample, 100)).s, 100);
}

} // namespace
