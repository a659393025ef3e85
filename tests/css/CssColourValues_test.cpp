/*
 * Tests three helpers. findColourValues locates colour values in CSS text and reports each span
 * and its colour. formatColourLike writes a colour in the notation of an existing value.
 * collectColourUses lists distinct colours, each named after the selector and property of its
 * first use. found() renders every match as "matched=rrggbb" in lower-case hex from the red, green
 * and blue channels only, so each case compares both the span and the colour, with alpha left out.
 */
#include "css/CssColourValues.h"

#include <gtest/gtest.h>

namespace {

// The matched texts of `text`, each followed by its colour as #rrggbb.
QStringList found(const QString& text, CssTextKind kind = CssTextKind::StyleSheet) {
    QStringList out;
    // Passing a QStringView makes start and length count UTF-16 positions in text, which is what
    // mid() needs here.
    for (const CssColourMatch& m : findColourValues(QStringView(text), kind))
        out << QStringLiteral("%1=%2")
                   .arg(text.mid(m.start, m.length))
                   .arg(QStringLiteral("%1%2%3")
                            .arg(RedOf(m.colour), 2, 16, QLatin1Char('0'))
                            .arg(GreenOf(m.colour), 2, 16, QLatin1Char('0'))
                            .arg(BlueOf(m.colour), 2, 16, QLatin1Char('0')));
    return out;
}

// Three kinds of input: a style sheet, a bare declaration list, and a page where only style
// attributes and style blocks count. Alpha is dropped from the result, so #00FF0080 gives 00ff00;
// hsl(120, 100%, 25%) gives 008000.
TEST(CssColourValues, FindsOnlyDeclarationValues) {
    const struct {
        const char* text;
        CssTextKind kind;
        QStringList expected;
    } cases[] = {
        {"a { color: #f00; background: #00FF0080 }",
         CssTextKind::StyleSheet,
         {"#f00=ff0000", "#00FF0080=00ff00"}},
        {"p{color:rgb(255, 0, 0);border-color:RGBA(0 0 255 / 50%)}",
         CssTextKind::StyleSheet,
         {"rgb(255, 0, 0)=ff0000", "RGBA(0 0 255 / 50%)=0000ff"}},
        {"p { color: hsl(120, 100%, 25%); x: hsla(0deg 100% 50% / .5) }",
         CssTextKind::StyleSheet,
         {"hsl(120, 100%, 25%)=008000", "hsla(0deg 100% 50% / .5)=ff0000"}},
        {"p { border: 1px solid Red; color: rebeccapurple }",
         CssTextKind::StyleSheet,
         {"Red=ff0000", "rebeccapurple=663399"}},
        // Selectors, class names, custom property names and at-rule preludes are no values.
        {"#fff, #header .red, red { --red: blue; }", CssTextKind::StyleSheet, {"blue=0000ff"}},
        {"@media (prefers-color-scheme: dark) { .red { color: navy } }",
         CssTextKind::StyleSheet,
         {"navy=000080"}},
        // Comments, strings and url() hide colours; numbers, units and other words are none.
        {"a { /* red */ content: \"#fff\"; background: url(#abc) url('red.png') 10red; "
         "grid-area: redirect; color: #ggg; color: #12345 }",
         CssTextKind::StyleSheet,
         {}},
        // Inside other functions they count: gradients and var() fallbacks.
        {"a { background: linear-gradient(#000, white 50%); color: var(--c, teal) }",
         CssTextKind::StyleSheet,
         {"#000=000000", "white=ffffff", "teal=008080"}},
        // A nested rule's selector is not taken for a declaration.
        {".card { color: olive; a:hover { color: lime } }",
         CssTextKind::StyleSheet,
         {"olive=808000", "lime=00ff00"}},
        {"color: red; background:#0000ff",
         CssTextKind::Declarations,
         {"red=ff0000", "#0000ff=0000ff"}},
        {"<p class=\"red\" style=\"color: maroon\">red</p><!-- <b style='color:red'> -->"
         "<style>\n#nav { color: #123456 }\n</style><script>x = 'color: red'</script>",
         CssTextKind::Page,
         {"maroon=800000", "#123456=123456"}},
        // Not closed, broken or unknown functions are no colours, and transparent has none.
        {"a { color: rgb(255, 0; color: rgb(1, 2); color: hwb(0 0% 0%); color: transparent }",
         CssTextKind::StyleSheet,
         {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(found(QString::fromUtf8(c.text), c.kind), c.expected) << c.text;
}

// Given UTF-8 bytes, start and length are byte offsets, so the multi-byte letters before the value
// must not shift the match away from "#abc".
TEST(CssColourValues, ByteOffsetsMatchTheUtf8Text) {
    const QByteArray utf8 = "/* ünïcode */ a { content: \"é\"; color: #abc }";
    const auto matches = findColourValues(QByteArrayView(utf8));
    ASSERT_EQ(matches.size(), 1);
    EXPECT_EQ(utf8.mid(matches[0].start, matches[0].length), "#abc");
    EXPECT_EQ(matches[0].colour, RgbToColor(0xAA, 0xBB, 0xCC));
}

// The result keeps the original's form: hex length, letter case and alpha. Short hex is used only
// when every channel allows it: white gives #fff, green stays #008000. Functions keep their
// separators and units. A keyword becomes the matching keyword in the same case, or hex when no
// keyword fits, as #010203 shows. A var() value becomes plain hex.
TEST(CssColourValues, FormatsInTheOriginalNotation) {
    const TColor green = RgbToColor(0, 128, 0);
    const TColor white = RgbToColor(255, 255, 255);
    const struct {
        const char* original;
        TColor colour;
        const char* expected;
    } cases[] = {
        {"#f00", green, "#008000"},
        {"#f00", white, "#fff"},
        {"#F00", RgbToColor(0xAA, 0xBB, 0xCC), "#ABC"},
        {"#f008", green, "#00800088"},
        {"#ff000080", white, "#ffffff80"},
        {"#FF0000", RgbToColor(0x12, 0xAB, 0xEF), "#12ABEF"},
        {"rgb(255, 0, 0)", green, "rgb(0, 128, 0)"},
        {"RGBA(255,0,0,0.5)", green, "RGBA(0,128,0,0.5)"},
        {"rgb(255 0 0 / 50%)", green, "rgb(0 128 0 / 50%)"},
        {"rgb(100%, 0%, 0%)", white, "rgb(100%, 100%, 100%)"},
        {"hsl(0, 100%, 50%)", green, "hsl(120, 100%, 25%)"},
        {"hsla(0deg 100% 50% / 0.3)", RgbToColor(0, 0, 255), "hsla(240deg 100% 50% / 0.3)"},
        {"red", green, "green"},
        {"RED", RgbToColor(0, 255, 255), "AQUA"},
        {"red", RgbToColor(1, 2, 3), "#010203"},
        {"var(--x)", green, "#008000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatColourLike(QString::fromLatin1(c.original), c.colour),
                  QString::fromLatin1(c.expected))
            << c.original;
}

// #f00 and red are one colour, and #00f in @font-face repeats h1's blue, so only three uses
// remain, each named by its first use. In the names the newline between selectors is collapsed and
// the comment after h1 is removed. An inline style is named after its tag.
TEST(CssColourValues, CollectsDistinctColoursNamedAfterTheirFirstUse) {
    const QByteArray sheet = ".button,\n  .link { color: #f00; background: white }\n"
                             "h1 /* title */ { border-color: red; color: rgb(0, 0, 255) }\n"
                             "@font-face { color: #00f }";
    const auto uses = collectColourUses(sheet, CssTextKind::StyleSheet);
    ASSERT_EQ(uses.size(), 3);
    EXPECT_EQ(uses[0].name, QStringLiteral(".button, .link color"));
    EXPECT_EQ(uses[0].colour, clRed);
    EXPECT_EQ(uses[1].name, QStringLiteral(".button, .link background"));
    EXPECT_EQ(uses[2].name, QStringLiteral("h1 color"));
    EXPECT_EQ(uses[2].colour, clBlue);
    const auto page = collectColourUses("<p style=\"color: teal\">", CssTextKind::Page);
    ASSERT_EQ(page.size(), 1);
    EXPECT_EQ(page[0].name, QStringLiteral("p color"));
}

} // namespace
