#pragma once

#include "colourtool/core/TColor.h"

#include <QStringView>

// Reads one colour as a style sheet writes it: "#rgb", "#rgba", "#rrggbb", "#rrggbbaa",
// a colour keyword ("rebeccapurple"), or one of the functions rgb(), rgba(), hsl(),
// hsla(), hwb(), lab(), lch(), oklab(), oklch() and color() in the srgb, srgb-linear,
// display-p3, xyz, xyz-d65 and xyz-d50 spaces, with commas (rgb and hsl) or spaces,
// "/ alpha", "none" and the angle units deg, grad, rad and turn. Letter case and
// surrounding white space do not matter. Alpha is read but dropped: a palette holds
// opaque colours. Colours outside what RGB can show are clipped.
// False for anything else: other keywords ("transparent", "currentcolor", "inherit"),
// var() references, malformed or out-of-place arguments.
bool ParseCssColor(QStringView text, TColor* color);
