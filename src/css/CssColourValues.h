#pragma once

#include "colourtool/core/TColor.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QVector>

// How a colour value is written in a style sheet.
enum class ColourNotation { Hex, Rgb, Hsl, Named };

// One colour value found in a text: offsets in the units of that text (characters of a
// QStringView, bytes of UTF-8). The colour is opaque; an alpha stays in the text.
struct CssColourMatch {
    qsizetype start = 0;
    qsizetype length = 0;
    TColor colour = clNone;
    ColourNotation notation = ColourNotation::Hex;
};

// What a text holds, which decides where a colour value can stand.
enum class CssTextKind {
    StyleSheet,   // rules and at-rules: only declaration values count
    Declarations, // "color: red; ..." as in a style attribute
    Page,         // markup: its <style> blocks and style="" attributes
    Values        // every token counts, structure aside (text already known to be values)
};

// Every colour value ("#rgb", "#rgba", "#rrggbb", "#rrggbbaa", rgb(), rgba(), hsl(), hsla()
// and the colour keywords) in document order. Comments, strings and url() are passed over;
// selectors, at-rule preludes and property names never hold one, so "#header {", ".red"
// and "--red:" are no colours.
QVector<CssColourMatch> findColourValues(QStringView text,
                                         CssTextKind kind = CssTextKind::StyleSheet);
// The same over UTF-8 text, with byte offsets (the editor's positions).
QVector<CssColourMatch> findColourValues(QByteArrayView utf8,
                                         CssTextKind kind = CssTextKind::StyleSheet);

// `colour` written as `original` writes its colour: a hex value keeps its letter case and
// its short form while the colour allows it, and its alpha digits; rgb() and hsl() keep
// their name, separators, units and alpha; a keyword becomes the new colour's keyword
// (alphabetically first of synonyms) or else lower-case "#rrggbb". Text that is no colour
// value gives "#rrggbb".
QString formatColourLike(QStringView original, TColor colour);

// A colour with the place that first uses it.
struct CssColourUse {
    TColor colour = clNone;
    QString name; // "selector property", e.g. ".button color"
};

// The distinct colours of the text in the order of their first use, each named after the
// rule (its selector or at-rule, or a page element's tag for a style attribute) and the
// property of that first use.
QVector<CssColourUse> collectColourUses(QByteArrayView utf8, CssTextKind kind);
