#include "WebSafePalette.h"

#include "ColorConversions.h"

#include <algorithm>

TColor PaletteCellColor(int index) {
    const int i = std::clamp(index, 0, kPaletteCellCount - 1);
    // The table entry's pairs, slowest first, become blue, green and red.
    return RgbToColor(kWebSafeLevels[i % 6], kWebSafeLevels[i / 6 % 6], kWebSafeLevels[i / 36]);
}

int PaletteCellOf(TColor color) {
    if (IsSystemColor(color) || !IsWebSafeColor(color))
        return -1;
    const auto level = [](int channel) { return channel / 51; };
    return level(BlueOf(color)) * 36 + level(GreenOf(color)) * 6 + level(RedOf(color));
}
