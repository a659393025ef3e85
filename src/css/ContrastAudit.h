#pragma once

#include "CssSheet.h"

#include "colourtool/core/TColor.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

// Contrast between text and background colours as the Web Content Accessibility
// Guidelines 2.2 measure it, and the pairs a style sheet or a page sets up.

// The least ratios: AA asks 4.5 for normal and 3 for large text, AAA 7 and 4.5.
constexpr double kContrastAaNormal = 4.5;
constexpr double kContrastAaLarge = 3.0;
constexpr double kContrastAaaNormal = 7.0;
constexpr double kContrastAaaLarge = 4.5;

// 0 for black to 1 for white, from the linearised sRGB channels.
double RelativeLuminance(TColor colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours up to 21 for black on white.
double ContrastRatio(TColor a, TColor b);
// "4.48:1": two decimals, never rounded up onto a threshold the ratio misses, so a
// failing pair never reads as if it passed.
QString FormatContrastRatio(double ratio);

// The text colour nearest to `text` in luminance steps (lighter or darker, hue and
// saturation kept) whose ratio against `background` is at least `least`; `text` itself
// when it already passes.
TColor SuggestPassingTextColour(TColor text, TColor background, double least = kContrastAaNormal);

// One text colour over one background colour, as a rule or an element's inline style
// gives them. Offsets are bytes into the audited text.
struct ContrastPair {
    QString selector; // the rule's selector, or "<p style>" for an element
    QString textValue;
    QString backgroundValue;
    TColor text = clNone;
    TColor background = clNone;
    double ratio = 1;
    TColor suggestion = clNone; // a passing text colour when AA fails for normal text
    qsizetype start = 0;        // the rule's selector or the element's "<"
    int line = 1;               // of `start`, counted from 1
    qsizetype textValueStart = 0;
    qsizetype textValueEnd = 0;

    bool passesAaNormal() const { return ratio >= kContrastAaNormal; }
    bool passesAaLarge() const { return ratio >= kContrastAaLarge; }
    bool passesAaaNormal() const { return ratio >= kContrastAaaNormal; }
    bool passesAaaLarge() const { return ratio >= kContrastAaaLarge; }
};

// Every style rule of `sheet` that sets both an opaque text colour and an opaque
// background colour (from background-color or a background shorthand holding a colour).
// The declaration written last of each kind counts; one the audit cannot read (a
// variable, "inherit", a translucent colour) leaves the rule out.
std::vector<ContrastPair> AuditSheetContrast(QByteArrayView text, const CssSheet& sheet);
// The same for the style="" attributes of a page's elements.
std::vector<ContrastPair> AuditInlineStyleContrast(QByteArrayView html);
// Both, in document order: the sheet's rules, and for a page its elements too.
std::vector<ContrastPair> AuditContrast(QByteArrayView text, bool page, const CssSheet& sheet);
