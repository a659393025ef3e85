#pragma once

#include "colourtool/formats/THuewrightColor.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

namespace formats_test {

inline THuewrightColor named(const char* name, int r, int g, int b) {
    return {QString::fromUtf8(name), RgbToColor(r, g, b)};
}

// `count` distinct colours spread over the colour cube, none black or white (an odd
// multiplier is a one-to-one map of 24-bit values), named "c0", "c1", ...
inline THuewrightColorList distinctColors(int count) {
    THuewrightColorList list;
    for (int i = 0; i < count; ++i) {
        const quint32 value = (quint32(i + 1) * 2654435761u) & 0xFFFFFFu;
        list.append({QStringLiteral("c%1").arg(i), TColor(value)});
    }
    return list;
}

inline QString fixture(const QString& name) {
    return QStringLiteral(RF_TESTS_DIR "/fixtures/") + name;
}

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Builds Adobe swatch files word by word.
class AcoBuilder {
public:
    AcoBuilder& word(quint16 value) {
        char bytes[2];
        qToBigEndian(value, bytes);
        m_bytes.append(bytes, 2);
        return *this;
    }
    AcoBuilder& header(quint16 version, quint16 count) { return word(version).word(count); }
    AcoBuilder& swatch(quint16 space, quint16 w, quint16 x, quint16 y, quint16 z = 0) {
        return word(space).word(w).word(x).word(y).word(z);
    }
    // A version-2 name: a zero word, the length with its terminator, the text, a zero.
    AcoBuilder& wideName(const QString& name) {
        word(0).word(quint16(name.size() + 1));
        for (QChar c : name)
            word(c.unicode());
        return word(0);
    }
    AcoBuilder& byteName(const QByteArray& name) {
        m_bytes.append(char(name.size()));
        m_bytes.append(name);
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace formats_test
