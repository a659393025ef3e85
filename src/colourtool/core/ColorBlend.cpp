/*
 * Resolves both end colours and walks j from 0 to count, so the list holds at most count + 1
 * colours.
 */
#include "ColorBlend.h"

#include "SystemColors.h"

#include <algorithm>
#include <cmath>

QVector<TColor> BlendColors(TColor start, TColor end, int steps) {
    const TColor from = ResolveSystemColor(start);
    const TColor to = ResolveSystemColor(end);
    const int count = std::max(steps, 1);
    const auto channel = [count](int a, int b, int j) {
        const double t = double(j) / count;
        // From black to red 10 in 20 steps, each red value trunc(j/2) appears twice, so only 11
        // distinct colours are kept.
        return static_cast<int>(std::trunc(a + (b - a) * t));
    };
    QVector<TColor> blend;
    blend.reserve(count + 1);
    for (int j = 0; j <= count; ++j) {
        const TColor c =
            RgbToColor(channel(RedOf(from), RedOf(to), j), channel(GreenOf(from), GreenOf(to), j),
                       channel(BlueOf(from), BlueOf(to), j));
        if (!blend.contains(c))
            blend.append(c);
    }
    return blend;
}
