/*
 * Checks the CSS completion logic without an editor. FindCompletionContext reads the text up to
 * the caret and decides what kind of word is being typed, the partial word and the property it
 * belongs to. CompletionCandidates turns that context, the vocabulary and a document's own names
 * into the offered list. The helpers mark the caret with a "|" in the sample text. StyleBlockAt is
 * checked for pages, where completion only happens inside a style block and the context search
 * starts at that block's start.
 */
#include "css/CssCompletion.h"
#include "css/CssVocabulary.h"

#include <gtest/gtest.h>

namespace {

using Kind = CssCompletionContext::Kind;

// The context at the "|" of `text`.
CssCompletionContext contextAt(QByteArray text) {
    // The text must hold a "|". Removing it leaves `caret` as an offset into the clean text, so "a
    // { col|" gives caret 7 in "a { col".
    const qsizetype caret = text.indexOf('|');
    text.remove(caret, 1);
    // The search starts at offset 0 because these samples are plain sheets; for a page the style
    // block's start is passed instead, as the last test does.
    return FindCompletionContext(text, 0, caret, CssVocabulary::standard());
}

// `names` defaults to empty, so only vocabulary words are offered unless a test supplies classes,
// ids or custom properties.
QStringList offered(const QByteArray& text, const CssNames& names = {}) {
    return CompletionCandidates(contextAt(text), CssVocabulary::standard(), names);
}

} // namespace

// Each row gives the expected kind, partial word and enclosing property. Several rows have
// surroundings that could mislead. A "}" inside a quoted string still leaves the caret in the
// rule, and a "{" inside a comment opens nothing. A hex colour, a number and a url() argument all
// give Kind::None while still naming their property.
TEST(CssCompletion, KnowsWhatBelongsAtTheCaret) {
    const struct {
        QByteArray text;
        Kind kind;
        QByteArray word;
        QByteArray property;
    } rows[] = {
        {"a { col|", Kind::Property, "col", ""},
        {"a { color: red; back|", Kind::Property, "back", ""},
        {"a {\n  display: |", Kind::Value, "", "display"},
        {"a { display:gr|", Kind::Value, "gr", "display"},
        {"a { margin: 0 au|", Kind::Value, "au", "margin"},
        {"a { color: rgb(1 2 3) }\nb { color: var(--br|", Kind::CustomName, "--br", "color"},
        {".nav .|", Kind::Class, "", ""},
        {"@media print { .ite|", Kind::Class, "ite", ""},
        {"#he|", Kind::Id, "he", ""},
        {"a:ho|", Kind::PseudoClass, "ho", ""},
        {"a { &:fo|", Kind::PseudoClass, "fo", ""},
        {"p::be|", Kind::PseudoElement, "be", ""},
        {"@med|", Kind::AtRule, "med", ""},
        {"a { color: #ff|", Kind::None, "ff", "color"},
        {"a { width: 1.5|", Kind::None, "5", "width"},
        {"a { content: \"}\"; mar|", Kind::Property, "mar", ""},
        {"/* { */ di|", Kind::None, "di", ""},
        {"a { background: url(x.pn|", Kind::None, "pn", "background"},
    };
    for (const auto& row : rows) {
        const CssCompletionContext context = contextAt(row.text);
        // Streaming the sample text into each expectation names the row that failed.
        EXPECT_EQ(context.kind, row.kind) << row.text.toStdString();
        EXPECT_EQ(context.word, row.word) << row.text.toStdString();
        EXPECT_EQ(context.property, row.property) << row.text.toStdString();
    }
}

TEST(CssCompletion, OffersPropertiesValuesAndNames) {
    // The "col" prefix filters the property names: both names starting with it appear, and
    // "background" does not.
    const QStringList columns = offered("a { col|");
    EXPECT_TRUE(columns.contains("color"));
    EXPECT_TRUE(columns.contains("column-count"));
    EXPECT_FALSE(columns.contains("background"));

    // A value position offers the values of that one property plus global keywords such as
    // "inherit", and no colour names for display.
    const QStringList display = offered("a { display: |");
    EXPECT_TRUE(display.contains("grid"));
    EXPECT_TRUE(display.contains("flex"));
    EXPECT_TRUE(display.contains("inherit"));
    EXPECT_FALSE(display.contains("red"));

    CssNames names;
    names.classes = QStringList{"card", "nav-item"};
    names.ids = QStringList{"header"};
    names.customProperties = QStringList{"--brand"};
    // For a colour value, a custom property from `names` comes wrapped as "var(--brand)" and
    // functions come with empty parentheses, beside the named colours.
    const QStringList colours = offered("a { color: |", names);
    EXPECT_TRUE(colours.contains("rebeccapurple"));
    EXPECT_TRUE(colours.contains("var(--brand)"));
    EXPECT_TRUE(colours.contains("rgb()"));
    // These are exact list comparisons. The "n" prefix keeps "nav-item" and drops "card", no
    // vocabulary words are mixed into class or id lists, and after "var(--" the bare custom name
    // is offered.
    EXPECT_EQ(offered(".n|", names), QStringList("nav-item"));
    EXPECT_EQ(offered("#|", names), QStringList("header"));
    EXPECT_EQ(offered("a { color: var(--|", names), QStringList("--brand"));
    EXPECT_TRUE(offered("a:first-|").contains("first-child"));
    EXPECT_TRUE(offered("@con|").contains("container"));
}

// The page has the same "a { col" twice: first in paragraph text, then inside a style element.
TEST(CssCompletion, FindsTheStyleBlockOfAPage) {
    const QByteArray page = "<p class=\"x\">a { col</p><style>\na { col }</style>";
    CssRegion region;
    // The first "col" is outside any style block, so StyleBlockAt finds no region.
    EXPECT_FALSE(StyleBlockAt(page, page.indexOf("col"), &region));
    ASSERT_TRUE(StyleBlockAt(page, page.lastIndexOf("col") + 3, &region));
    // region.start is the offset just past the seven characters of "<style>", so the CSS starts at
    // the newline that follows the tag.
    EXPECT_EQ(region.start, page.indexOf("<style>") + 7);
    // Starting the search at the block's start keeps the markup before it, including the first "a
    // { col", from affecting the context.
    const CssCompletionContext context = FindCompletionContext(
        page, region.start, page.lastIndexOf("col") + 3, CssVocabulary::standard());
    EXPECT_EQ(context.kind, Kind::Property);
}
