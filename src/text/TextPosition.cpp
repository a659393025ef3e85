/*
 * Splits the text at colons and reads each part as a whole number; when there is no column part,
 * the column keeps the struct's default of 1.
 */
#include "TextPosition.h"

#include <QStringList>

std::optional<TextPosition> ParseTextPosition(const QString& text) {
    const QStringList parts = text.split(u':');
    // Two or more colons, as in "1:2:3", are rejected.
    if (parts.size() > 2)
        return std::nullopt;
    TextPosition position;
    bool ok = false;
    position.line = parts[0].trimmed().toInt(&ok);
    if (!ok || position.line < 1)
        return std::nullopt;
    if (parts.size() == 2) {
        position.column = parts[1].trimmed().toInt(&ok);
        if (!ok || position.column < 1)
            return std::nullopt;
    }
    return position;
}
