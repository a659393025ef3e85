/*
 * Checks the outline that AnalyseStyleText builds. Each rule or block at-rule gets one entry,
 * labelled by its selector or prelude with line breaks and comments squeezed out, and each entry
 * links to its enclosing entry by parent index, or -1 at top level. CssOutlineItemAt maps a text
 * offset to the innermost entry that holds it. With the page flag set, the same analysis reads
 * only the style blocks of HTML and also gathers class and id names from the markup.
 */
#include "css/CssAnalysis.h"
#include "css/CssVocabulary.h"

#include <gtest/gtest.h>

TEST(CssOutline, ListsRulesWithTheirNesting) {
    const QByteArray sheet = "/* head */\nbody,\n  h1 { margin: 0 }\n"
                             "@media screen and (min-width: 40em) {\n"
                             "  .card { padding: 1em; &:hover /* lit */ { color: red; } }\n"
                             "}\n@import url(x.css);\n#footer { }";
    // false marks the text as a plain sheet rather than a page.
    const CssAnalysis analysis = AnalyseStyleText(sheet, false, CssVocabulary::standard());
    const auto& outline = analysis.outline;
    // There are five entries: @import ends in a semicolon with no block, so it gets none, while
    // the empty #footer block still counts.
    ASSERT_EQ(outline.size(), 5u);
    const struct {
        const char* label;
        int parent;
    } expected[] = {{"body, h1", -1},
                    {"@media screen and (min-width: 40em)", -1},
                    {".card", 1},
                    {"&:hover", 2},
                    {"#footer", -1}};
    // Parent values index into the same outline: .card's parent 1 is the @media entry, and
    // &:hover's parent 2 is .card.
    for (size_t i = 0; i < outline.size(); ++i) {
        EXPECT_EQ(outline[i].label, QString::fromLatin1(expected[i].label));
        EXPECT_EQ(outline[i].parent, expected[i].parent);
    }
    // The innermost entry wins: "color" lies inside &:hover, which is inside .card, so it gives 3,
    // not 2. The comment before the first rule, the @import and the end offset all give -1.
    EXPECT_EQ(CssOutlineItemAt(outline, sheet.indexOf("margin")), 0);
    EXPECT_EQ(CssOutlineItemAt(outline, sheet.indexOf("padding")), 2);
    EXPECT_EQ(CssOutlineItemAt(outline, sheet.indexOf("color")), 3);
    EXPECT_EQ(CssOutlineItemAt(outline, sheet.indexOf("@import")), -1);
    EXPECT_EQ(CssOutlineItemAt(outline, sheet.indexOf("/* head")), -1);
    EXPECT_EQ(CssOutlineItemAt(outline, sheet.size()), -1);
}

TEST(CssOutline, APageListsTheRulesOfItsStyleBlocksAndOffersItsNames) {
    const QByteArray page = "<html><head><style>\n.lead { color: red }\n</style></head>\n"
                            "<body class=\"home  wide\" ID='top'><p class=lead>x</p>\n"
                            "<style>:root { --brand: blue; } #nav a { }</style></body></html>";
    // true makes it a page, so only the two style elements are read, giving .lead, :root and #nav
    // a.
    const CssAnalysis analysis = AnalyseStyleText(page, true, CssVocabulary::standard());
    ASSERT_EQ(analysis.outline.size(), 3u);
    EXPECT_EQ(analysis.outline[0].label, ".lead");
    EXPECT_EQ(analysis.outline[2].label, "#nav a");
    // The expected lists are alphabetical and draw on both markup and style. "home" and "wide"
    // come from a class value split on a double space, and "lead" from an unquoted one. "nav"
    // comes from the #nav selector, and "top" from an upper-case ID attribute in single quotes.
    EXPECT_EQ(analysis.names.classes, QStringList({"home", "lead", "wide"}));
    EXPECT_EQ(analysis.names.ids, QStringList({"nav", "top"}));
    EXPECT_EQ(analysis.names.customProperties, QStringList("--brand"));
}
