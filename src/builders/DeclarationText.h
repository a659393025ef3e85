#pragma once

#include <QColor>
#include <QString>

// Widget-free pieces of the declaration text the builder dialogs write.

// True when `text` holds nothing but blanks (an empty text included).
bool IsBlank(const QString& text);

// "#RRGGBB" with upper-case hexadecimal digits; the alpha channel is ignored.
QString ColorToCssHex(const QColor& colour);
