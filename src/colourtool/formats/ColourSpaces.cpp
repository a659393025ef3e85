/*
 * Turns colours given in other colour models into TColor values by reducing each one to
 * gamma-encoded sRGB fractions and then to bytes. Most converters chain into one another. Lab goes
 * to XYZ D50, which is adapted to D65 and multiplied into linear sRGB. Display P3 is decoded and
 * taken through XYZ D65 to linear sRGB. Linear sRGB and Oklab results are gamma-encoded, while
 * HSL, HWB and CMYK build sRGB fractions directly. Every path ends in SrgbUnitsToColor, whose
 * UnitToByte clamps each channel to 0..1 and maps NaN to 0, so out-of-gamut results are clipped
 * channel by channel only at the last step.
 */
#include "ColourSpaces.h"

#include <algorithm>
#include <cmath>

namespace {

using Matrix = double[3][3];

// Lab's D50 white brought to the D65 white of sRGB (the Bradford adaptation).
constexpr Matrix kD50ToD65 = {{0.955473421488075, -0.02309845494876471, 0.06325924320057072},
                              {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
                              {0.012314014864481998, -0.020507649298898964, 1.330365926242124}};
constexpr Matrix kXyzD65ToLinearSrgb = {
    {3.2409699419045226, -1.537383177570094, -0.4986107602930034},
    {-0.9692436362808796, 1.8759675015077202, 0.04155505740717559},
    {0.05563007969699366, -0.20397695888897652, 1.0569715142428786}};
constexpr Matrix kLinearP3ToXyzD65 = {{0.4865709486482162, 0.26566769316909306, 0.1982172852343625},
                                      {0.2289745640697488, 0.6917385218365064, 0.079286914093745},
                                      {0.0, 0.04511338185890264, 1.043944368900976}};

struct Triple {
    double x, y, z;
};

Triple multiply(const Matrix& m, Triple v) {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// Applies the curve to the magnitude and restores the sign, so a negative linear value from a
// matrix stays negative until UnitToByte clips it to 0; for example -0.5 gives about -0.7354.
double encodeGamma(double linear) {
    const double magnitude = std::abs(linear);
    const double encoded =
        magnitude <= 0.0031308 ? 12.92 * magnitude : 1.055 * std::pow(magnitude, 1 / 2.4) - 0.055;
    return std::copysign(encoded, linear);
}

// Inverse of encodeGamma with the same sign handling: magnitudes up to 0.04045 are divided by
// 12.92, and larger ones go through the 2.4 power curve.
double decodeGamma(double encoded) {
    const double magnitude = std::abs(encoded);
    const double linear =
        magnitude <= 0.04045 ? magnitude / 12.92 : std::pow((magnitude + 0.055) / 1.055, 2.4);
    return std::copysign(linear, encoded);
}

TColor linearTriple(Triple rgb) {
    return LinearSrgbToColor(rgb.x, rgb.y, rgb.z);
}

// Infinite or NaN hues become 0, and others are reduced into [0, 360); for example -30 gives 330,
// because fmod keeps the dividend's sign.
double wrapHue(double hue) {
    if (!std::isfinite(hue))
        return 0;
    const double wrapped = std::fmod(hue, 360.0);
    return wrapped < 0 ? wrapped + 360.0 : wrapped;
}

// NaN fails every comparison, so std::clamp alone would let it through; it is tested first and
// becomes 0.
double clampUnit(double value) {
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
}

// Red, green and blue 0..1 of a hue in degrees, saturation and lightness 0..1.
Triple hslUnits(double hue, double saturation, double lightness) {
    const double h = wrapHue(hue);
    const double s = clampUnit(saturation);
    const double l = clampUnit(lightness);
    auto channel = [&](double n) {
        // With hue 120, saturation 1 and lightness 0.5, h/30 is 4, so the offsets 0, 8 and 4 give
        // k = 4, 0 and 8, the clamped ramp 1, -1 and 1, and the channels 0, 1 and 0: pure green.
        const double k = std::fmod(n + h / 30.0, 12.0);
        const double a = s * std::min(l, 1 - l);
        return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {channel(0), channel(8), channel(4)};
}

} // namespace

// Halves round away from zero, so 0.5 gives 127.5 and then 128; because the clamp comes first, the
// result is always 0..255.
int UnitToByte(double unit) {
    return int(std::lround(clampUnit(unit) * 255.0));
}

TColor SrgbUnitsToColor(double red, double green, double blue) {
    return RgbToColor(UnitToByte(red), UnitToByte(green), UnitToByte(blue));
}

TColor LinearSrgbToColor(double red, double green, double blue) {
    return SrgbUnitsToColor(encodeGamma(red), encodeGamma(green), encodeGamma(blue));
}

// Gamma is removed before the matrices because they act on linear light; LinearSrgbToColor encodes
// the result again.
TColor DisplayP3ToColor(double red, double green, double blue) {
    const Triple linear{decodeGamma(red), decodeGamma(green), decodeGamma(blue)};
    return linearTriple(multiply(kXyzD65ToLinearSrgb, multiply(kLinearP3ToXyzD65, linear)));
}

TColor HslUnitsToColor(double hue, double saturation, double lightness) {
    const Triple rgb = hslUnits(hue, saturation, lightness);
    return SrgbUnitsToColor(rgb.x, rgb.y, rgb.z);
}

TColor HwbUnitsToColor(double hue, double whiteness, double blackness) {
    const double w = clampUnit(whiteness);
    const double b = clampUnit(blackness);
    // When whiteness and blackness add up to 1 or more, no hue shows, so they are normalised to a
    // grey; 0.6 and 0.6 give 0.5, which is byte 128.
    if (w + b >= 1) {
        const double grey = w / (w + b);
        return SrgbUnitsToColor(grey, grey, grey);
    }
    // The pure hue stays unrounded until the end, so whiteness and blackness scale it exactly.
    const Triple pure = hslUnits(hue, 1, 0.5);
    // Maps each channel of the pure hue into the span from w (at 0) to 1 - b (at 1).
    auto channel = [&](double unit) { return unit * (1 - w - b) + w; };
    return SrgbUnitsToColor(channel(pure.x), channel(pure.y), channel(pure.z));
}

TColor XyzD65ToColor(double x, double y, double z) {
    return linearTriple(multiply(kXyzD65ToLinearSrgb, {x, y, z}));
}

TColor XyzD50ToColor(double x, double y, double z) {
    // The sRGB matrix expects D65, so D50 values are adapted first.
    const Triple d65 = multiply(kD50ToD65, {x, y, z});
    return XyzD65ToColor(d65.x, d65.y, d65.z);
}

TColor LabToColor(double lightness, double a, double b) {
    constexpr double kappa = 24389.0 / 27.0;
    constexpr double epsilon = 216.0 / 24389.0;
    // Undoes the Lab companding: fy comes from lightness, and fx and fz lie around it by a and b;
    // expand cubes above epsilon and uses the linear segment below it.
    const double fy = (lightness + 16) / 116;
    const double fx = fy + a / 500;
    const double fz = fy - b / 200;
    auto expand = [&](double f) {
        return f * f * f > epsilon ? f * f * f : (116 * f - 16) / kappa;
    };
    // Y is tested on lightness against kappa times epsilon, which is 8. Lab(100, 0, 0) gives fx =
    // fy = fz = 1 and Y = 1, so X is 0.3457/0.3585, about 0.964.
    const double y = lightness > kappa * epsilon ? fy * fy * fy : lightness / kappa;
    // The D50 white point.
    return XyzD50ToColor(expand(fx) * 0.3457 / 0.3585, y,
                         expand(fz) * (1 - 0.3457 - 0.3585) / 0.3585);
}

TColor OklabToColor(double lightness, double a, double b) {
    // A linear map to three intermediate values, a cube of each, then a linear map to linear sRGB;
    // lightness 1 with a = b = 0 gives l = m = s = 1, and each output row's coefficients add to
    // about 1, giving white.
    const double l = lightness + 0.3963377774 * a + 0.2158037573 * b;
    const double m = lightness - 0.1055613458 * a - 0.0638541728 * b;
    const double s = lightness - 0.0894841775 * a - 1.2914855480 * b;
    const double l3 = l * l * l, m3 = m * m * m, s3 = s * s * s;
    return LinearSrgbToColor(4.0767416621 * l3 - 3.3077115913 * m3 + 0.2309699292 * s3,
                             -1.2684380046 * l3 + 2.6097574011 * m3 - 0.3413193965 * s3,
                             -0.0041960863 * l3 - 0.7034186147 * m3 + 1.7076147010 * s3);
}

TColor CmykUnitsToColor(double cyan, double magenta, double yellow, double black) {
    // Each ink leaves 1 - ink of its channel, and black scales all three; cyan 1 with black 0.5
    // gives (0, 0.5, 0.5), which is bytes 0, 128, 128.
    const double light = 1 - clampUnit(black);
    return SrgbUnitsToColor((1 - clampUnit(cyan)) * light, (1 - clampUnit(magenta)) * light,
                            (1 - clampUnit(yellow)) * light);
}
