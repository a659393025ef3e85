/*
 * Parses one CSS colour value into an opaque TColor. ParseCssColor trims and lower-cases a copy,
 * then chooses by shape: a leading '#' goes to parseHex, and text without '(' goes to
 * parseKeyword. A function call is split by parseArguments into three channel Components plus an
 * optional alpha, which is checked and then dropped. colorFunction and predefinedSpace check each
 * channel's unit kind, scale percentages to that channel's full value, and pass the numbers to the
 * ColourSpaces converters, which do the clipping. Each failure returns false before anything is
 * stored in *color.
 */
#include "CssColorValue.h"

#include "ColourSpaces.h"

#include <QColor>
#include <QString>
#include <QVarLengthArray>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// One argument of a colour function, its unit already applied where it is an angle.
struct Component {
    // Angles are stored in degrees; None marks the keyword none, and its value stays 0.
    enum Kind { Number, Percent, Angle, None } kind = Number;
    double value = 0;
};

struct Arguments {
    QString space; // color()'s first word
    // Holds only the first three arguments; the alpha is never stored.
    QVarLengthArray<Component, 4> channels;
    // Set when the comma syntax is used; only rgb and hsl accept it, and none is refused inside
    // it.
    bool commas = false;
};

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isNumberChar(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'+' || c == u'-' || c == u'e' ||
           c == u'E';
}

// A number as a style sheet writes one: digits with an optional fraction and exponent,
// nothing Qt alone would also take ("inf", "nan", hexadecimal).
bool parseNumber(QStringView text, double* value) {
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (!isNumberChar(c))
            return false;
    }
    bool ok = false;
    *value = text.toDouble(&ok);
    // An infinite result is refused even when the conversion reports success.
    return ok && std::isfinite(*value);
}

bool parseComponent(QStringView token, Component* component) {
    if (token == u"none") {
        component->kind = Component::None;
        return true;
    }
    // grad must be tried before rad, because "200grad" also ends in "rad" and chopping that would
    // leave "200g", which fails. The scales turn every angle into degrees: 200grad and 0.5turn
    // both give 180.
    static const struct {
        const char16_t* unit;
        Component::Kind kind;
        double scale;
    } kUnits[] = {{u"%", Component::Percent, 1},
                  {u"deg", Component::Angle, 1},
                  {u"grad", Component::Angle, 0.9},
                  {u"rad", Component::Angle, 180 / kPi},
                  {u"turn", Component::Angle, 360}};
    for (const auto& unit : kUnits) {
        if (token.endsWith(unit.unit)) {
            component->kind = unit.kind;
            // A bare unit such as "deg" leaves an empty number, which fails.
            if (!parseNumber(token.chopped(int(std::char_traits<char16_t>::length(unit.unit))),
                             &component->value))
                return false;
            component->value *= unit.scale;
            return true;
        }
    }
    // Without a unit the token is a plain number, which for a hue means degrees.
    component->kind = Component::Number;
    return parseNumber(token, &component->value);
}

// Splits "a b c / d" or "a, b, c, d" into three channels; the alpha is checked and dropped.
// color() takes its space as a first word.
bool parseArguments(QStringView text, bool withSpace, Arguments* args) {
    // Separators are counted rather than kept as tokens; slashAt records how many tokens came
    // before the first slash.
    QVarLengthArray<QStringView, 8> tokens;
    int commas = 0, slashes = 0, slashAt = -1;
    for (qsizetype at = 0; at < text.size();) {
        const QChar c = text[at];
        if (c.isSpace()) {
            ++at;
            continue;
        }
        if (c == u',' || c == u'/') {
            if (c == u',')
                ++commas;
            else if (slashes++ == 0)
                slashAt = int(tokens.size());
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < text.size() && !text[end].isSpace() && text[end] != u',' && text[end] != u'/')
            ++end;
        tokens.append(text.mid(at, end - at));
        at = end;
    }
    int first = 0;
    if (withSpace) {
        // In color() the space word must come first, and commas are not allowed.
        if (tokens.isEmpty() || commas > 0 || slashAt == 0)
            return false;
        args->space = tokens[0].toString();
        first = 1;
    }
    const int count = int(tokens.size()) - first;
    // Either a comma between every two arguments, the alpha a fourth, or spaces and "/ alpha".
    args->commas = commas > 0;
    // Comma form: three or four arguments, exactly one comma fewer than arguments, and no slash.
    if (args->commas) {
        if (slashes > 0 || commas != count - 1 || (count != 3 && count != 4))
            return false;
    } else if (slashes > 1 || (slashes == 1 ? slashAt - first != 3 || count != 4 : count != 3)) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        Component component;
        if (!parseComponent(tokens[first + i], &component))
            return false;
        // none is valid only in the space-separated syntax.
        if (args->commas && component.kind == Component::None)
            return false;
        // The alpha is parsed only so that bad values are refused, and is then discarded.
        if (i < 3)
            args->channels.append(component);
        else if (component.kind == Component::Angle)
            return false; // an alpha is a number or a percentage
    }
    return true;
}

// A channel as a number on the scale where 100% is `full`.
double scaled(const Component& c, double full) {
    // none reads as 0 in every channel.
    if (c.kind == Component::None)
        return 0;
    // A percentage is a share of full, so 50% with full 255 gives 127.5; a plain number is taken
    // as it stands.
    return c.kind == Component::Percent ? c.value / 100 * full : c.value;
}

// A hue is a number of degrees or an angle; any other channel a number or a percentage.
bool allowed(const Component& c, bool hue) {
    // False only for the kind this channel must not have: a percentage for a hue, or an angle for
    // any other channel.
    return c.kind != (hue ? Component::Percent : Component::Angle);
}

TColor fromRgb(const Arguments& a) {
    // Channels are on the 0..255 scale and are divided down to fractions, so 255 and 100% both
    // give 1.
    return SrgbUnitsToColor(scaled(a.channels[0], 255) / 255, scaled(a.channels[1], 255) / 255,
                            scaled(a.channels[2], 255) / 255);
}

bool colorFunction(QStringView name, const Arguments& a, TColor* color) {
    const Component& x = a.channels[0];
    const Component& y = a.channels[1];
    const Component& z = a.channels[2];
    // polar marks functions with a hue; hueFirst marks those whose hue is x rather than z.
    const bool polar =
        name == u"hsl" || name == u"hsla" || name == u"hwb" || name == u"lch" || name == u"oklch";
    const bool hueFirst = polar && name != u"lch" && name != u"oklch";
    // For lch and oklch the hue is z, so z may not be a percentage there; for the other functions
    // z may not be an angle.
    if (!allowed(x, hueFirst) || !allowed(y, false) || !allowed(z, polar && !hueFirst))
        return false;
    // A hue's number is already in degrees and none gives 0; wrapping is left to HslUnitsToColor,
    // or to cos and sin.
    auto hue = [](const Component& c) { return c.kind == Component::None ? 0.0 : c.value; };
    if (name == u"rgb" || name == u"rgba") {
        *color = fromRgb(a);
    } else if (name == u"hsl" || name == u"hsla") {
        *color = HslUnitsToColor(hue(x), scaled(y, 100) / 100, scaled(z, 100) / 100);
    } else if (name == u"hwb" && !a.commas) {
        *color = HwbUnitsToColor(hue(x), scaled(y, 100) / 100, scaled(z, 100) / 100);
    } else if (name == u"lab" && !a.commas) {
        *color = LabToColor(scaled(x, 100), scaled(y, 125), scaled(z, 125));
    } else if (name == u"oklab" && !a.commas) {
        *color = OklabToColor(scaled(x, 1), scaled(y, 0.4), scaled(z, 0.4));
    } else if ((name == u"lch" || name == u"oklch") && !a.commas) {
        // ok is true for oklch. The 100% of chroma is 0.4 for oklch and 150 for lch; the 100% of
        // lightness is 1 and 100.
        const bool ok = name == u"oklch";
        const double chroma = scaled(y, ok ? 0.4 : 150);
        // Polar to rectangular: a = C cos h and b = C sin h, so lch(50 40 90) gives a about 0 and
        // b 40.
        const double radians = hue(z) * kPi / 180;
        const double lightness = scaled(x, ok ? 1 : 100);
        *color =
            ok ? OklabToColor(lightness, chroma * std::cos(radians), chroma * std::sin(radians))
               : LabToColor(lightness, chroma * std::cos(radians), chroma * std::sin(radians));
    } else {
        // Unknown names end here, as do hwb, lab, oklab, lch and oklch written with commas.
        return false;
    }
    return true;
}

// color(space c1 c2 c3): channels are fractions, 100% being 1.
bool predefinedSpace(const Arguments& a, TColor* color) {
    // Angles are refused in every channel, and none reads as 0.
    for (const Component& c : a.channels) {
        if (!allowed(c, false))
            return false;
    }
    // Values go in unclamped, so the converters clip after converting; color(srgb 150% 0 0) gives
    // red 1.5, which becomes 255.
    const double r = scaled(a.channels[0], 1), g = scaled(a.channels[1], 1),
                 b = scaled(a.channels[2], 1);
    if (a.space == u"srgb")
        *color = SrgbUnitsToColor(r, g, b);
    else if (a.space == u"srgb-linear")
        *color = LinearSrgbToColor(r, g, b);
    else if (a.space == u"display-p3")
        *color = DisplayP3ToColor(r, g, b);
    else if (a.space == u"xyz" || a.space == u"xyz-d65")
        *color = XyzD65ToColor(r, g, b);
    else if (a.space == u"xyz-d50")
        *color = XyzD50ToColor(r, g, b);
    else
        return false;
    return true;
}

// Lower-case digits are enough because ParseCssColor lowered the text first.
int hexDigit(QChar c) {
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    return -1;
}

// Lower-case digits of #rgb, #rgba, #rrggbb or #rrggbbaa.
bool parseHex(QStringView digits, TColor* color) {
    const qsizetype n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return false;
    // The length check keeps n at 8 or fewer.
    int value[8];
    for (qsizetype i = 0; i < n; ++i) {
        if ((value[i] = hexDigit(digits[i])) < 0)
            return false;
    }
    // Short forms repeat each digit, so multiplying by 17 maps f to 255 and a to 170; the alpha
    // digits are checked as hex digits but are not used.
    if (n <= 4)
        *color = RgbToColor(value[0] * 17, value[1] * 17, value[2] * 17);
    else
        *color = RgbToColor(value[0] * 16 + value[1], value[2] * 16 + value[3],
                            value[4] * 16 + value[5]);
    return true;
}

bool parseKeyword(QStringView word, TColor* color) {
    // Letters only, so only a bare word reaches QColor::fromString, which would also read other
    // notations such as '#' forms.
    for (QChar c : word) {
        if (!isAsciiLetter(c))
            return false;
    }
    // Qt knows the style sheet colour keywords, and "transparent", which is no colour
    // a palette can hold.
    if (word == u"transparent")
        return false;
    // rebeccapurple is answered here without asking Qt.
    if (word == u"rebeccapurple") {
        *color = RgbToColor(0x66, 0x33, 0x99);
        return true;
    }
    // An unknown word gives an invalid QColor, and so false.
    const QColor known = QColor::fromString(word);
    if (!known.isValid())
        return false;
    *color = RgbToColor(known.red(), known.green(), known.blue());
    return true;
}

} // namespace

bool ParseCssColor(QStringView text, TColor* color) {
    // The lowered copy owns the text that value, name and inside view, so it must outlive them.
    const QString lower = text.trimmed().toString().toLower();
    const QStringView value(lower);
    if (value.startsWith(u'#'))
        return parseHex(value.mid(1), color);
    // Text with no parenthesis is taken as a keyword.
    const qsizetype open = value.indexOf(u'(');
    if (open < 0)
        return parseKeyword(value, color);
    if (!value.endsWith(u')'))
        return false;
    const QStringView name = value.left(open);
    // The part between the first '(' and the final ')'; the name before '(' is not trimmed, so
    // "rgb (1 2 3)" fails.
    const QStringView inside = value.mid(open + 1, value.size() - open - 2);
    if (inside.contains(u'(') || inside.contains(u')'))
        return false; // var(), calc() and nested functions are not read
    Arguments args;
    const bool predefined = name == u"color";
    if (!parseArguments(inside, predefined, &args))
        return false;
    // Only color() carries a space word; every other name goes to colorFunction.
    return predefined ? predefinedSpace(args, color) : colorFunction(name, args, color);
}
