#pragma once

#include "TColor.h"

#include <QString>

// The 52 colour identifiers shared with the stored colour text: 20 fixed colours,
// 30 system colours, clNone and clDefault.
struct ColorIdentifier {
    const char* name;
    TColor value;
};

// All 52 entries, fixed colours first, in a stable order.
const ColorIdentifier* ColorIdentifierTable(int* count);

// The identifier whose value is `color`; false when there is none.
bool ColorToIdent(TColor color, QString* ident);

// The value of the identifier `ident`, ignoring letter case; false for any other text.
bool IdentToColor(const QString& ident, TColor* color);
