/*
 * Converts colours between hex strings, stored text and the RGB, HSL and HSV forms, and steps a
 * colour's lightness or saturation. The hex forms resolve system colours before splitting the
 * channels. Stored text is tried as an identifier, then as $-prefixed hex, then as a signed
 * decimal. HSL goes through fractions 0..1, rounding halves to even, while HSV uses integer
 * arithmetic. The stepping functions convert the colour once, then move one part by 10 at a time
 * until the shown colour changes.
 */
#include "ColorConversions.h"

#include "ColorIdentifiers.h"
#include "HuewrightError.h"
#include "SystemColors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// "Rounded" in the colour rules means to the nearest integer, halves to the even one;
// nearbyint does exactly that in the default rounding mode.
int roundEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

int clampByte(int value) {
    return std::clamp(value, 0, 255);
}

QString hexByte(int value) {
    // Field width 2 with zero fill, followed by upper-casing, makes 10 read "0A".
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// One channel of the HSL-to-RGB rule for hue h, as a fraction 0..1.
double hueToChannel(double m1, double m2, double h) {
    // The hue is wrapped once into 0..1, so h - 1/3 for h = 0.1 becomes about 0.767.
    if (h < 0)
        h += 1;
    if (h > 1)
        h -= 1;
    if (6 * h < 1)
        return m1 + (m2 - m1) * 6 * h;
    if (2 * h < 1)
        return m2;
    if (3 * h < 2)
        return m1 + (m2 - m1) * (2.0 / 3.0 - h) * 6;
    return m1;
}

// Repeats the adjusting step until the (snapped) candidate differs from the base or the
// adjusted part reaches an end of its range, so one command always shows a change.
template <typename Join>
TColor stepUntilChanged(TColor base, int direction, bool snap, int start, Join join) {
    if (direction == 0)
        return snap ? SnapToWebSafe(base) : base;
    int part = start;
    TColor candidate = base;
    for (;;) {
        // Clamping each step of 10 to 0..255 ends the loop within 26 turns, even when snapping
        // hides every change.
        part = std::clamp(part + 10 * direction, 0, 255);
        candidate = join(part);
        const TColor shown = snap ? SnapToWebSafe(candidate) : candidate;
        if (part == 0 || part == 255 || shown != base)
            return shown;
    }
}

} // namespace

QString ColorToBareHex(TColor color) {
    const TColor rgb = ResolveSystemColor(color);
    return hexByte(RedOf(rgb)) + hexByte(GreenOf(rgb)) + hexByte(BlueOf(rgb));
}

QString ColorToHashHex(TColor color) {
    return QLatin1Char('#') + ColorToBareHex(color);
}

QString ColorToRgbTriple(TColor color) {
    return QStringLiteral("%1,%2,%3").arg(RedOf(color)).arg(GreenOf(color)).arg(BlueOf(color));
}

// The same offset shifts each channel, and each is clamped, so (250,10,128) with +10 becomes
// #FF148A.
QString ColorToShadedHashHex(TColor color, int offset) {
    const TColor rgb = ResolveSystemColor(color);
    return ColorToHashHex(RgbToColor(clampByte(RedOf(rgb) + offset),
                                     clampByte(GreenOf(rgb) + offset),
                                     clampByte(BlueOf(rgb) + offset)));
}

RgbBytes SplitColor(TColor color) {
    return {RedOf(color), GreenOf(color), BlueOf(color)};
}

QString StatusRgbText(TColor color) {
    return QStringLiteral("RGB: ") + ColorToRgbTriple(color);
}

QString StatusHexText(TColor color) {
    return QStringLiteral("HEX: #") + ColorToBareHex(color);
}

QString BaseColorLine(TColor color) {
    return QStringLiteral("Hex: #%1  RGB: %2.%3.%4")
        .arg(ColorToBareHex(color))
        .arg(RedOf(color))
        .arg(GreenOf(color))
        .arg(BlueOf(color));
}

QString ColorToStoredText(TColor color) {
    QString ident;
    // A colour with no identifier is written as eight upper-case hex digits of the whole value, so
    // 0x00FF8000 becomes "$00FF8000".
    if (ColorToIdent(color, &ident))
        return ident;
    return QStringLiteral("$%1")
        .arg(static_cast<std::uint32_t>(color), 8, 16, QLatin1Char('0'))
        .toUpper();
}

bool TryStoredTextToColor(const QString& text, TColor* color) {
    if (IdentToColor(text, color))
        return true;
    if (text.startsWith(u'$')) {
        const QString digits = text.mid(1);
        if (digits.isEmpty() || digits.size() > 8 ||
            !std::all_of(digits.begin(), digits.end(), isHexDigit))
            return false;
        *color = static_cast<TColor>(digits.toUInt(nullptr, 16));
        return true;
    }
    // Only one leading minus is allowed; toInt still rejects values beyond int's range, such as
    // "3000000000".
    const int digitsFrom = text.startsWith(u'-') ? 1 : 0;
    if (text.size() <= digitsFrom || !std::all_of(text.begin() + digitsFrom, text.end(),
                                                  [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return false;
    *color = value;
    return true;
}

TColor StoredTextToColor(const QString& text) {
    TColor color = clNone;
    if (!TryStoredTextToColor(text, &color))
        throw HuewrightError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return color;
}

TColor ReadHtmlColor(const QString& text) {
    if (text.isEmpty())
        return clNone;
    // Hashes are dropped wherever they appear, and other non-hex characters become 0; then the
    // first six digits are kept and short input is padded on the left, so "#F0" reads as 00,00,F0
    // and "#12345678" as 12,34,56.
    QString digits = text;
    digits.remove(u'#');
    for (QChar& c : digits) {
        if (!isHexDigit(c))
            c = u'0';
    }
    if (digits.size() > 6)
        digits.truncate(6);
    digits = digits.rightJustified(6, u'0');
    return RgbToColor(digits.mid(0, 2).toInt(nullptr, 16), digits.mid(2, 2).toInt(nullptr, 16),
                      digits.mid(4, 2).toInt(nullptr, 16));
}

bool IsWebSafeColor(TColor color) {
    // The mask leaves only the low 24 bits of the colour to compare with its snapped form.
    return SnapToWebSafe(color) == (color & 0x00FFFFFF);
}

TColor SnapToWebSafe(TColor color) {
    // Each channel moves to the nearest multiple of 51, halves upward: 25 gives 0, 26 gives 51,
    // and 255 stays 255.
    const auto snap = [](int c) { return (c + 25) / 51 * 51; };
    return RgbToColor(snap(RedOf(color)), snap(GreenOf(color)), snap(BlueOf(color)));
}

QString WebSafeColorText(int index) {
    // The clamped index counts through the 216 web-safe colours in base 6, with red as the slowest
    // digit, so index 215 uses the last level for all three channels.
    const int i = std::clamp(index, 0, 215);
    return QStringLiteral("%1%2%3")
        .arg(kWebSafeLevels[i / 36], 2, 16, QLatin1Char('0'))
        .arg(kWebSafeLevels[i / 6 % 6], 2, 16, QLatin1Char('0'))
        .arg(kWebSafeLevels[i % 6], 2, 16, QLatin1Char('0'));
}

HslFraction ColorToHslFraction(TColor color) {
    const double r = RedOf(color) / 255.0;
    const double g = GreenOf(color) / 255.0;
    const double b = BlueOf(color) / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    HslFraction hsl;
    hsl.l = (max + min) / 2;
    if (max == min)
        return hsl;
    const double d = max - min;
    // The divisor depends on which half of lightness the colour lies in; pure red has l 0.5, so it
    // takes the second branch and gets s 1.
    hsl.s = hsl.l < 0.5 ? d / (max + min) : d / (2 - max - min);
    if (max == r)
        hsl.h = (g - b) / d;
    else if (max == g)
        hsl.h = 2 + (b - r) / d;
    else
        hsl.h = 4 + (r - g) / d;
    // The sector value runs from -1 to 5, and dividing by 6 gives a fraction; a red leaning toward
    // blue comes out below 0 and wraps to just under 1.
    hsl.h /= 6;
    if (hsl.h < 0)
        hsl.h += 1;
    return hsl;
}

TColor HslFractionToColor(double h, double s, double l) {
    if (s == 0) {
        const int grey = clampByte(roundEven(l * 255));
        return RgbToColor(grey, grey, grey);
    }
    // m2 and m1 are the top and bottom of the channel range; l 0.5 with s 1 gives m2 1 and m1 0.
    const double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    const double m1 = 2 * l - m2;
    const auto channel = [&](double hue) {
        return clampByte(roundEven(hueToChannel(m1, m2, hue) * 255));
    };
    return RgbToColor(channel(h + 1.0 / 3.0), channel(h), channel(h - 1.0 / 3.0));
}

HslTriple ColorToHsl(TColor color) {
    const HslFraction f = ColorToHslFraction(color);
    return {roundEven(f.h * 360), roundEven(f.s * 255), roundEven(f.l * 255)};
}

TColor HslToColor(int h, int s, int l) {
    return HslFractionToColor(h / 360.0, std::min(s, 255) / 255.0, std::min(l, 255) / 255.0);
}

HsvTriple ColorToHsv(TColor color) {
    const int r = RedOf(color);
    const int g = GreenOf(color);
    const int b = BlueOf(color);
    const int max = std::max({r, g, b});
    const int min = std::min({r, g, b});
    HsvTriple hsv;
    hsv.v = max;
    // For (200,100,100), v is 200 and s is 128, from 127.5 rounded to even.
    hsv.s = max == 0 ? 0 : roundEven(255.0 * (max - min) / max);
    if (hsv.s == 0)
        return hsv;
    const double d = max - min;
    double h;
    if (r == max)
        h = 60 * (g - b) / d;
    else if (g == max)
        h = 120 + 60 * (b - r) / d;
    else
        h = 240 + 60 * (r - g) / d;
    if (h < 0)
        h += 360;
    hsv.h = roundEven(h);
    return hsv;
}

TColor HsvToColor(int h, int s, int v) {
    s = clampByte(s);
    v = clampByte(v);
    if (s == 0)
        return RgbToColor(v, v, v);
    // Wrapping all the way (not once) keeps far-out hues inside the six sectors; an H of
    // 360 counts as 0 either way.
    h = ((h % 360) + 360) % 360;
    const int f = h % 60;
    // These integer forms compute v(1 - s), v(1 - s f/60) and v(1 - s(1 - f/60)) with s on the
    // 0..255 scale, since 15300 is 255 x 60.
    const int p = v - s * v / 255;
    const int q = v - s * v * f / 15300;
    const int t = v - s * v * (60 - f) / 15300;
    switch (h / 60) {
    case 0:
        return RgbToColor(v, t, p);
    case 1:
        return RgbToColor(q, v, p);
    case 2:
        return RgbToColor(p, v, t);
    case 3:
        return RgbToColor(p, q, v);
    case 4:
        return RgbToColor(t, p, v);
    default:
        return RgbToColor(v, p, q);
    }
}

TColor StepLuminance(TColor base, int direction, bool snapToWebSafe) {
    const HslTriple hsl = ColorToHsl(base);
    // Only l moves during stepping; the hue and saturation stay as the base's rounded HSL values.
    return stepUntilChanged(base, direction, snapToWebSafe, hsl.l,
                            [&](int l) { return HslToColor(hsl.h, hsl.s, l); });
}

TColor StepSaturation(TColor base, int direction, bool snapToWebSafe) {
    const HsvTriple hsv = ColorToHsv(base);
    return stepUntilChanged(base, direction, snapToWebSafe, hsv.s,
                            [&](int s) { return HsvToColor(hsv.h, s, hsv.v); });
}

bool CanLighten(TColor base) {
    // These test the same rounded scales and the same range ends at which the stepping loop stops.
    return ColorToHsl(base).l < 255;
}
bool CanDarken(TColor base) {
    return ColorToHsl(base).l > 0;
}
bool CanSaturate(TColor base) {
    return ColorToHsv(base).s < 255;
}
bool CanDesaturate(TColor base) {
    return ColorToHsv(base).s > 0;
}

TColor WithLuminance(TColor base, int luminance) {
    const HslTriple hsl = ColorToHsl(base);
    // Only the lightness is replaced; hue and saturation come from the base after rounding to
    // integers.
    return HslToColor(hsl.h, hsl.s, luminance);
}

TColor WithSaturation(TColor base, int saturation) {
    const HsvTriple hsv = ColorToHsv(base);
    return HsvToColor(hsv.h, saturation, hsv.v);
}
