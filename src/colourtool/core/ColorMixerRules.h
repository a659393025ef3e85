#pragma once

#include "TColor.h"

#include <QString>

// The colour mixer's numbers and texts that need no window.

// The step slider's range; the mixer opens at the top.
constexpr int kMixerMinSteps = 2;
constexpr int kMixerMaxSteps = 84;
// The blend grid: 25-pixel cells in a grid 425 pixels wide (17 columns).
constexpr int kMixerCellSize = 25;
constexpr int kMixerGridWidth = 425;
constexpr int kMixerGridColumns = kMixerGridWidth / kMixerCellSize;

// "Max Steps:  " (two blanks) and steps - 1.
QString MaxStepsText(int steps);

// Whether a selected grid cell survives a rebuild of the blend list to `count` colours:
// only while its index is below the count. Repeated colours are dropped from the list, so
// a list can be shorter than steps + 1.
constexpr bool SelectionSurvives(int selected, int count) {
    return selected >= 0 && selected < count;
}

// The hint of a grid cell: "RGB(58, 127, 192)" and "Hex: 3A7FC0" on a second line.
QString MixerCellHint(TColor color);
