// Finding colour values: one pass over the text that knows where a declaration value
// can stand, and a token scan inside each value.
#include "CssColourValues.h"

#include "colourtool/formats/CssColorValue.h"

#include <QColor>
#include <QHash>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Characters of either kind of text, read as UTF-16 units; bytes past ASCII count as
// letters of names, as any character past ASCII does.
char16_t unitAt(QStringView text, qsizetype i) {
    // A QStringView yields its UTF-16 unit as it is.
    return text[i].unicode();
}
char16_t unitAt(QByteArrayView text, qsizetype i) {
    // The unsigned cast turns bytes past ASCII into 0x80–0xFF, which isNameUnit counts as name
    // characters.
    return static_cast<unsigned char>(text[i]);
}

bool isNameUnit(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'-' || c == u'_' || c >= 0x80;
}
bool isHexUnit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
bool isSpaceUnit(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}
char16_t lowerUnit(char16_t c) {
    // Only ASCII letters are lowered; every other unit is returned as it is.
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

// The colour keywords by their lower-case names, as ParseCssColor reads them.
const std::vector<std::pair<std::string, TColor>>& keywordTable() {
    // The table is built once, on the first call, as a function-local static.
    static const std::vector<std::pair<std::string, TColor>> table = [] {
        std::vector<std::pair<std::string, TColor>> names;
        // Qt's colour names plus "rebeccapurple" are the candidates; a name is kept only where
        // ParseCssColor accepts it, and with the colour it gives.
        QStringList all = QColor::colorNames();
        all << QStringLiteral("rebeccapurple");
        for (const QString& name : all) {
            TColor colour = clNone;
            if (ParseCssColor(name, &colour))
                names.emplace_back(name.toLower().toStdString(), colour);
        }
        // Sorting by name lets keywordColour use lower_bound; unique then drops entries equal in
        // both name and colour.
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        return names;
    }();
    return table;
}

template <typename View>
bool keywordColour(View text, qsizetype start, qsizetype end, TColor* colour) {
    constexpr qsizetype kLongest = 20; // "lightgoldenrodyellow"
    // A word shorter than 3 or longer than kLongest units is no keyword, and the limit also keeps
    // the copy inside `lower`. Example: "red" has length 3 and passes this test.
    if (end - start < 3 || end - start > kLongest)
        return false;
    char lower[kLongest];
    for (qsizetype i = start; i < end; ++i) {
        const char16_t c = lowerUnit(unitAt(text, i));
        // Any unit that is not an ASCII letter, such as a digit, "-" or a byte past ASCII, rules
        // the word out, so "grey1" is not a keyword.
        if (c < u'a' || c > u'z')
            return false;
        lower[i - start] = char(c);
    }
    const std::string_view word(lower, size_t(end - start));
    const auto& table = keywordTable();
    const auto found = std::lower_bound(
        table.begin(), table.end(), word,
        [](const auto& entry, std::string_view w) { return std::string_view(entry.first) < w; });
    // lower_bound finds the first name not less than the word; only an exact match gives a colour.
    if (found == table.end() || found->first != word)
        return false;
    *colour = found->second;
    return true;
}

QString toQString(QStringView text) {
    return text.toString();
}
QString toQString(QByteArrayView text) {
    // Bytes are read one to one as Latin-1 characters.
    return QString::fromLatin1(text);
}

// Where the scan stands when it reports a value: the rule around it and its property.
struct Place {
    qsizetype ruleStart = -1, ruleEnd = -1; // the innermost prelude; -1 for none
    qsizetype propertyStart = 0, propertyEnd = 0;
};

using Sink = std::function<void(const CssColourMatch&, const Place&)>;

template <typename View> class ColourScanner {
public:
    // The sink is held by reference and must outlive the scanner.
    ColourScanner(View text, const Sink& sink) : m_text(text), m_sink(sink) {}

    void scan(CssTextKind kind) { scanRange(0, m_text.size(), kind, -1, -1); }

private:
    // Past the current range's end `at` yields 0, so lookahead such as at(m_at + 1) is harmless at
    // the end.
    char16_t at(qsizetype i) const { return i < m_end ? unitAt(m_text, i) : u'\0'; }
    // A case-insensitive prefix test against `ascii`, which must be written in lower case; it
    // fails when the range ends first.
    bool startsWith(qsizetype i, const char* ascii) const {
        for (; *ascii; ++ascii, ++i) {
            if (i >= m_end || lowerUnit(unitAt(m_text, i)) != char16_t(*ascii))
                return false;
        }
        return true;
    }

    void scanRange(qsizetype from, qsizetype to, CssTextKind kind, qsizetype ownerStart,
                   qsizetype ownerEnd);
    void scanRules(bool declarationsAtTop);
    void scanValues(qsizetype to, std::vector<CssColourMatch>& found, bool stopAtEnds);
    void scanPage();
    void scanTag();
    bool skipCommentOrString();
    void skipString();
    void skipUrl();
    qsizetype nameEnd(qsizetype i) const {
        // A backslash takes the unit after it too, so escapes stay inside a name; that step can
        // pass m_end, hence the clamp.
        while (i < m_end && (isNameUnit(unitAt(m_text, i)) || unitAt(m_text, i) == u'\\'))
            i += unitAt(m_text, i) == u'\\' ? 2 : 1;
        return std::min(i, m_end);
    }
    bool valueToken(std::vector<CssColourMatch>& found);
    bool functionColour(qsizetype nameStart, qsizetype open, std::vector<CssColourMatch>& found);
    // Matches are reported with the scanner's current place, so m_place must be set before this is
    // called.
    void report(const std::vector<CssColourMatch>& found) {
        for (const CssColourMatch& match : found)
            m_sink(match, m_place);
    }

    View m_text;
    const Sink& m_sink;
    // m_at is the read position; m_end bounds every read, and nested scans narrow it and restore
    // it afterwards.
    qsizetype m_at = 0;
    qsizetype m_end = 0;
    Place m_place;
};

template <typename View>
void ColourScanner<View>::scanRange(qsizetype from, qsizetype to, CssTextKind kind,
                                    qsizetype ownerStart, qsizetype ownerEnd) {
    // scanTag calls scanRange for a style attribute or element inside a page, so the outer range's
    // end is saved and restored here; m_at is not restored, and callers set it themselves.
    const qsizetype savedEnd = m_end;
    m_at = from;
    m_end = to;
    // The owner range names the rule around the range (a tag's name for an inline style), and -1
    // means none.
    m_place = Place{ownerStart, ownerEnd, 0, 0};
    if (kind == CssTextKind::Page) {
        scanPage();
    } else if (kind == CssTextKind::Values) {
        std::vector<CssColourMatch> found;
        scanValues(to, found, false);
        report(found);
    } else {
        scanRules(kind == CssTextKind::Declarations);
    }
    m_end = savedEnd;
}

template <typename View> bool ColourScanner<View>::skipCommentOrString() {
    const char16_t c = at(m_at);
    // An unclosed comment runs to the range's end.
    if (c == u'/' && at(m_at + 1) == u'*') {
        m_at += 2;
        while (m_at < m_end && !(at(m_at) == u'*' && at(m_at + 1) == u'/'))
            ++m_at;
        m_at = std::min(m_at + 2, m_end);
        return true;
    }
    if (c == u'"' || c == u'\'') {
        skipString();
        return true;
    }
    return false;
}

// To the closing quote; an unescaped line break ends a string too.
template <typename View> void ColourScanner<View>::skipString() {
    // The opening quote is read and stepped over first.
    const char16_t quote = at(m_at++);
    while (m_at < m_end) {
        const char16_t c = at(m_at++);
        if (c == quote || c == u'\n' || c == u'\r' || c == u'\f')
            break;
        if (c == u'\\')
            ++m_at;
    }
    m_at = std::min(m_at, m_end);
}

template <typename View> void ColourScanner<View>::skipUrl() {
    while (m_at < m_end && at(m_at) != u')') {
        if (at(m_at) == u'"' || at(m_at) == u'\'')
            skipString();
        else
            m_at += at(m_at) == u'\\' ? 2 : 1;
    }
    // The ")" itself is stepped over.
    m_at = std::min(m_at + 1, m_end);
}

// Statements of a style sheet or of a block: at-rules, rules with their preludes and
// declarations. A "name:" that runs into "{" was a nested rule's selector after all, so a
// value's colours are reported only once its end is seen.
template <typename View> void ColourScanner<View>::scanRules(bool declarationsAtTop) {
    // A stack of the preludes of open blocks; its top is the rule a declaration belongs to.
    std::vector<std::pair<qsizetype, qsizetype>> preludes;
    const Place outer = m_place;
    std::vector<CssColourMatch> found;
    while (m_at < m_end) {
        const char16_t c = at(m_at);
        if (isSpaceUnit(c) || c == u';') {
            ++m_at;
            continue;
        }
        if (skipCommentOrString())
            continue;
        // The markers "<!--" and "-->" may stand between rules and are stepped over.
        if (startsWith(m_at, "<!--") || startsWith(m_at, "-->")) {
            m_at += c == u'<' ? 4 : 3;
            continue;
        }
        // "}" closes the innermost block; a stray one with no open block is ignored.
        if (c == u'}') {
            ++m_at;
            if (!preludes.empty())
                preludes.pop_back();
            continue;
        }
        const qsizetype start = m_at;
        // A colon marks a declaration only inside a block, or at the top of a style attribute.
        const bool inDeclarations = !preludes.empty() || declarationsAtTop;
        qsizetype colon = -1;
        while (m_at < m_end) {
            const char16_t d = at(m_at);
            if (d == u'{' || d == u';' || d == u'}')
                break;
            // A statement starting with "@" never becomes a declaration, so an at-rule's prelude
            // runs on to its "{" or ";".
            if (d == u':' && colon < 0 && inDeclarations && c != u'@') {
                colon = m_at;
                break;
            }
            if (!skipCommentOrString())
                m_at += d == u'\\' ? 2 : 1;
        }
        m_at = std::min(m_at, m_end);
        // found is cleared per statement, so only this statement's value can be reported.
        found.clear();
        if (colon >= 0) {
            ++m_at;
            scanValues(m_end, found, true);
        }
        // A value that ran into "{" was a selector. Example: for "a:hover { color: red }" the
        // colon makes "hover " a value, the scan stops at "{", "a:hover" becomes a prelude and the
        // matches are dropped.
        if (at(m_at) == u'{') {
            qsizetype end = m_at;
            // Whitespace before "{" is trimmed from the prelude's end.
            while (end > start && isSpaceUnit(at(end - 1)))
                --end;
            preludes.emplace_back(start, end);
            ++m_at;
        } else if (colon >= 0) {
            // The declaration's rule is the innermost open prelude, or the range's owner when no
            // block is open.
            m_place.ruleStart = preludes.empty() ? outer.ruleStart : preludes.back().first;
            m_place.ruleEnd = preludes.empty() ? outer.ruleEnd : preludes.back().second;
            m_place.propertyStart = start;
            // The property runs from the statement's start to the colon and can hold trailing
            // spaces, which `simplified` removes later.
            m_place.propertyEnd = colon;
            report(found);
        }
    }
}

// Tokens up to the end of a value (";", "}" or "{" when `stopAtEnds`), or up to `to`.
template <typename View>
void ColourScanner<View>::scanValues(qsizetype to, std::vector<CssColourMatch>& found,
                                     bool stopAtEnds) {
    while (m_at < to) {
        const char16_t c = at(m_at);
        if (stopAtEnds && (c == u';' || c == u'}' || c == u'{'))
            return;
        if (skipCommentOrString())
            continue;
        // A unit that starts no token is stepped over, a backslash together with the unit it
        // escapes.
        if (!valueToken(found))
            m_at += c == u'\\' ? 2 : 1;
    }
    m_at = std::min(m_at, to);
}

template <typename View> bool ColourScanner<View>::valueToken(std::vector<CssColourMatch>& found) {
    const char16_t c = at(m_at);
    const qsizetype start = m_at;
    if (c == u'#') {
        // The whole name run after "#" is taken, so "#header" is consumed at once and rejected for
        // "h".
        const qsizetype end = nameEnd(m_at + 1);
        // With nothing after "#", end equals m_at + 1 and the scan still moves on.
        m_at = std::max(end, m_at + 1);
        TColor colour = clNone;
        const qsizetype digits = end - start - 1;
        // Only 3, 4, 6 or 8 hex digits are tried; "#abcd12" has 6 and is parsed, "#abcde" has 5
        // and is not.
        bool hex = digits == 3 || digits == 4 || digits == 6 || digits == 8;
        for (qsizetype i = start + 1; hex && i < end; ++i)
            hex = isHexUnit(at(i));
        if (hex && ParseCssColor(toQString(m_text.sliced(start, end - start)), &colour))
            found.push_back({start, end - start, colour, ColourNotation::Hex});
        return true;
    }
    if ((c >= u'0' && c <= u'9') || c == u'.') {
        // A number with its unit ("10px", "1.5em", "2e3"): nothing in it is a colour.
        while (m_at < m_end && (isNameUnit(at(m_at)) || at(m_at) == u'.'))
            ++m_at;
        // A lone "." still moves the scan forward one unit.
        m_at = std::max(m_at, start + 1);
        return true;
    }
    // Returning false lets scanValues step over punctuation itself.
    if (!isNameUnit(c) && c != u'\\')
        return false;
    const qsizetype end = nameEnd(m_at);
    m_at = end;
    if (at(end) == u'(') {
        // A url( is skipped up to its ")", so nothing inside an address is read as a colour.
        if (end - start == 3 && startsWith(start, "url")) {
            m_at = end + 1;
            skipUrl();
            return true;
        }
        return functionColour(start, end, found);
    }
    TColor colour = clNone;
    // A word just after "." is not taken as a colour keyword.
    if (start == 0 || at(start - 1) != u'.') {
        if (keywordColour(m_text, start, end, &colour))
            found.push_back({start, end - start, colour, ColourNotation::Named});
    }
    return true;
}

// rgb(), rgba(), hsl() and hsla() up to their ")"; any other function is scanned into, so
// the colours of a gradient or a var() fallback count.
template <typename View>
bool ColourScanner<View>::functionColour(qsizetype nameStart, qsizetype open,
                                         std::vector<CssColourMatch>& found) {
    const qsizetype nameLength = open - nameStart;
    // rgb and hsl match only as names of 3 or 4 units.
    const bool rgb = (nameLength == 3 || nameLength == 4) && startsWith(nameStart, "rgb");
    const bool hsl = (nameLength == 3 || nameLength == 4) && startsWith(nameStart, "hsl");
    m_at = open + 1;
    // A 4-unit name must end in "a", so "rgbx(" is not a colour. For any other function m_at is
    // left just inside its "(", so its arguments are scanned: "linear-gradient(red, blue)" yields
    // red and blue.
    if (!(rgb || hsl) || (nameLength == 4 && lowerUnit(at(open - 1)) != u'a'))
        return true;
    qsizetype close = open + 1;
    // The search stops at nesting or at the value's end, so "rgb(var(--x))" stops at "(", is not
    // reported, and the scan continues into var().
    while (close < m_end && at(close) != u')' && at(close) != u'(' && at(close) != u';' &&
           at(close) != u'}' && at(close) != u'{')
        ++close;
    TColor colour = clNone;
    if (at(close) != u')' ||
        !ParseCssColor(toQString(m_text.sliced(nameStart, close + 1 - nameStart)), &colour))
        return true;
    found.push_back({nameStart, close + 1 - nameStart, colour,
                     rgb ? ColourNotation::Rgb : ColourNotation::Hsl});
    // Only a reported colour moves the scan past its ")".
    m_at = close + 1;
    return true;
}

// Markup: comments, scripts and server blocks are passed over; a tag's style attribute
// holds declarations, a style element a style sheet.
template <typename View> void ColourScanner<View>::scanPage() {
    const qsizetype pageEnd = m_end;
    while (m_at < pageEnd) {
        // The page's end is reset on each pass, because nested scans may leave m_end narrowed.
        m_end = pageEnd;
        const qsizetype lt = m_at;
        if (at(lt) != u'<') {
            ++m_at;
            continue;
        }
        // Comments and "<%" or "<?" blocks are skipped to their closer; an unclosed one runs to
        // the page's end.
        const char* close = startsWith(lt, "<!--") ? "-->"
                            : startsWith(lt, "<%") ? "%>"
                            : startsWith(lt, "<?") ? "?>"
                                                   : nullptr;
        if (close) {
            m_at = lt + 2;
            while (m_at < pageEnd && !startsWith(m_at, close))
                ++m_at;
            m_at = std::min(m_at + qsizetype(std::char_traits<char>::length(close)), pageEnd);
            continue;
        }
        const char16_t first = at(lt + 1);
        // A "<" not followed by a letter, as in "</p>" or "a < b", is stepped over.
        if (!((first >= u'a' && first <= u'z') || (first >= u'A' && first <= u'Z'))) {
            ++m_at;
            continue;
        }
        scanTag();
    }
}

template <typename View> void ColourScanner<View>::scanTag() {
    const qsizetype pageEnd = m_end;
    const qsizetype nameStart = m_at + 1;
    const qsizetype nameStop = nameEnd(nameStart);
    // Tag names match case-insensitively, so "<STYLE>" counts.
    const bool style = nameStop - nameStart == 5 && startsWith(nameStart, "style");
    const bool script = nameStop - nameStart == 6 && startsWith(nameStart, "script");
    m_at = nameStop;
    while (m_at < pageEnd && at(m_at) != u'>') {
        // Units between attributes that start no name, such as quotes or "/", are stepped over.
        if (!isNameUnit(at(m_at))) {
            ++m_at;
            continue;
        }
        const qsizetype attribute = m_at;
        const qsizetype attributeEnd = nameEnd(m_at);
        m_at = attributeEnd;
        while (isSpaceUnit(at(m_at)))
            ++m_at;
        // An attribute without "=" has no value; the loop goes on from just after its name.
        if (at(m_at) != u'=')
            continue;
        ++m_at;
        while (isSpaceUnit(at(m_at)))
            ++m_at;
        const char16_t quote = at(m_at);
        const bool quoted = quote == u'"' || quote == u'\'';
        const qsizetype valueStart = quoted ? m_at + 1 : m_at;
        qsizetype valueEnd = valueStart;
        // An unquoted value ends at whitespace or ">"; an unclosed quote runs to the page's end.
        while (valueEnd < pageEnd && (quoted ? at(valueEnd) != quote
                                             : !isSpaceUnit(at(valueEnd)) && at(valueEnd) != u'>'))
            ++valueEnd;
        // Only a style attribute is scanned, as declarations owned by the tag's name.
        if (attributeEnd - attribute == 5 && startsWith(attribute, "style"))
            scanRange(valueStart, valueEnd, CssTextKind::Declarations, nameStart, nameStop);
        // scanRange narrows m_end while it runs, so the page's end is restored before reading on.
        m_end = pageEnd;
        // A quoted value's closing quote is stepped over.
        m_at = std::min(quoted ? valueEnd + 1 : valueEnd, pageEnd);
    }
    // The tag's ">" is stepped over.
    m_at = std::min(m_at + 1, pageEnd);
    if (!style && !script)
        return;
    const char* closing = style ? "</style" : "</script";
    qsizetype contentEnd = m_at;
    // Content runs to the first case-insensitive closing tag; script content is only passed over,
    // never scanned.
    while (contentEnd < pageEnd && !startsWith(contentEnd, closing))
        ++contentEnd;
    if (style)
        scanRange(m_at, contentEnd, CssTextKind::StyleSheet, -1, -1);
    m_end = pageEnd;
    // The scan resumes at the closing tag, which scanPage then reads as an ordinary tag.
    m_at = contentEnd;
}

template <typename View> QVector<CssColourMatch> findAll(View text, CssTextKind kind) {
    QVector<CssColourMatch> matches;
    // Every match is kept, in scan order, with its place ignored.
    const Sink sink = [&matches](const CssColourMatch& match, const Place&) {
        matches.append(match);
    };
    ColourScanner<View>(text, sink).scan(kind);
    return matches;
}

// A rule's prelude or a property on one line, comments left out.
QString simplified(QByteArrayView text, qsizetype start, qsizetype end) {
    QByteArray out;
    bool space = false;
    for (qsizetype i = start; i < end; ++i) {
        if (text[i] == '/' && i + 1 < end && text[i + 1] == '*') {
            const qsizetype close = text.sliced(i + 2, end - i - 2).indexOf("*/");
            i = close < 0 ? end : i + 2 + close + 1;
            space = true;
        } else if (isSpaceUnit(static_cast<unsigned char>(text[i]))) {
            space = true;
        } else {
            // Runs of spaces become one, and no space leads the result.
            if (space && !out.isEmpty())
                out += ' ';
            space = false;
            out += text[i];
        }
    }
    return QString::fromUtf8(out);
}

} // namespace

QVector<CssColourMatch> findColourValues(QStringView text, CssTextKind kind) {
    return findAll(text, kind);
}

QVector<CssColourMatch> findColourValues(QByteArrayView utf8, CssTextKind kind) {
    return findAll(utf8, kind);
}

QVector<CssColourUse> collectColourUses(QByteArrayView utf8, CssTextKind kind) {
    QVector<CssColourUse> uses;
    QHash<TColor, bool> seen;
    const Sink sink = [&](const CssColourMatch& match, const Place& place) {
        // Each colour is reported once, at its first use in scan order.
        if (seen.contains(match.colour))
            return;
        seen.insert(match.colour, true);
        // The name is the prelude followed by the property, such as "a:hover color", or "p color"
        // for a tag's inline style.
        QString name =
            place.ruleStart >= 0 ? simplified(utf8, place.ruleStart, place.ruleEnd) : QString();
        const QString property = simplified(utf8, place.propertyStart, place.propertyEnd);
        if (!property.isEmpty())
            name += name.isEmpty() ? property : u' ' + property;
        uses.append({match.colour, name});
    };
    // Uses are collected from UTF-8 text only.
    ColourScanner<QByteArrayView>(utf8, sink).scan(kind);
    return uses;
}
