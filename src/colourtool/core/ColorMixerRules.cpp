/*
 * Formats the mixer's step label and the hint text of a grid cell.
 */
#include "ColorMixerRules.h"

#include "ColorConversions.h"

// With 84 steps the label reads 83.
QString MaxStepsText(int steps) {
    return QStringLiteral("Max Steps:  %1").arg(steps - 1);
}

QString MixerCellHint(TColor color) {
    return QStringLiteral("RGB(%1, %2, %3)\nHex: %4")
        .arg(RedOf(color))
        .arg(GreenOf(color))
        .arg(BlueOf(color))
        .arg(ColorToBareHex(color));
}
