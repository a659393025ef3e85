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
constexpr int RedOf(TColor c) { return c & 0xFF; }
constexpr int GreenOf(TColor c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(TColor c) { return (c >> 16) & 0xFF; }
constexpr bool IsSystemColor(TColor c) { return (c & clSystemColorFlag) != 0; }

constexpr TColor clBlack = RgbToColor(0, 0, 0);
constexpr TColor clWhite = RgbToColor(255, 255, 255);
