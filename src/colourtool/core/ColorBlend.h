#pragma once

#include "TColor.h"

#include <QVector>

// The distinct colours of a blend from `start` to `end` in `steps` steps (system colours
// resolved): for j = 0..steps each channel is start + (end - start) x j / steps,
// truncated toward zero. Start comes first; a colour already listed is not repeated.
// A step count below 1 counts as 1.
QVector<TColor> BlendColors(TColor start, TColor end, int steps);
