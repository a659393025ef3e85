/*
 * Measures text-against-background contrast with the WCAG relative-luminance and contrast-ratio
 * formulas, and finds the places in CSS or HTML that set both colours. AuditSheetContrast walks a
 * parsed CssSheet's rules, and AuditInlineStyleContrast scans raw HTML tags for style attributes.
 * AuditContrast joins both in start order when the text is a page. In each case ColourDeclarations
 * gathers the last text and background settings of one block. makePair turns a block that set two
 * opaque colours into a ContrastPair holding its ratio, a suggested text colour when it fails, and
 * byte offsets; numberLines then adds line numbers.
 */
#include "ContrastAudit.h"

#include "CssText.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/formats/CssColorValue.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using namespace CssText;

// The sRGB transfer curve undone, one entry per channel byte: the audit measures
// thousands of candidate colours, so the powers are taken once.
const std::array<double, 256>& linearChannels() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            // Piecewise sRGB decode: bytes up to 10 (10 / 255 ≈ 0.039) scale linearly, and above
            // that the 2.4 power applies, so 255 gives 1 and 128 gives about 0.216.
            values[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table;
}

// The alpha a colour text gives, 1 when it has none. Reading the colour itself is
// ParseCssColor's job; it drops alpha, which matters here: see-through text or
// backgrounds show whatever lies beneath, so their contrast is not known.
double alphaOf(QStringView value) {
    const QStringView v = value.trimmed();
    if (v.startsWith(u'#')) {
        const QStringView digits = v.sliced(1);
        // Four- and eight-digit hex forms carry alpha in their last one or two digits: #fff8 gives
        // 8 / 15 ≈ 0.53 and #ffffff80 gives 128 / 255 ≈ 0.50. Other lengths have no alpha.
        if (digits.size() == 4 || digits.size() == 8) {
            const QStringView a = digits.sliced(digits.size() == 4 ? 3 : 6);
            return a.toInt(nullptr, 16) / (a.size() == 1 ? 15.0 : 255.0);
        }
        return 1;
    }
    const qsizetype open = v.indexOf(u'(');
    const qsizetype close = v.lastIndexOf(u')');
    // Functional forms take their alpha after the last slash, or else from a fourth
    // comma-separated part, so rgba(0, 0, 0, 50%) gives 0.5. A missing bracket or only three parts
    // means no alpha.
    if (open < 0 || close < open)
        return 1;
    const QStringView inside = v.sliced(open + 1, close - open - 1);
    const qsizetype slash = inside.lastIndexOf(u'/');
    QStringView alpha;
    if (slash >= 0) {
        alpha = inside.sliced(slash + 1);
    } else {
        const QList<QStringView> parts = inside.split(u',');
        if (parts.size() != 4)
            return 1;
        alpha = parts.last();
    }
    alpha = alpha.trimmed();
    const bool percent = alpha.endsWith(u'%');
    bool ok = false;
    const double number = (percent ? alpha.chopped(1) : alpha).toDouble(&ok);
    if (!ok)
        return 1; // "none" and the like: ParseCssColor has judged the rest
    return percent ? number / 100 : number;
}

bool readOpaqueColour(QStringView value, TColor* colour) {
    // Both must hold, so a colour ParseCssColor accepts but with alpha 0.99 counts as unknown.
    return ParseCssColor(value, colour) && alphaOf(value) >= 1;
}

// The words of a shorthand's last layer (the one a background colour belongs to),
// brackets kept whole.
QStringList lastLayerWords(QStringView value) {
    // A comma outside brackets starts a new layer and drops the words gathered so far, and spaces
    // outside brackets split words. For "url(a.png), red url(b, c.png)" the result is "red" and
    // "url(b, c.png)".
    QStringList words;
    QString word;
    int depth = 0;
    for (const QChar c : value) {
        if (c == u'(')
            ++depth;
        else if (c == u')')
            depth = std::max(0, depth - 1);
        if (depth == 0 && c == u',') {
            words.clear();
            word.clear();
        } else if (depth == 0 && c.isSpace()) {
            if (!word.isEmpty())
                words << word;
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

// A "background" shorthand without a colour resets it to transparent: unknown.
bool readShorthandColour(QStringView value, TColor* colour) {
    const QStringList words = lastLayerWords(value);
    // Stops at the first word that reads as an opaque colour; with none the result is false,
    // leaving the background unknown.
    return std::any_of(words.begin(), words.end(),
                       [colour](const QString& word) { return readOpaqueColour(word, colour); });
}

// What a list of declarations sets, the last of each kind winning.
struct ColourDeclarations {
    bool hasText = false;
    bool hasBackground = false;
    TColor text = clNone;
    TColor background = clNone;
    QString textValue;
    QString backgroundValue;
    qsizetype textStart = 0;
    qsizetype textEnd = 0;

    // Offsets are byte positions in `source`. A later declaration of the same kind overwrites an
    // earlier one even when it fails to read: "color: red; color: rgba(0,0,0,.5)" leaves hasText
    // false.
    void take(QByteArrayView source, qsizetype nameStart, qsizetype nameEnd, qsizetype valueStart,
              qsizetype valueEnd) {
        const QByteArrayView property = source.sliced(nameStart, nameEnd - nameStart);
        const bool isText = property.compare("color", Qt::CaseInsensitive) == 0;
        const bool isBackground = property.compare("background-color", Qt::CaseInsensitive) == 0;
        const bool isShorthand = property.compare("background", Qt::CaseInsensitive) == 0;
        if (!isText && !isBackground && !isShorthand)
            return; // most declarations: nothing to decode
        const QString value = QString::fromUtf8(source.sliced(valueStart, valueEnd - valueStart));
        if (isText) {
            hasText = readOpaqueColour(value, &text);
            textValue = value;
            // Only the text value's byte span is kept; makePair copies it into textValueStart and
            // textValueEnd.
            textStart = valueStart;
            textEnd = valueEnd;
        } else if (isBackground) {
            hasBackground = readOpaqueColour(value, &background);
            backgroundValue = value;
        } else {
            hasBackground = readShorthandColour(value, &background);
            backgroundValue = value;
        }
    }
};

ContrastPair makePair(const QString& selector, qsizetype start, const ColourDeclarations& found) {
    ContrastPair pair;
    pair.selector = selector;
    pair.textValue = found.textValue;
    pair.backgroundValue = found.backgroundValue;
    pair.text = found.text;
    pair.background = found.background;
    // The suggestion is filled only when the pair fails the normal-text AA check.
    pair.ratio = ContrastRatio(found.text, found.background);
    if (!pair.passesAaNormal())
        pair.suggestion = SuggestPassingTextColour(found.text, found.background);
    pair.start = start;
    pair.textValueStart = found.textStart;
    pair.textValueEnd = found.textEnd;
    return pair;
}

// Gives each pair the line of its start; pairs come in document order.
void numberLines(QByteArrayView text, std::vector<ContrastPair>& pairs) {
    // One forward pass serves every pair, which relies on starts never decreasing; a start past
    // the end is clamped to the text size.
    qsizetype at = 0;
    int line = 1;
    for (ContrastPair& pair : pairs) {
        const qsizetype end = std::min(pair.start, text.size());
        for (; at < end; ++at)
            line += text[at] == '\n';
        pair.line = line;
    }
}

qsizetype findNoCase(QByteArrayView text, qsizetype from, QByteArrayView word) {
    // Case-insensitive search from `from`, giving -1 when the word does not occur.
    for (qsizetype i = from; i + word.size() <= text.size(); ++i)
        if (startsWithNoCase(text.sliced(i), word))
            return i;
    return -1;
}

// The declarations of an inline style, [start, end) of `html`.
ColourDeclarations readInlineStyle(QByteArrayView html, qsizetype start, qsizetype end) {
    ColourDeclarations found;
    qsizetype at = start;
    // Each piece ends at a semicolon outside brackets, so "background: url(a;b) red" stays one
    // declaration. A piece counts only when its colon is not its first character.
    while (at < end) {
        qsizetype stop = at;
        int depth = 0;
        while (stop < end && (html[stop] != ';' || depth > 0)) {
            depth += html[stop] == '(' ? 1 : html[stop] == ')' ? -1 : 0;
            ++stop;
        }
        // first(stop) keeps the colon search inside this piece.
        const qsizetype colon = html.first(stop).indexOf(':', at);
        if (colon > at) {
            qsizetype nameStart = at, nameEnd = colon, valueStart = colon + 1, valueEnd = stop;
            while (nameStart < nameEnd && isSpace(html[nameStart]))
                ++nameStart;
            while (nameEnd > nameStart && isSpace(html[nameEnd - 1]))
                --nameEnd;
            while (valueStart < valueEnd && isSpace(html[valueStart]))
                ++valueStart;
            while (valueEnd > valueStart && isSpace(html[valueEnd - 1]))
                --valueEnd;
            found.take(html, nameStart, nameEnd, valueStart, valueEnd);
        }
        // Steps past the semicolon; after the last piece `at` passes `end` and the loop stops.
        at = stop + 1;
    }
    return found;
}

// The element of the tag at `tag` (its "<"), if its style attribute sets a pair.
void auditTag(QByteArrayView html, qsizetype tag, qsizetype end, std::vector<ContrastPair>& pairs) {
    qsizetype nameEnd = tag + 1;
    while (nameEnd < end && isNameChar(html[nameEnd]))
        ++nameEnd;
    // Scans the tag after its name for "style", jumping over quoted values so that a "style"
    // inside another attribute's value is not taken; an unclosed quote ends the scan.
    for (qsizetype i = nameEnd; i < end; ++i) {
        const char c = html[i];
        if (c == '"' || c == '\'') { // another attribute's value
            const qsizetype close = html.first(end).indexOf(c, i + 1);
            i = close < 0 ? end : close;
            continue;
        }
        // Requiring whitespace before "style" keeps names such as data-style from matching.
        if (!isSpace(html[i - 1]) || !startsWithNoCase(html.sliced(i, end - i), "style"))
            continue;
        qsizetype valueStart = 0;
        qsizetype valueEnd = 0;
        if (!attributeValueAfter(html, i + 5, end, &valueStart, &valueEnd))
            continue;
        const ColourDeclarations found = readInlineStyle(html, valueStart, valueEnd);
        if (found.hasText && found.hasBackground) {
            const QString name = QString::fromUtf8(html.sliced(tag + 1, nameEnd - tag - 1));
            pairs.push_back(makePair(QStringLiteral("<%1 style>").arg(name.toLower()), tag, found));
        }
        // The first style attribute that has a value ends the scan, so a tag yields at most one
        // pair.
        return;
    }
}

} // namespace

double RelativeLuminance(TColor colour) {
    const auto& linear = linearChannels();
    return 0.2126 * linear[RedOf(colour)] + 0.7152 * linear[GreenOf(colour)] +
           0.0722 * linear[BlueOf(colour)];
}

double ContrastRatio(TColor a, TColor b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // Lighter luminance over darker, each plus 0.05: black on white is 1.05 / 0.05 = 21, and any
    // colour on itself gives 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString FormatContrastRatio(double ratio) {
    // A ratio just below a threshold that would round up to it is shown one hundredth below the
    // threshold instead, so the displayed figure never reaches a level the ratio misses.
    double shown = std::round(ratio * 100) / 100;
    for (double threshold : {kContrastAaLarge, kContrastAaNormal, kContrastAaaNormal})
        if (ratio < threshold && shown >= threshold)
            shown = threshold - 0.01;
    return QStringLiteral("%1:1").arg(shown, 0, 'f', 2);
}

TColor SuggestPassingTextColour(TColor text, TColor background, double least) {
    // A passing text colour comes back unchanged. Otherwise HSL luminance l - 1, l + 1, l - 2, l +
    // 2, and so on within 0..255 is tried, darker first at each distance, and the first candidate
    // that meets `least` is returned.
    if (ContrastRatio(text, background) >= least)
        return text;
    // Each channel grows with HSL luminance, so walking the luminance one step at a time
    // each way finds the nearest passing colour on each side.
    const int luminance = ColorToHsl(text).l;
    for (int step = 1; step <= 255; ++step) {
        for (int direction : {-1, 1}) {
            const int l = luminance + direction * step;
            if (l < 0 || l > 255)
                continue;
            const TColor candidate = WithLuminance(text, l);
            if (ContrastRatio(candidate, background) >= least)
                return candidate;
        }
    }
    // Black or white always reaches 4.58:1; only a stricter least ratio gets here.
    return ContrastRatio(clBlack, background) >= ContrastRatio(clWhite, background) ? clBlack
                                                                                    : clWhite;
}

std::vector<ContrastPair> AuditSheetContrast(QByteArrayView text, const CssSheet& sheet) {
    std::vector<ContrastPair> pairs;
    for (const CssRule& rule : sheet.rules) {
        // Rules with an at-name are skipped; only plain rules are audited here.
        if (!rule.atName.isEmpty())
            continue;
        ColourDeclarations found;
        for (int index : rule.declarations) {
            const CssDeclaration& d = sheet.declarations[index];
            found.take(text, d.nameStart, d.nameEnd, d.valueStart, d.valueEnd);
        }
        if (found.hasText && found.hasBackground) {
            // The selector is the rule's prelude, cut at 400 bytes and simplified by
            // CssSimplifiedText.
            const QString selector =
                CssSimplifiedText(text, rule.start, std::min(rule.preludeEnd, rule.start + 400));
            pairs.push_back(makePair(selector, rule.start, found));
        }
    }
    numberLines(text, pairs);
    return pairs;
}

std::vector<ContrastPair> AuditInlineStyleContrast(QByteArrayView html) {
    std::vector<ContrastPair> pairs;
    for (qsizetype at = 0; at < html.size();) {
        const qsizetype tag = html.indexOf('<', at);
        if (tag < 0)
            break;
        // Comments are jumped over whole, and an unclosed comment ends the scan.
        if (startsWithNoCase(html.sliced(tag), "<!--")) {
            const qsizetype close = html.indexOf("-->", tag + 4);
            at = close < 0 ? html.size() : close + 3;
            continue;
        }
        const qsizetype close = html.indexOf('>', tag);
        const qsizetype end = close < 0 ? html.size() : close;
        // Only a "<" directly followed by a name character opens a tag to audit.
        if (tag + 1 < end && isNameChar(html[tag + 1]))
            auditTag(html, tag, end, pairs);
        at = end + 1;
        // A script's or style block's text holds no elements.
        for (const char* raw : {"script", "style"}) {
            const QByteArrayView name(raw);
            const qsizetype after = tag + 1 + name.size();
            // The name must end right there, so "<scripts>" does not count. Scanning resumes at
            // the matching closing tag, or stops if there is none.
            if (startsWithNoCase(html.sliced(tag + 1), name) &&
                (after >= html.size() || !isNameChar(html[after]))) {
                const qsizetype closing = findNoCase(html, at, QByteArray("</") + raw);
                at = closing < 0 ? html.size() : closing;
            }
        }
    }
    numberLines(html, pairs);
    return pairs;
}

std::vector<ContrastPair> AuditContrast(QByteArrayView text, bool page, const CssSheet& sheet) {
    std::vector<ContrastPair> pairs = AuditSheetContrast(text, sheet);
    // Non-page text is audited as a stylesheet only.
    if (!page)
        return pairs;
    std::vector<ContrastPair> inlined = AuditInlineStyleContrast(text);
    pairs.insert(pairs.end(), std::make_move_iterator(inlined.begin()),
                 std::make_move_iterator(inlined.end()));
    // Each audit has already numbered its own pairs. The stable sort by start interleaves them,
    // and at equal starts sheet pairs stay ahead of inline ones.
    std::stable_sort(pairs.begin(), pairs.end(), [](const ContrastPair& a, const ContrastPair& b) {
        return a.start < b.start;
    });
    return pairs;
}
