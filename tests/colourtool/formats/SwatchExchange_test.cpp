/*
 * Checks the swatch exchange writer and reader. AseBuilder assembles files field by field in
 * big-endian order, so the reader can be given exact, hand-made and damaged input, while
 * walkLayout parses written files by strict rules of its own rather than through the reader. Tests
 * cover the header and first block byte for byte, every colour model and group block on read, the
 * message for each kind of damage, and an export and import through a file.
 */
#include "colourtool/core/ColorConversions.h"
#include "colourtool/formats/PaletteExport.h"
#include "colourtool/formats/PaletteImport.h"
#include "colourtool/formats/PaletteReaders.h"
#include "colourtool/formats/PaletteTypes.h"
#include "colourtool/formats/PaletteWriters.h"

#include "FormatsTestSupport.h"
#include "TestSettings.h"

#include <QBuffer>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace formats_test;

namespace {

// Runs the reader over an in-memory buffer of the given bytes.
ImportResult readAse(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadSwatchExchange(buffer);
}

// Reduces records to name=#HEX strings, so a whole read compares as one list.
QStringList summary(const THuewrightColorList& colors) {
    QStringList result;
    for (const THuewrightColor& record : colors)
        result << QStringLiteral("%1=%2").arg(record.name, ColorToHashHex(record.color));
    return result;
}

// Builds swatch exchange files block by block.
class AseBuilder {
public:
    // Writes the 12-byte header: signature, major and minor version words, then the block count,
    // which is taken as given and need not match the blocks added, so wrong counts can be built.
    explicit AseBuilder(quint32 blocks, QByteArray signature = "ASEF", quint16 major = 1) {
        m_bytes = signature;
        u16(major).u16(0).u32(blocks);
    }
    AseBuilder& u16(quint16 v) { return put(v); }
    AseBuilder& u32(quint32 v) { return put(v); }
    // Copies the float's bits into an integer so they are written big-endian like every other
    // field.
    AseBuilder& f32(float v) {
        quint32 bits;
        std::memcpy(&bits, &v, 4);
        return put(bits);
    }
    // A block: its type, its length, then `body`.
    AseBuilder& block(quint16 type, const QByteArray& body) {
        // The length counts the body only, not the six bytes of type and length.
        u16(type).u32(quint32(body.size()));
        m_bytes += body;
        return *this;
    }
    // The body is built in a second builder with its header cleared, then wrapped as block type 1:
    // name, four model bytes, one float per value, then the kind word. Exactly four bytes of model
    // are read, so the text must be at least that long.
    AseBuilder& color(const QString& name, const char* model, std::initializer_list<float> values,
                      quint16 kind = 2) {
        AseBuilder body(0);
        body.m_bytes.clear();
        body.name(name).m_bytes += QByteArray(model, 4);
        for (float v : values)
            body.f32(v);
        body.u16(kind);
        return block(0x0001, body.m_bytes);
    }
    // A 0xC001 block whose body is only a name.
    AseBuilder& group(const QString& name) {
        AseBuilder body(0);
        body.m_bytes.clear();
        body.name(name);
        return block(0xC001, body.m_bytes);
    }
    AseBuilder& name(const QString& text) {
        // The count is UTF-16 units plus the closing zero: 'Sky Blue' gives 9, and a character
        // outside the BMP adds two units.
        u16(quint16(text.size() + 1));
        for (QChar c : text)
            u16(c.unicode());
        return u16(0);
    }
    QByteArray bytes() const { return m_bytes; }

private:
    template <typename T> AseBuilder& put(T v) {
        char b[sizeof(T)];
        // Every multi-byte field goes out most significant byte first.
        qToBigEndian(v, b);
        m_bytes.append(b, sizeof(T));
        return *this;
    }
    QByteArray m_bytes;
};

// Walks a file by the layout swatch exchange readers expect, apart from our reader: the
// signature and version 1.0, a block count that matches the blocks, each block's length
// exactly covering its content, names counted in UTF-16 units with their closing zero,
// RGB values in 0..1, a known swatch kind, and nothing after the last block.
bool walkLayout(const QByteArray& bytes, THuewrightColorList* colors, QString* problem) {
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    auto u16 = [&](qsizetype at) { return qFromBigEndian<quint16>(data + at); };
    auto u32 = [&](qsizetype at) { return qFromBigEndian<quint32>(data + at); };
    // The header needs 12 bytes, the ASEF signature and version 1.0.
    if (bytes.size() < 12 || !bytes.startsWith("ASEF") || u16(4) != 1 || u16(6) != 0)
        return *problem = "header", false;
    const quint32 count = u32(8);
    qsizetype at = 12;
    for (quint32 i = 0; i < count; ++i) {
        // Only colour blocks, type 1, are accepted, so a written file must hold no group blocks.
        if (at + 6 > bytes.size() || u16(at) != 0x0001)
            return *problem = QStringLiteral("block %1 type").arg(i), false;
        const qsizetype length = u32(at + 2), start = at + 6;
        const quint16 units = u16(start);
        // model is where the four model bytes begin, past the length word and the name units; for
        // 'Sky Blue' that is start + 2 + 18.
        const qsizetype model = start + 2 + units * 2;
        // The length must cover exactly the name length word, the units, the model, three floats
        // and the kind: for 9 units, 2 + 18 + 4 + 12 + 2 = 38, the length the first test expects.
        // The name's last unit must be zero and the kind at most 2.
        if (units == 0 || length != 2 + units * 2 + 4 + 12 + 2 || start + length > bytes.size() ||
            u16(model - 2) != 0 || bytes.mid(model, 4) != "RGB " || u16(start + length - 2) > 2)
            return *problem = QStringLiteral("block %1 layout").arg(i), false;
        QString name;
        // Stops one unit short to leave out the closing zero; a surrogate pair comes back as two
        // QChars, which together rebuild the character.
        for (int u = 0; u + 1 < units; ++u)
            name += QChar(u16(start + 2 + u * 2));
        int channel[3];
        for (int c = 0; c < 3; ++c) {
            float v;
            const quint32 bits = u32(model + 4 + c * 4);
            std::memcpy(&v, &bits, 4);
            // Written as a negation so that NaN, which fails both comparisons, is rejected too.
            if (!(v >= 0 && v <= 1))
                return *problem = QStringLiteral("block %1 value").arg(i), false;
            // Scales to 0..255 and rounds to nearest, so 127/255 comes back as 127.
            channel[c] = qRound(v * 255);
        }
        colors->append({name, RgbToColor(channel[0], channel[1], channel[2])});
        at = start + length;
    }
    if (at != bytes.size())
        return *problem = "bytes after the last block", false;
    return true;
}

} // namespace

TEST(SwatchExchange, WrittenFilesHaveTheExchangeLayout) {
    const THuewrightColorList colors = {named("Sky Blue", 58, 127, 192),
                                        named("Grün 🎨", 255, 255, 255), named("", 1, 2, 3)};
    const QByteArray bytes = SwatchExchangeBytes(colors);
    // The header and first block byte for byte: type 1, length 38, 9 units, "Sky Blue", a
    // zero, "RGB ", three values, swatch kind 2.
    const QByteArray first =
        AseBuilder(3).color("Sky Blue", "RGB ", {58 / 255.0f, 127 / 255.0f, 192 / 255.0f}).bytes();
    // The builder with count 3 gives the expected header and first block, with each float computed
    // as channel / 255.
    EXPECT_EQ(bytes.left(first.size()), first);
    EXPECT_EQ(bytes.mid(12, 6), QByteArray("\x00\x01\x00\x00\x00\x26", 6));
    THuewrightColorList walked;
    QString problem;
    ASSERT_TRUE(walkLayout(bytes, &walked, &problem)) << qPrintable(problem);
    // Walking back yields the same names and colours, including the name outside ASCII and the
    // empty name, which still has one unit, its zero, as walkLayout demands.
    EXPECT_EQ(walked, colors);

    // A zero inside a name would end it early: it is written as a space.
    walked.clear();
    const QString withZero = QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b");
    ASSERT_TRUE(walkLayout(SwatchExchangeBytes({{withZero, clRed}}), &walked, &problem));
    EXPECT_EQ(walked.value(0).name, QStringLiteral("a b"));
}

TEST(SwatchExchange, ReadsEveryColourModelAndFlattensGroups) {
    // Nine blocks: the six colours plus a group start, an empty 0xC002 block and an unknown type
    // 0x0042, which the reader passes over; the group's name is dropped and its colours join the
    // flat list.
    const QByteArray file = AseBuilder(9)
                                .color("Loose", "RGB ", {1, 0.5f, 0})
                                .group("Brand")
                                .color("Ink", "CMYK", {0, 1, 1, 0.5f}, 1)
                                .color("Mid grey", "Gray", {0.5f}, 0)
                                .color("Lab red", "LAB ", {0.5429f, 80.82f, 69.91f})
                                .block(0xC002, {})
                                .block(0x0042, "unknown kind of block")
                                .color("", "RGB ", {0.2f, 0.4f, 0.6f})
                                .color("Clipped", "RGB ", {2, -1, std::nanf("")})
                                .bytes();
    // The reader ignores bytes after the last counted block, though walkLayout would reject them
    // in a written file.
    const ImportResult read = readAse(file + "trailing bytes after the last block");
    ASSERT_TRUE(read.ok()) << qPrintable(read.error);
    // A channel of 0.5 becomes 0x80; CMYK 0, 1, 1, 0.5 gives #800000 and grey 0.5 gives #808080.
    // The unnamed swatch takes its hex as its name, and in Clipped, 2 becomes 255 while -1 and NaN
    // become 0.
    EXPECT_EQ(summary(read.colors),
              QStringList({"Loose=#FF8000", "Ink=#800000", "Mid grey=#808080", "Lab red=#FF0000",
                           "#336699=#336699", "Clipped=#FF0000"}));
}

TEST(SwatchExchange, BrokenFilesSayWhyAndBringNothing) {
    const QByteArray good = AseBuilder(2).color("a", "RGB ", {1, 1, 1}).bytes();
    // good promises two blocks but holds one; the case after it adds a second block cut one byte
    // short, with mid(12) dropping that builder's header. A CMYK swatch given three values is too
    // short for four, the 0xFFFF case holds a name length far past its two bytes, and the last
    // promises 4294967295 blocks with none present.
    const struct {
        QByteArray file;
        const char* message;
    } cases[] = {
        {"", "not an Adobe Swatch Exchange file"},
        {AseBuilder(0, "8BPS").bytes(), "not an Adobe Swatch Exchange file"},
        {AseBuilder(1, "ASEF", 2).bytes(), "version 2.0 cannot be read"},
        {good, "ends inside block 2 of 2"},
        {good + AseBuilder(0).color("b", "RGB ", {1, 1, 1}).bytes().mid(12).chopped(1),
         "ends inside block 2 of 2"},
        {AseBuilder(1).color("c", "HSB ", {1, 1, 1}).bytes(), "\"HSB \", which cannot be read"},
        {AseBuilder(1).color("d", "CMYK", {1, 1, 1}).bytes(), "Swatch 1 of the file is damaged"},
        {AseBuilder(1).block(1, QByteArray("\xFF\xFF", 2)).bytes(), "Swatch 1 of the file is"},
        {AseBuilder(0xFFFFFFFF).bytes(), "ends inside block 1 of 4294967295"},
    };
    for (const auto& c : cases) {
        const ImportResult read = readAse(c.file);
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.message))) << qPrintable(read.error);
        // No case keeps any colours, not even the two whose first swatch reads whole before the
        // damage.
        EXPECT_TRUE(read.colors.isEmpty()) << qPrintable(read.error);
    }
}

TEST(SwatchExchange, AnExportReadsBackUnchanged) {
    TestSettings settings;
    // 1001 records, starting with a name outside the BMP, must come back equal through a file, so
    // each channel survives the float encoding exactly.
    const THuewrightColorList colors =
        THuewrightColorList{named("Grün 🎨", 1, 2, 3)} + distinctColors(1000);
    const QString path = settings.file("brand.ase");
    ASSERT_TRUE(ExportColors(etSwatchExchange, colors, path).ok());
    const ImportResult read = ImportPaletteFile(itSwatchExchange, path);
    ASSERT_TRUE(read.ok()) << qPrintable(read.error);
    EXPECT_EQ(read.colors, colors);
}
