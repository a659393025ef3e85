// Writing a colour back in the notation of the value it replaces.
#include "CssColourValues.h"

#include "colourtool/formats/CssColorValue.h"

#include <QColor>
#include <QMap>

#include <algorithm>
#include <cmath>

namespace {

// Two lower-case hex digits, zero-padded: 10 gives "0a".
QString hexPair(int value) {
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0'));
}

// Lower-case "#rrggbb", the form used whenever the original notation cannot be kept.
QString plainHex(TColor colour) {
    return u'#' + hexPair(RedOf(colour)) + hexPair(GreenOf(colour)) + hexPair(BlueOf(colour));
}

// The digit count n after "#" picks the form. Example: "#F80" with r=255, g=136, b=0: each channel
// is a multiple of 17, so the result is "#f80", then upper-cased to "#F80". With r=250 the short
// form fails, so the long form is written and a fourth digit is doubled into an alpha pair.
QString formatHex(QStringView original, TColor colour) {
    const QStringView digits = original.mid(1);
    const qsizetype n = digits.size();
    const int r = RedOf(colour), g = GreenOf(colour), b = BlueOf(colour);
    // A short form is kept only when the original was short and every channel is a doubled digit
    // (a multiple of 17, i.e. 0x11).
    const bool shortForm = (n == 3 || n == 4) && r % 17 == 0 && g % 17 == 0 && b % 17 == 0;
    QString out = QStringLiteral("#");
    if (shortForm) {
        for (int channel : {r, g, b})
            out += QString::number(channel / 17, 16);
        if (n == 4)
            out += digits[3];
    } else {
        out += hexPair(r) + hexPair(g) + hexPair(b);
        if (n == 4)
            out += QString(2, digits[3]);
        else if (n == 8)
            out += digits.mid(6, 2);
    }
    // Letter case follows the original: any upper-case A–F makes the whole result upper case;
    // digit-only originals like "#123" give lower case.
    const bool upper =
        std::any_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'A' && c <= u'F'; });
    return upper ? out.toUpper() : out.toLower();
}

// The keyword of each colour that has one: the alphabetically first of synonyms ("aqua"
// before "cyan", "gray" before "grey").
QString keywordFor(TColor colour) {
    // Built once, on first use. The names are sorted, so the first name inserted for a colour is
    // the alphabetically first synonym. "rebeccapurple" is appended before sorting. Names that
    // ParseCssColor rejects are left out.
    static const QMap<TColor, QString> names = [] {
        QMap<TColor, QString> map;
        QStringList all = QColor::colorNames();
        all << QStringLiteral("rebeccapurple");
        std::sort(all.begin(), all.end());
        for (const QString& name : all) {
            TColor c = clNone;
            if (ParseCssColor(name, &c) && !map.contains(c))
                map.insert(c, name.toLower());
        }
        return map;
    }();
    // Empty for a colour with no keyword.
    return names.value(colour);
}

// An original keyword that already names this colour is returned unchanged, spelling and case
// included. Otherwise the new keyword is all upper case only if the original was, and a colour
// with no keyword gives plainHex.
QString formatKeyword(QStringView original, TColor colour) {
    TColor was = clNone;
    if (ParseCssColor(original, &was) && was == colour)
        return original.toString();
    const QString name = keywordFor(colour);
    if (name.isEmpty())
        return plainHex(colour);
    const bool upper = original.toString().toUpper() == original;
    return upper ? name.toUpper() : name;
}

// A number with at most `decimals` decimals and no trailing zeros.
QString number(double value, int decimals) {
    // Fixed decimals, then trailing zeros and a bare point are dropped: 12.50 at 2 gives "12.5",
    // 3.00 gives "3". "-0" from rounding a tiny negative becomes "0".
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

struct Token {
    qsizetype start = 0;
    qsizetype length = 0;
};

// The first three argument tokens of a colour function's inside.
QVector<Token> channelTokens(QStringView inside) {
    // Space, comma and slash all separate tokens, so "255, 0 ,10 / 50%" yields "255", "0", "10".
    // Scanning stops after three, so an alpha is never touched.
    QVector<Token> tokens;
    for (qsizetype at = 0; at < inside.size() && tokens.size() < 3;) {
        const QChar c = inside[at];
        if (c.isSpace() || c == u',' || c == u'/') {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < inside.size() && !inside[end].isSpace() && inside[end] != u',' &&
               inside[end] != u'/')
            ++end;
        tokens.append({at, end - at});
        at = end;
    }
    return tokens;
}

// Hue in degrees, saturation and lightness in percent.
void colourToHsl(TColor colour, double* h, double* s, double* l) {
    // RGB to HSL: lightness is the midpoint of the largest and smallest channel, and saturation is
    // the chroma over 1-|2l-1|. Pure red gives h=0, s=100, l=50; a grey has d=0, so both h and s
    // are 0.
    const double r = RedOf(colour) / 255.0, g = GreenOf(colour) / 255.0, b = BlueOf(colour) / 255.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    const double d = hi - lo;
    *l = (hi + lo) / 2;
    *s = d == 0 ? 0 : d / (1 - std::fabs(2 * *l - 1));
    // Hue depends on which channel is largest; the +6 inside fmod keeps the red sector in [0,360)
    // when g is below b.
    if (d == 0)
        *h = 0;
    else if (hi == r)
        *h = 60 * std::fmod((g - b) / d + 6, 6);
    else if (hi == g)
        *h = 60 * ((b - r) / d + 2);
    else
        *h = 60 * ((r - g) / d + 4);
    *s *= 100;
    *l *= 100;
}

// A channel in the unit of the token it replaces. `full` is the channel at 100%.
QString channelText(QStringView token, double value, double full, bool hue, int decimals) {
    // The new value keeps the token's unit. With a percent, green 128 of 255 at 0 decimals gives
    // "50%". Hue units convert from degrees and get two more decimals, because rad and turn values
    // are small; the suffix keeps the original's letter case. Otherwise a plain number is written.
    if (token.endsWith(u'%'))
        return number(value / full * 100, decimals) + u'%';
    if (hue) {
        static const struct {
            const char16_t* unit;
            double perDegree;
        } kUnits[] = {{u"deg", 1},
                      {u"grad", 400.0 / 360},
                      {u"rad", 3.14159265358979323846 / 180},
                      {u"turn", 1.0 / 360}};
        for (const auto& unit : kUnits) {
            if (token.endsWith(QStringView(unit.unit), Qt::CaseInsensitive)) {
                const QStringView suffix = token.right(qsizetype(QStringView(unit.unit).size()));
                return number(value * unit.perDegree, decimals + 2) + suffix.toString();
            }
        }
    }
    return number(value, decimals);
}

QString formatFunction(QStringView original, bool hsl, TColor colour) {
    const qsizetype open = original.indexOf(u'(');
    const qsizetype close = original.lastIndexOf(u')');
    const QStringView inside = original.mid(open + 1, close - open - 1);
    const QVector<Token> tokens = channelTokens(inside);
    // Without "(" and ")" in order, or with fewer than three channel tokens, the value falls back
    // to plainHex.
    if (open < 0 || close < open || tokens.size() < 3)
        return plainHex(colour);
    double values[3];
    double full[3] = {255, 255, 255};
    if (hsl) {
        colourToHsl(colour, &values[0], &values[1], &values[2]);
        full[1] = full[2] = 100;
    } else {
        values[0] = RedOf(colour), values[1] = GreenOf(colour), values[2] = BlueOf(colour);
    }
    // The fewest decimals that still read back as the colour.
    QString out;
    // Tries 0 to 4 decimals, rebuilding the text each time. Text between tokens, and everything
    // after the third (alpha, spacing, ")"), is copied verbatim. The loop stops at the first text
    // that parses back to the colour; if none does, the 4-decimal text is returned.
    for (int decimals = 0; decimals <= 4; ++decimals) {
        out = original.left(open + 1).toString();
        qsizetype copied = 0;
        for (int i = 0; i < 3; ++i) {
            const QStringView token = inside.mid(tokens[i].start, tokens[i].length);
            out += inside.mid(copied, tokens[i].start - copied);
            out += channelText(token, values[i], full[i], hsl && i == 0, decimals);
            copied = tokens[i].start + tokens[i].length;
        }
        out += original.mid(open + 1 + copied);
        TColor back = clNone;
        if (ParseCssColor(out, &back) && back == colour)
            break;
    }
    return out;
}

} // namespace

// Dispatches on the trimmed text: "#", then "rgb"/"rgba", then "hsl"/"hsla". Anything else that
// parses without "(" is treated as a keyword, and all other text gives plainHex. Surrounding white
// space is dropped from the result.
QString formatColourLike(QStringView original, TColor colour) {
    const QStringView text = original.trimmed();
    if (text.startsWith(u'#'))
        return formatHex(text, colour);
    if (text.startsWith(u"rgb", Qt::CaseInsensitive))
        return formatFunction(text, false, colour);
    if (text.startsWith(u"hsl", Qt::CaseInsensitive))
        return formatFunction(text, true, colour);
    TColor was = clNone;
    if (!text.contains(u'(') && ParseCssColor(text, &was))
        return formatKeyword(text, colour);
    return plainHex(colour);
}
