#pragma once

#include "colourtool/core/TColor.h"

// Colours given in the spaces that style sheets and swatch files use, brought to the
// nearest plain RGB colour. A colour outside what RGB can show is clipped channel by
// channel, and a value that is no number (NaN) counts as 0, so no input can give a
// colour outside 0..255.

// A fraction 0..1 as a channel byte 0..255, rounded to the nearest.
int UnitToByte(double unit);

// Gamma-encoded red, green and blue, each 0..1.
TColor SrgbUnitsToColor(double red, double green, double blue);
// Linear-light red, green and blue, each 0..1.
TColor LinearSrgbToColor(double red, double green, double blue);
// Display P3 red, green and blue, each 0..1, gamma-encoded as sRGB is.
TColor DisplayP3ToColor(double red, double green, double blue);
// Hue in degrees (any value: it wraps), saturation and lightness 0..1.
TColor HslUnitsToColor(double hue, double saturation, double lightness);
// Hue in degrees, whiteness and blackness 0..1.
TColor HwbUnitsToColor(double hue, double whiteness, double blackness);
// CIE XYZ relative to the D65 white (that of sRGB) and to the D50 white, Y 0..1.
TColor XyzD65ToColor(double x, double y, double z);
TColor XyzD50ToColor(double x, double y, double z);
// CIE Lab with the D50 white: lightness 0..100, a and b about -128..127.
TColor LabToColor(double lightness, double a, double b);
// Oklab: lightness 0..1, a and b about -0.4..0.4.
TColor OklabToColor(double lightness, double a, double b);
// Cyan, magenta, yellow and black ink, each 0..1, without a printing profile: each ink
// takes its share of the light away.
TColor CmykUnitsToColor(double cyan, double magenta, double yellow, double black);
