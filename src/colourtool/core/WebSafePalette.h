#pragma once

#include "TColor.h"

// The palette strip's 216 cells. Cell i reads entry i of the web-safe table ("rrggbb",
// red slowest) as blue, green and red, so the strip runs through the blues last: black,
// red 51, red 102, ...
constexpr int kPaletteCellCount = 216;

// The colour of cell `index` (clamped to 0..215).
TColor PaletteCellColor(int index);

// The cell holding `color`, or -1 when it is not one of the 216.
int PaletteCellOf(TColor color);
