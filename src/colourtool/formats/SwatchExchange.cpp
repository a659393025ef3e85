#include "PaletteReaders.h"
#include "PaletteWriters.h"

#include "ColourSpaces.h"
#include "colourtool/core/ColorConversions.h"

#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace {

constexpr QByteArrayView kSignature("ASEF");
constexpr quint16 kColorEntry = 0x0001;
constexpr quint16 kNormalColor = 2;
constexpr qsizetype kMaxNameUnits = 0xFFFF; // with the closing zero
// The smallest block: its type, its length, and a grey entry without a name.
constexpr qsizetype kSmallestBlock = 2 + 4 + 2 + 4 + 4;

// Big-endian values from a byte range; every read says whether the range held it.
class BigEndianReader {
public:
    explicit BigEndianReader(QByteArrayView bytes) : m_bytes(bytes) {}

    qsizetype left() const { return m_bytes.size() - m_at; }
    bool atEnd() const { return left() == 0; }

    bool take(qsizetype count, QByteArrayView* out) {
        if (count < 0 || count > left())
            return false;
        *out = m_bytes.sliced(m_at, count);
        m_at += count;
        return true;
    }
    bool u16(quint16* value) { return number(value); }
    bool u32(quint32* value) { return number(value); }
    bool f32(float* value) {
        quint32 bits = 0;
        if (!number(&bits))
            return false;
        std::memcpy(value, &bits, sizeof bits);
        return true;
    }

private:
    template <typename T> bool number(T* value) {
        QByteArrayView bytes;
        if (!take(sizeof(T), &bytes))
            return false;
        *value = qFromBigEndian<T>(bytes.data());
        return true;
    }

    QByteArrayView m_bytes;
    qsizetype m_at = 0;
};

// The name of an entry: UTF-16 units, of which the first zero ends the text.
bool readName(BigEndianReader& block, QString* name) {
    quint16 units = 0;
    QByteArrayView bytes;
    if (!block.u16(&units) || !block.take(qsizetype(units) * 2, &bytes))
        return false;
    QString text(units, Qt::Uninitialized);
    qFromBigEndian<quint16>(bytes.data(), units, text.data());
    const qsizetype end = text.indexOf(QChar(u'\0'));
    if (end >= 0)
        text.truncate(end);
    *name = text;
    return true;
}

// The colour of an entry from its model and values; false when the values are missing.
bool readColor(BigEndianReader& block, QByteArrayView model, TColor* color, bool* known) {
    const struct {
        QByteArrayView model;
        int values;
    } kModels[] = {{"RGB ", 3}, {"CMYK", 4}, {"Gray", 1}, {"LAB ", 3}};
    *known = false;
    for (const auto& entry : kModels) {
        if (entry.model != model)
            continue;
        *known = true;
        float v[4] = {0, 0, 0, 0};
        for (int i = 0; i < entry.values; ++i) {
            if (!block.f32(&v[i]))
                return false;
        }
        if (model == "RGB ")
            *color = SrgbUnitsToColor(v[0], v[1], v[2]);
        else if (model == "CMYK")
            *color = CmykUnitsToColor(v[0], v[1], v[2], v[3]);
        else if (model == "Gray")
            *color = SrgbUnitsToColor(v[0], v[0], v[0]);
        else
            *color = LabToColor(v[0] * 100.0, v[1], v[2]);
        return true;
    }
    return false;
}

// The four letters of a colour model for a message, whatever bytes they are.
QString printable(QByteArrayView model) {
    QString text = QString::fromLatin1(model);
    for (QChar& c : text) {
        if (!c.isPrint())
            c = u'?';
    }
    return text;
}

QString readEntry(QByteArrayView bytes, int number, ImportResult& result) {
    BigEndianReader block(bytes);
    QString name;
    QByteArrayView model;
    TColor color = clBlack;
    bool known = false;
    if (!readName(block, &name) || !block.take(4, &model))
        return QStringLiteral("Swatch %1 of the file is damaged.").arg(number);
    if (!readColor(block, model, &color, &known)) {
        if (!known)
            return QStringLiteral("Swatch %1 has the color model \"%2\", which cannot be read.")
                .arg(number)
                .arg(printable(model));
        return QStringLiteral("Swatch %1 of the file is damaged.").arg(number);
    }
    // The swatch kind (global, spot, normal) that follows says nothing about the colour.
    result.colors.append({name.isEmpty() ? ColorToHashHex(color) : name, color});
    return {};
}

QString readBlocks(BigEndianReader& file, quint32 count, ImportResult& result) {
    int swatches = 0;
    for (quint32 i = 0; i < count; ++i) {
        quint16 type = 0;
        quint32 length = 0;
        QByteArrayView body;
        if (!file.u16(&type) || !file.u32(&length) || !file.take(qsizetype(length), &body))
            return QStringLiteral("The swatch exchange file ends inside block %1 of %2.")
                .arg(i + 1)
                .arg(count);
        // Group starts and ends only frame colours that are read all the same; blocks of
        // other kinds are passed over.
        if (type != kColorEntry)
            continue;
        const QString error = readEntry(body, ++swatches, result);
        if (!error.isEmpty())
            return error;
    }
    return {};
}

void appendU16(QByteArray& bytes, quint16 value) {
    char word[2];
    qToBigEndian(value, word);
    bytes.append(word, 2);
}

void appendU32(QByteArray& bytes, quint32 value) {
    char word[4];
    qToBigEndian(value, word);
    bytes.append(word, 4);
}

void appendF32(QByteArray& bytes, float value) {
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    appendU32(bytes, bits);
}

// A name as the file keeps it: no zero inside, which would end it, and no more units than
// the length word can count; a pair of surrogates is never split.
QString storedName(const QString& name) {
    QString text = name;
    text.replace(QChar(u'\0'), QChar(u' '));
    if (text.size() > kMaxNameUnits - 1) {
        qsizetype cut = kMaxNameUnits - 1;
        if (text[cut - 1].isHighSurrogate())
            --cut;
        text.truncate(cut);
    }
    return text;
}

} // namespace

ImportResult ReadSwatchExchange(QIODevice& in) {
    ImportResult result;
    const QByteArray bytes = in.readAll();
    BigEndianReader file(bytes);
    QByteArrayView signature;
    quint16 major = 0, minor = 0;
    quint32 count = 0;
    if (!file.take(4, &signature) || signature != kSignature || !file.u16(&major) ||
        !file.u16(&minor) || !file.u32(&count)) {
        result.error = QStringLiteral("This is not an Adobe Swatch Exchange file.");
        return result;
    }
    if (major != 1) {
        result.error = QStringLiteral("Swatch exchange files of version %1.%2 cannot be read.")
                           .arg(major)
                           .arg(minor);
        return result;
    }
    result.colors.reserve(qsizetype(qMin<qint64>(count, file.left() / kSmallestBlock)));
    const QString error = readBlocks(file, count, result);
    if (!error.isEmpty()) {
        result.colors.clear();
        result.error = error;
    }
    return result;
}

QByteArray SwatchExchangeBytes(const THuewrightColorList& colors) {
    QByteArray bytes = "ASEF";
    appendU16(bytes, 1);
    appendU16(bytes, 0);
    appendU32(bytes, quint32(colors.size()));
    for (const THuewrightColor& record : colors) {
        const QString name = storedName(record.name);
        const quint16 units = quint16(name.size() + 1);
        appendU16(bytes, kColorEntry);
        // The name's length word and units, the model, three values and the swatch kind.
        appendU32(bytes, quint32(2 + units * 2 + 4 + 3 * 4 + 2));
        appendU16(bytes, units);
        for (QChar c : name)
            appendU16(bytes, c.unicode());
        appendU16(bytes, 0);
        bytes += "RGB ";
        for (int channel : {RedOf(record.color), GreenOf(record.color), BlueOf(record.color)})
            appendF32(bytes, float(channel / 255.0));
        appendU16(bytes, kNormalColor);
    }
    return bytes;
}

FormatStatus WriteSwatchExchange(const THuewrightColorList& colors, QIODevice& out) {
    return WriteAll(out, SwatchExchangeBytes(colors));
}
