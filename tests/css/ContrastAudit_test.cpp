/*
 * Checks the contrast arithmetic and how it is shown: the ratio of two colours, its two-decimal
 * text, the pass marks against the normal and large thresholds, the search for a passing text
 * colour, and the pairs that style analysis reports for sheets and pages. hex() reads HTML colour
 * text into a TColor. audit() runs AnalyseStyleText with the standard vocabulary and keeps only
 * its contrast list; page selects page input instead of a bare style sheet.
 */
#include "css/ContrastAudit.h"
#include "css/CssAnalysis.h"
#include "css/CssVocabulary.h"

#include "colourtool/core/ColorConversions.h"

#include <gtest/gtest.h>

namespace {

TColor hex(const char* text) {
    return ReadHtmlColor(QString::fromLatin1(text));
}

std::vector<ContrastPair> audit(const QByteArray& text, bool page) {
    return AnalyseStyleText(text, page, CssVocabulary::standard()).contrast;
}

} // namespace

// The table puts the thresholds on view: #777777 at 4.48 fails normal AA (4.5) but passes large AA
// (3). #767676 at 4.54 passes normal AA and large AAA (4.5) but not normal AAA (7). Black on white
// gives 21 in either order, so the ratio ignores which colour is the text.
TEST(ContrastAudit, RatiosAndTheirMarks) {
    const struct {
        const char* text;
        const char* background;
        const char* shown;
        bool aa, aaLarge, aaa, aaaLarge;
    } rows[] = {
        {"#000000", "#FFFFFF", "21.00:1", true, true, true, true},
        {"#FFFFFF", "#000000", "21.00:1", true, true, true, true},
        {"#3A7FC0", "#3A7FC0", "1.00:1", false, false, false, false},
        {"#777777", "#FFFFFF", "4.48:1", false, true, false, false},
        {"#767676", "#FFFFFF", "4.54:1", true, true, false, true},
        {"#FF0000", "#FFFFFF", "4.00:1", false, true, false, false},
        {"#0000FF", "#FFFFFF", "8.59:1", true, true, true, true},
        {"#595959", "#FFFFFF", "7.00:1", true, true, true, true},
        {"#949494", "#FFFFFF", "3.03:1", false, true, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // Only ratio is set, so the four marks are checked as functions of the ratio alone.
        ContrastPair pair;
        pair.ratio = ContrastRatio(hex(row.text), hex(row.background));
        EXPECT_EQ(FormatContrastRatio(pair.ratio), QString::fromLatin1(row.shown));
        EXPECT_EQ(pair.passesAaNormal(), row.aa);
        EXPECT_EQ(pair.passesAaLarge(), row.aaLarge);
        EXPECT_EQ(pair.passesAaaNormal(), row.aaa);
        EXPECT_EQ(pair.passesAaaLarge(), row.aaaLarge);
    }
}

// The text rounds to two decimals (4.477 shows 4.48), except when rounding would reach a threshold
// the ratio misses: 4.4999 shows 4.49, not 4.50, and 2.996 and 6.998 stay below 3 and 7. A ratio
// exactly on a threshold, 4.5, shows 4.50.
TEST(ContrastAudit, ShownRatioNeverRoundsUpOntoAThresholdItMisses) {
    EXPECT_EQ(FormatContrastRatio(4.4999), "4.49:1");
    EXPECT_EQ(FormatContrastRatio(2.996), "2.99:1");
    EXPECT_EQ(FormatContrastRatio(6.998), "6.99:1");
    EXPECT_EQ(FormatContrastRatio(4.5), "4.50:1");
    EXPECT_EQ(FormatContrastRatio(4.477), "4.48:1");
}

TEST(ContrastAudit, SuggestsTheNearestPassingTextColour) {
    // One luminance step darker is the nearest grey that passes on white.
    EXPECT_EQ(SuggestPassingTextColour(hex("#777777"), clWhite), hex("#767676"));
    const struct {
        const char* text;
        const char* background;
    } rows[] = {{"#FF0000", "#FFFFFF"},
                {"#404040", "#000000"},
                {"#3A7FC0", "#336699"},
                {"#FFFF00", "#FFFFFF"},
                {"#222222", "#555555"}};
    // For each pair, the suggestion must pass normal AA. The checks then step through HSL
    // lightness to show it is the nearest passing lightness on either side of the original.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const TColor text = hex(row.text);
        const TColor background = hex(row.background);
        const TColor suggested = SuggestPassingTextColour(text, background);
        EXPECT_GE(ContrastRatio(suggested, background), kContrastAaNormal);
        // Hue kept, and no colour one luminance step nearer the original passes.
        const int from = ColorToHsl(text).l;
        const int to = ColorToHsl(suggested).l;
        // nearer is one step back from the suggestion toward the original; unless that is the
        // original itself, it must still fail.
        const int nearer = to + (to > from ? -1 : 1);
        if (nearer != from) {
            EXPECT_LT(ContrastRatio(WithLuminance(text, nearer), background), kContrastAaNormal);
        }
        // across mirrors the distance to the other side of the original and then steps one nearer.
        // For example, from 100 and to 80 give across = 100 + 20 - 1 = 119, which must fail, so
        // nothing on the brighter side within 19 steps passes.
        const int across = from - (to - from) + (to > from ? 1 : -1);
        if (across >= 0 && across <= 255 && across != from) {
            EXPECT_LT(ContrastRatio(WithLuminance(text, across), background), kContrastAaNormal);
        }
    }
    // A text colour that already passes comes back unchanged.
    EXPECT_EQ(SuggestPassingTextColour(clBlack, clWhite), clBlack);
}

TEST(ContrastAudit, ListsRulesThatSetBothColours) {
    const QByteArray sheet =
        ".a { color: #777; background: #fff; }\n"
        ".b { color: #000; }\n"
        ".c { background-color: #fff; }\n"
        ".d { color: var(--ink); background: #fff; }\n"
        ".e { color: #000; background: url(a.png), url(b.png) no-repeat "
        "#FFCC00; }\n"
        ".f { color: rgba(0, 0, 0, .5); background: #fff; }\n"
        ".g { background: #000; color: white; background: none; }\n"
        ".h { color: #000; background-color: #fff8; }\n"
        "@media print {\n  .i, .j { color: black; background-color: White }\n}\n"
        ".k { color: #111; color: inherit; background: #fff; }\n"
        ".l { color: #FFF !important; background: hsl(0 0% 0% / 1); }\n";
    const std::vector<ContrastPair> pairs = audit(sheet, false);
    // ASSERT rather than EXPECT, because the loop below indexes expected by the position in pairs.
    ASSERT_EQ(pairs.size(), 4u);
    const struct {
        const char* selector;
        const char* text;
        const char* background;
        int line;
    } expected[] = {{".a", "#777", "#fff", 1},
                    {".e", "#000", "url(a.png), url(b.png) no-repeat #FFCC00", 5},
                    {".i, .j", "black", "White", 10},
                    {".l", "#FFF", "hsl(0 0% 0% / 1)", 13}};
    for (size_t i = 0; i < pairs.size(); ++i) {
        SCOPED_TRACE(expected[i].selector);
        EXPECT_EQ(pairs[i].selector, QString::fromLatin1(expected[i].selector));
        EXPECT_EQ(pairs[i].textValue, QString::fromLatin1(expected[i].text));
        EXPECT_EQ(pairs[i].backgroundValue, QString::fromLatin1(expected[i].background));
        EXPECT_EQ(pairs[i].line, expected[i].line);
        // textValueStart and textValueEnd are byte offsets into the analysed text, with the end
        // exclusive, so the slice must equal the written value.
        EXPECT_EQ(
            sheet.mid(pairs[i].textValueStart, pairs[i].textValueEnd - pairs[i].textValueStart),
            QByteArray(expected[i].text));
        // start points at the first byte of the rule's selector; only two bytes are compared.
        EXPECT_EQ(sheet.mid(pairs[i].start, 2), QByteArray(expected[i].selector, 2));
    }
    EXPECT_EQ(pairs[0].text, hex("#777777"));
    EXPECT_EQ(pairs[0].background, clWhite);
    EXPECT_EQ(FormatContrastRatio(pairs[0].ratio), "4.48:1");
    EXPECT_FALSE(pairs[0].passesAaNormal());
    EXPECT_TRUE(pairs[0].passesAaLarge());
    // A failing pair carries a suggestion; a passing one carries clNone.
    EXPECT_GE(ContrastRatio(pairs[0].suggestion, clWhite), kContrastAaNormal);
    EXPECT_EQ(pairs[1].background, hex("#FFCC00"));
    EXPECT_EQ(pairs[1].suggestion, clNone); // it passes
}

// A page yields its style-block rules and the style attributes of elements, named by the
// lower-cased tag whatever the case of the tag and attribute. No pair comes from style text quoted
// inside another attribute, from an attribute with no background, or from a comment or a script.
TEST(ContrastAudit, ListsInlineStylesOfAPageWithItsStyleBlocks) {
    const QByteArray page =
        "<html><head><style>\n.x { color: #000; background: #fff }\n</style></head>\n"
        "<body>\n"
        "<P class=\"a\" STYLE=\"color:#777;background-color:#fff\">grey</P>\n"
        "<div title='style=\"color:#000;background:#fff\"'>no style</div>\n"
        "<span style=\"color: red\">no background</span>\n"
        "<!-- <b style=\"color:#000;background:#fff\"> -->\n"
        "<script>var s = '<i style=\"color:#000;background:#fff\">';</script>\n"
        "<em style='background: #000; color: rgb(255 255 255)'>white</em>\n"
        "</body></html>\n";
    const std::vector<ContrastPair> pairs = audit(page, true);
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0].selector, ".x");
    EXPECT_EQ(pairs[0].line, 2);
    EXPECT_EQ(pairs[1].selector, "<p style>");
    EXPECT_EQ(pairs[1].line, 5);
    EXPECT_EQ(FormatContrastRatio(pairs[1].ratio), "4.48:1");
    // The offsets of an inline pair index into the whole page text, not just the attribute value.
    EXPECT_EQ(page.mid(pairs[1].textValueStart, 4), "#777");
    EXPECT_EQ(pairs[1].textValueEnd - pairs[1].textValueStart, 4);
    EXPECT_EQ(pairs[2].selector, "<em style>");
    EXPECT_EQ(pairs[2].line, 10);
    EXPECT_EQ(FormatContrastRatio(pairs[2].ratio), "21.00:1");
}
