#include "PaletteReaders.h"

#include "colourtool/core/ColorConversions.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

// Ties go to the even neighbour, as the swatch table asks.
int roundHalfEven(double value) {
    return int(std::nearbyint(value));
}

int clampByte(int value) {
    return std::clamp(value, 0, 255);
}

// Ink percentages to RGB the way this tool has always read them: each percentage comes
// off the full 255 of its channel, so full black ink gives 155, not 0. Out-of-range inks
// of a damaged file clamp rather than wrap.
TColor cmykToColor(int c, int m, int y, int k) {
    return RgbToColor(clampByte(255 - c - k), clampByte(255 - m - k), clampByte(255 - y - k));
}

TColor labToColor(quint16 w, quint16 x, quint16 y) {
    const double lightness = w / 100.0;
    const double a = qint16(x) / 100.0;
    const double b = qint16(y) / 100.0;
    auto expand = [](double f) { return f > 0.2069 ? f * f * f : (f - 0.138) / 7.787; };
    const double fy = (lightness + 16.0) / 116.0;
    const double fx = a / 500.0 + fy;
    const double fz = fy - b / 200.0;
    // Reference white of the swatch format's Lab values.
    const double xx = 96.422 * expand(fx) / 100.0;
    const double yy = 100.0 * expand(fy) / 100.0;
    const double zz = 82.521 * expand(fz) / 100.0;
    const double linear[3] = {3.2406 * xx - 1.5372 * yy - 0.49 * zz,
                              -0.969 * xx + 1.8758 * yy + 0.0415 * zz,
                              0.0557 * xx - 0.204 * yy + 1.057 * zz};
    int channel[3];
    for (int i = 0; i < 3; ++i) {
        const double c = linear[i];
        const double companded = c > 0.00313 ? 1.055 * std::pow(c, 1.0 / 2.4) - 0.055 : 12.92 * c;
        channel[i] = roundHalfEven(std::clamp(companded, 0.0, 1.0) * 255.0);
    }
    return RgbToColor(channel[0], channel[1], channel[2]);
}

// Big-endian words and byte runs from the device; false when the device runs dry first.
class WordReader {
public:
    explicit WordReader(QIODevice& in) : m_in(in) {}

    bool word(quint16* value) {
        uchar bytes[2];
        if (m_in.read(reinterpret_cast<char*>(bytes), 2) != 2)
            return false;
        *value = qFromBigEndian<quint16>(bytes);
        return true;
    }

    bool bytes(qint64 count, QByteArray* out) {
        *out = m_in.read(count);
        return out->size() == count;
    }

private:
    QIODevice& m_in;
};

bool readName(WordReader& reader, int version, QString* name) {
    if (version == 0) {
        QByteArray length, text;
        if (!reader.bytes(1, &length) || !reader.bytes(uchar(length[0]), &text))
            return false;
        *name = QString::fromLatin1(text);
        return true;
    }
    quint16 ignored = 0, units = 0;
    if (!reader.word(&ignored) || !reader.word(&units))
        return false;
    // The count includes the closing zero unit, which follows the text.
    QByteArray text;
    if (units == 0) {
        name->clear();
        return true;
    }
    if (!reader.bytes(qint64(units - 1) * 2, &text) || !reader.word(&ignored))
        return false;
    QVector<char16_t> utf16(text.size() / 2);
    qFromBigEndian<quint16>(text.constData(), utf16.size(), utf16.data());
    *name = QString::fromUtf16(utf16.constData(), utf16.size());
    return true;
}

} // namespace

TColor AcoSwatchToColor(int space, quint16 w, quint16 x, quint16 y, quint16 z) {
    switch (space) {
    case 1: // HSB; the percentages reach the 0..255 scale unscaled, as this tool always took them
        return HsvToColor(roundHalfEven(w / 182.04), roundHalfEven(x / 655.35),
                          roundHalfEven(y / 655.35));
    case 2: // CMYK, 0 meaning full ink
        return cmykToColor(roundHalfEven(100 - w / 655.35), roundHalfEven(100 - x / 655.35),
                           roundHalfEven(100 - y / 655.35), roundHalfEven(100 - z / 655.35));
    case 7:
        return labToColor(w, x, y);
    case 8: {
        const int grey = std::min(255, roundHalfEven(w / 39.0625));
        return RgbToColor(grey, grey, grey);
    }
    case 9: // wide CMYK, 0..10000 per ink
        return cmykToColor(w / 100, x / 100, y / 100, z / 100);
    default:
        return RgbToColor(w / 256, x / 256, y / 256);
    }
}

bool ReadAcoColors(QIODevice& in, AcoColors* result, QString* error) {
    WordReader reader(in);
    quint16 version = 0, count = 0;
    if (!reader.word(&version) || !reader.word(&count)) {
        *error = QStringLiteral("The swatch file is too short to hold a version and a count.");
        return false;
    }
    if (version >= 3) {
        *error = QStringLiteral("The file you are trying to load is not (yet) supported.");
        return false;
    }
    AcoColors read;
    read.hasNames = version != 1;
    // Each swatch takes at least ten bytes, so a count larger than the file is cut down
    // before anything is reserved for it.
    read.colors.reserve(int(qMin<qint64>(count, in.bytesAvailable() / 10 + 1)));
    for (int i = 0; i < count; ++i) {
        quint16 words[5];
        for (quint16& word : words) {
            if (!reader.word(&word)) {
                *error = QStringLiteral("The swatch file ends inside colour %1 of %2.")
                             .arg(i + 1)
                             .arg(count);
                return false;
            }
        }
        read.colors.append(AcoSwatchToColor(words[0], words[1], words[2], words[3], words[4]));
        if (read.hasNames) {
            QString name;
            if (!readName(reader, version, &name)) {
                *error = QStringLiteral("The swatch file ends inside the name of colour %1 of %2.")
                             .arg(i + 1)
                             .arg(count);
                return false;
            }
            read.names.append(name);
        }
    }
    *result = std::move(read);
    return true;
}

ImportResult ReadAdobeSwatches(QIODevice& in) {
    ImportResult result;
    AcoColors swatches;
    if (!ReadAcoColors(in, &swatches, &result.error))
        return result;
    result.colors.reserve(swatches.colors.size());
    for (int i = 0; i < swatches.colors.size(); ++i) {
        const TColor color = swatches.colors[i];
        result.colors.append(
            {swatches.hasNames ? swatches.names[i] : ColorToHashHex(color), color});
    }
    return result;
}
