#pragma once

#include "colourtool/core/TColor.h"

#include <QByteArray>
#include <QString>

#include <ostream>

// Readable failure messages for Qt's texts and byte arrays.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
    *os << bytes.toHex(' ').toStdString();
}

// A colour from its hash-hex text, for tables written the way the colours are quoted.
inline TColor Hex(const char* hashHex) {
    const QString digits = QString::fromLatin1(hashHex).mid(1);
    return RgbToColor(digits.mid(0, 2).toInt(nullptr, 16), digits.mid(2, 2).toInt(nullptr, 16),
                      digits.mid(4, 2).toInt(nullptr, 16));
}
