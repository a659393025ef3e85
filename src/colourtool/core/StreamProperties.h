#pragma once

#include "ComponentStream.h"
#include "TColor.h"

#include <QString>
#include <QStringList>

// How the objects of the colour tool take a value read from a component stream: each
// returns false, leaving the target alone, for a value its kind cannot carry.

// 08/09, or the identifiers False and True in any letter case.
bool TakeBoolean(const StreamValue& value, bool* target);
// Tag 02, 03 or 04.
bool TakeInteger(const StreamValue& value, int* target);
// A colour identifier or an integer.
bool TakeColor(const StreamValue& value, TColor* target);
// Any of the four text tags.
bool TakeText(const StreamValue& value, QString* target);
// A list whose entries all carry text.
bool TakeTextList(const StreamValue& value, QStringList* target);
// An identifier that is one of `names` (any letter case); its index.
bool TakeEnumeration(const StreamValue& value, const char* const* names, int count, int* target);

// Property names match ignoring letter case: existing files may spell them either way.
inline bool IsProperty(const QByteArray& name, const char* expected) {
    return name.compare(expected, Qt::CaseInsensitive) == 0;
}
