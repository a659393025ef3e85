#pragma once

#include "TColor.h"

#include <QString>

// The colour tool's pure colour functions: text forms, reading colour text, web-safe
// snapping and the HSL and HSV models. None keeps state or touches a file.

struct RgbBytes {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const RgbBytes& a, const RgbBytes& b) {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    }
};

// Hue 0..360 degrees, saturation and luminance 0..255.
struct HslTriple {
    int h = 0;
    int s = 0;
    int l = 0;
    friend bool operator==(const HslTriple& a, const HslTriple& b) {
        return a.h == b.h && a.s == b.s && a.l == b.l;
    }
};

// Hue 0..360 degrees, saturation and value 0..255.
struct HsvTriple {
    int h = 0;
    int s = 0;
    int v = 0;
    friend bool operator==(const HsvTriple& a, const HsvTriple& b) {
        return a.h == b.h && a.s == b.s && a.v == b.v;
    }
};

// All three parts as fractions 0..1, as the colour wheel works.
struct HslFraction {
    double h = 0;
    double s = 0;
    double l = 0;
};

// --- Text forms ---------------------------------------------------------------------

// Six upper-case hex digits, red first; system colours resolved.
QString ColorToBareHex(TColor color);
// "#" and the bare hex.
QString ColorToHashHex(TColor color);
// "58,127,192"; system colours not resolved.
QString ColorToRgbTriple(TColor color);
// System colours resolved, `offset` added to each channel and clamped, as hash-hex.
QString ColorToShadedHashHex(TColor color, int offset);
// The three low bytes; system colours not resolved.
RgbBytes SplitColor(TColor color);

// The status bar's colour pane "RGB: 58,127,192" and hex pane "HEX: #3A7FC0".
QString StatusRgbText(TColor color);
QString StatusHexText(TColor color);
// The base colour line "Hex: #3A7FC0  RGB: 58.127.192".
QString BaseColorLine(TColor color);

// --- Stored colour text (scheme files) ------------------------------------------------

// An identifier when the value has one, else "$" and eight upper-case hex digits.
QString ColorToStoredText(TColor color);
// An identifier (any letter case), a decimal integer with optional minus sign, or "$" and
// hex digits. Raises HuewrightError "'<text>' is not a valid integer value" otherwise.
TColor StoredTextToColor(const QString& text);
// The same reading without raising: false for a text that is not a colour.
bool TryStoredTextToColor(const QString& text, TColor* color);

// --- Hex boxes --------------------------------------------------------------------------

// Never fails: the empty text gives clNone, anything else some colour ("#", non-digits
// read as 0, cut or zero-padded in front to six digits, red first).
TColor ReadHtmlColor(const QString& text);

// --- Web-safe ----------------------------------------------------------------------------

// The six channel levels 0, 51, 102, 153, 204, 255.
constexpr int kWebSafeLevels[6] = {0, 51, 102, 153, 204, 255};

bool IsWebSafeColor(TColor color);
// Each of the three low bytes to its nearest level; the top byte is dropped.
TColor SnapToWebSafe(TColor color);
// The 216 web-safe colours as lower-case "rrggbb", red slowest, blue fastest.
QString WebSafeColorText(int index);

// --- HSL and HSV ---------------------------------------------------------------------------

HslTriple ColorToHsl(TColor color);
// S and L are clamped to at most 255; the hue wraps once.
TColor HslToColor(int h, int s, int l);
HsvTriple ColorToHsv(TColor color);
// H wraps into 0..359; S and V are clamped to 0..255.
TColor HsvToColor(int h, int s, int v);
HslFraction ColorToHslFraction(TColor color);
TColor HslFractionToColor(double h, double s, double l);

// --- The four adjustments ----------------------------------------------------------------

// One Lighten (+1) or Darken (-1) step, repeated while the snapped result would not move.
TColor StepLuminance(TColor base, int direction, bool snapToWebSafe);
// One Saturate (+1) or Desaturate (-1) step on the HSV saturation, likewise.
TColor StepSaturation(TColor base, int direction, bool snapToWebSafe);

bool CanLighten(TColor base);
bool CanDarken(TColor base);
bool CanSaturate(TColor base);
bool CanDesaturate(TColor base);

// The base colour with its HSL luminance set to `luminance` (hue and saturation kept).
TColor WithLuminance(TColor base, int luminance);
// The base colour with its HSV saturation set to `saturation` (hue and value kept).
TColor WithSaturation(TColor base, int saturation);
