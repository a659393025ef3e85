/*
 * Turns stream values into typed property targets. Each Take function writes its target only after
 * the value's kind has been checked. TakeBoolean falls back to TakeEnumeration for the named
 * forms, and TakeColor uses the identifier lookup for named colours.
 */
#include "StreamProperties.h"

#include "ColorIdentifiers.h"

bool TakeBoolean(const StreamValue& value, bool* target) {
    if (value.isBoolean()) {
        *target = value.tag == StreamTag::True;
        return true;
    }
    // The name's index is the boolean value: 0 for False, 1 for True.
    static const char* const kNames[] = {"False", "True"};
    int index = 0;
    if (!TakeEnumeration(value, kNames, 2, &index))
        return false;
    *target = index == 1;
    return true;
}

bool TakeInteger(const StreamValue& value, int* target) {
    if (!value.isInteger())
        return false;
    *target = value.integer;
    return true;
}

bool TakeColor(const StreamValue& value, TColor* target) {
    if (value.tag == StreamTag::Ident)
        return IdentToColor(value.text, target);
    return TakeInteger(value, target);
}

bool TakeText(const StreamValue& value, QString* target) {
    if (!value.isText())
        return false;
    *target = value.text;
    return true;
}

bool TakeTextList(const StreamValue& value, QStringList* target) {
    if (value.tag != StreamTag::List || value.listHasNonText)
        return false;
    *target = value.items;
    return true;
}

bool TakeEnumeration(const StreamValue& value, const char* const* names, int count, int* target) {
    if (value.tag != StreamTag::Ident)
        return false;
    for (int i = 0; i < count; ++i) {
        // The first name that matches wins, ignoring letter case.
        if (value.text.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0) {
            *target = i;
            return true;
        }
    }
    return false;
}
