#pragma once

#include <cstdint>

// The colour value: 0x00BBGGRR for an RGB colour; the top bit set names a system
// colour (its number in the low byte); clNone means no colour at all.
using TColor = std::int32_t;

constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
constexpr TColor clSystemColorFlag = static_cast<TColor>(0x80000000u);

constexpr TColor RgbToColor(int red, int green, int blue) {
    return static_cast<TColor>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(TColor c) {
    return c & 0xFF;
}
constexpr int GreenOf(TColor c) {
    return (c >> 8) & 0xFF;
}
constexpr int BlueOf(TColor c) {
    return (c >> 16) & 0xFF;
}
constexpr bool IsSystemColor(TColor c) {
    return (c & clSystemColorFlag) != 0;
}

// The system colour with the desktop's colour number n.
constexpr TColor SystemColor(int n) {
    return static_cast<TColor>(0x80000000u | (n & 0xFF));
}

// The twenty fixed colours of the identifier table.
constexpr TColor clBlack = RgbToColor(0, 0, 0);
constexpr TColor clMaroon = RgbToColor(128, 0, 0);
constexpr TColor clGreen = RgbToColor(0, 128, 0);
constexpr TColor clOlive = RgbToColor(128, 128, 0);
constexpr TColor clNavy = RgbToColor(0, 0, 128);
constexpr TColor clPurple = RgbToColor(128, 0, 128);
constexpr TColor clTeal = RgbToColor(0, 128, 128);
constexpr TColor clGray = RgbToColor(128, 128, 128);
constexpr TColor clSilver = RgbToColor(192, 192, 192);
constexpr TColor clRed = RgbToColor(255, 0, 0);
constexpr TColor clLime = RgbToColor(0, 255, 0);
constexpr TColor clYellow = RgbToColor(255, 255, 0);
constexpr TColor clBlue = RgbToColor(0, 0, 255);
constexpr TColor clFuchsia = RgbToColor(255, 0, 255);
constexpr TColor clAqua = RgbToColor(0, 255, 255);
constexpr TColor clWhite = RgbToColor(255, 255, 255);
constexpr TColor clMoneyGreen = RgbToColor(192, 220, 192);
constexpr TColor clSkyBlue = RgbToColor(166, 202, 240);
constexpr TColor clCream = RgbToColor(255, 251, 240);
constexpr TColor clMedGray = RgbToColor(160, 160, 164);

// The system colours most windows ask for by name.
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnText = SystemColor(18);
