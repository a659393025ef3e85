/*
 * Holds a fixed table of named colours and looks names up in both directions. ColorToIdent and
 * IdentToColor scan the table from the top, and the first match wins. ColorIdentifierTable hands
 * out the table itself.
 */
#include "ColorIdentifiers.h"

#include <iterator>

namespace {

// Order matters: ColorToIdent returns the first entry whose value matches. The system colour
// numbers run 0..24 and then 26..30, skipping 25.
const ColorIdentifier kIdentifiers[] = {
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clMoneyGreen", clMoneyGreen},
    {"clSkyBlue", clSkyBlue},
    {"clCream", clCream},
    {"clMedGray", clMedGray},
    {"clScrollBar", SystemColor(0)},
    {"clBackground", SystemColor(1)},
    {"clActiveCaption", SystemColor(2)},
    {"clInactiveCaption", SystemColor(3)},
    {"clMenu", SystemColor(4)},
    {"clWindow", SystemColor(5)},
    {"clWindowFrame", SystemColor(6)},
    {"clMenuText", SystemColor(7)},
    {"clWindowText", SystemColor(8)},
    {"clCaptionText", SystemColor(9)},
    {"clActiveBorder", SystemColor(10)},
    {"clInactiveBorder", SystemColor(11)},
    {"clAppWorkSpace", SystemColor(12)},
    {"clHighlight", SystemColor(13)},
    {"clHighlightText", SystemColor(14)},
    {"clBtnFace", SystemColor(15)},
    {"clBtnShadow", SystemColor(16)},
    {"clGrayText", SystemColor(17)},
    {"clBtnText", SystemColor(18)},
    {"clInactiveCaptionText", SystemColor(19)},
    {"clBtnHighlight", SystemColor(20)},
    {"cl3DDkShadow", SystemColor(21)},
    {"cl3DLight", SystemColor(22)},
    {"clInfoText", SystemColor(23)},
    {"clInfoBk", SystemColor(24)},
    {"clHotLight", SystemColor(26)},
    {"clGradientActiveCaption", SystemColor(27)},
    {"clGradientInactiveCaption", SystemColor(28)},
    {"clMenuHighlight", SystemColor(29)},
    {"clMenuBar", SystemColor(30)},
    {"clNone", clNone},
    {"clDefault", clDefault},
};

// Keeps the table the size the header promises. Adding or removing an entry stops the build until
// this count is changed too.
static_assert(std::size(kIdentifiers) == 52, "the identifier table has 52 entries");

} // namespace

// `count` may be null. The pointer is to static storage, valid for the whole run, and must not be
// freed.
const ColorIdentifier* ColorIdentifierTable(int* count) {
    if (count)
        *count = static_cast<int>(std::size(kIdentifiers));
    return kIdentifiers;
}

// Compares exact values. A null `ident` turns this into a bare test. On no match it returns false
// and leaves `ident` unchanged.
bool ColorToIdent(TColor color, QString* ident) {
    for (const ColorIdentifier& entry : kIdentifiers) {
        if (entry.value == color) {
            if (ident)
                *ident = QLatin1String(entry.name);
            return true;
        }
    }
    return false;
}

// Compares the whole name without regard to letter case, so "CLRED" matches clRed. Nothing is
// trimmed, so " clRed" fails. `color` may be null.
bool IdentToColor(const QString& ident, TColor* color) {
    for (const ColorIdentifier& entry : kIdentifiers) {
        if (ident.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) {
            if (color)
                *color = entry.value;
            return true;
        }
    }
    return false;
}
