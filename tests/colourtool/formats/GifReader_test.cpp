#include "colourtool/formats/PaletteReaders.h"

#include "FormatsTestSupport.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <gif_lib.h>

using namespace formats_test;

namespace {

struct Frame {
    QVector<TColor> localTable; // none when empty
    int transparent = -1;       // a control block before the frame when set
    int width = 1;
    QVector<GifPixelType> pixels;
};

int appendToBuffer(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// Tables are padded with black to the next power of two, as GIF needs.
ColorMapObject* makeTable(const QVector<TColor>& colors) {
    int size = 2;
    while (size < colors.size())
        size *= 2;
    ColorMapObject* table = GifMakeMapObject(size, nullptr);
    for (int i = 0; i < size; ++i) {
        const TColor c = i < colors.size() ? colors[i] : clBlack;
        table->Colors[i] = {GifByteType(RedOf(c)), GifByteType(GreenOf(c)), GifByteType(BlueOf(c))};
    }
    return table;
}

QByteArray makeGif(const QVector<TColor>& globalTable, const QVector<Frame>& frames) {
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, appendToBuffer, &error);
    EGifSetGifVersion(gif, true);
    ColorMapObject* global = globalTable.isEmpty() ? nullptr : makeTable(globalTable);
    EXPECT_EQ(EGifPutScreenDesc(gif, 16, 16, 8, 0, global), GIF_OK);
    GifFreeMapObject(global);
    for (const Frame& frame : frames) {
        if (frame.transparent >= 0) {
            const GifByteType control[4] = {1, 0, 0, GifByteType(frame.transparent)};
            EXPECT_EQ(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control), GIF_OK);
        }
        ColorMapObject* local = frame.localTable.isEmpty() ? nullptr : makeTable(frame.localTable);
        const int height = int(frame.pixels.size()) / frame.width;
        EXPECT_EQ(EGifPutImageDesc(gif, 0, 0, frame.width, height, false, local), GIF_OK);
        GifFreeMapObject(local);
        QVector<GifPixelType> pixels = frame.pixels;
        for (int y = 0; y < height; ++y)
            EXPECT_EQ(EGifPutLine(gif, pixels.data() + y * frame.width, frame.width), GIF_OK);
    }
    EXPECT_EQ(EGifCloseFile(gif, &error), GIF_OK);
    return bytes;
}

ImportResult readGif(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadGifColors(buffer);
}

// A GIF written code by code, for streams no encoder would write: a four-colour global
// table (red, green, blue, yellow), one frame of the claimed size, minimum code size 2.
class CodeWriter {
public:
    static constexpr int kClear = 4;
    static constexpr int kEnd = 5;

    // Codes are packed at the width a reader uses for each: it grows once the table
    // reaches the next power of two, and is reset by a clear code.
    void code(int value) {
        m_bits |= quint64(value) << m_count;
        m_count += m_width;
        while (m_count >= 8) {
            m_data.append(char(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
        if (value == kClear) {
            m_next = kClear + 2;
            m_width = 3;
            m_first = true;
            return;
        }
        if (!m_first && m_next < 4096)
            ++m_next;
        m_first = false;
        if (m_next >= (1 << m_width) && m_width < 12)
            ++m_width;
    }
    int next() const { return m_next; }

    QByteArray gif(int width, int height) {
        QByteArray data = m_data;
        if (m_count > 0)
            data.append(char(m_bits & 0xFF));
        QByteArray bytes("GIF89a");
        const auto word = [&bytes](int value) {
            bytes.append(char(value & 0xFF));
            bytes.append(char(value >> 8));
        };
        word(width);
        word(height);
        bytes.append("\xA1\x00\x00", 3); // a global table of four entries
        bytes.append("\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF\xFF\xFF\x00", 12);
        bytes.append(',');
        word(0);
        word(0);
        word(width);
        word(height);
        bytes.append('\0');
        bytes.append('\2'); // minimum code size
        for (qsizetype at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            bytes.append(char(block.size()));
            bytes.append(block);
        }
        bytes.append('\0');
        bytes.append(';');
        return bytes;
    }

private:
    QByteArray m_data;
    quint64 m_bits = 0;
    int m_count = 0;
    int m_width = 3;
    int m_next = kClear + 2;
    bool m_first = true;
};

const TColor kRed = RgbToColor(255, 0, 0);
const TColor kGreen = RgbToColor(0, 255, 0);
const TColor kBlue = RgbToColor(0, 0, 255);
const TColor kYellow = RgbToColor(255, 255, 0);

} // namespace

TEST(GifReader, TakesTheColoursInUseOnceEachInTableOrder) {
    // Entry 2 repeats red and entry 4 is never drawn.
    const QByteArray gif =
        makeGif({kRed, kGreen, kRed, kBlue, kYellow}, {{{}, -1, 2, {3, 0, 2, 0}}});
    const ImportResult result = readGif(gif);
    ASSERT_TRUE(result.ok()) << qPrintable(result.error);
    EXPECT_EQ(result.colors, THuewrightColorList({{"#FF0000", kRed}, {"#0000FF", kBlue}}));
}

TEST(GifReader, EveryFrameCountsButTransparentPixelsDoNot) {
    const QVector<Frame> frames = {
        {{}, -1, 2, {0, 0}},
        // Its own table; entry 0 is transparent here, so its white shows nothing.
        {{clWhite, kGreen, kRed}, 0, 3, {0, 1, 2}},
        // The control block spoke for the frame before only.
        {{kYellow, kBlue}, -1, 1, {0}},
    };
    const ImportResult result = readGif(makeGif({kRed, kBlue}, frames));
    ASSERT_TRUE(result.ok()) << qPrintable(result.error);
    EXPECT_EQ(result.colors,
              THuewrightColorList({{"#FF0000", kRed}, {"#00FF00", kGreen}, {"#FFFF00", kYellow}}));
}

TEST(GifReader, BrokenImagesAreErrors) {
    const QByteArray good = makeGif({kRed, kGreen}, {{{}, -1, 4, QVector<GifPixelType>(64, 1)}});
    ASSERT_TRUE(readGif(good).ok());

    // The image descriptor follows the 6-byte signature, the 7-byte screen and the table.
    QByteArray huge = good;
    const int descriptor = 6 + 7 + 2 * 3;
    ASSERT_EQ(huge[descriptor], ',');
    huge.replace(descriptor + 5, 4, QByteArray(4, '\xFF')); // 65535 x 65535
    const QByteArray cases[] = {QByteArray(), QByteArray("not a picture at all"),
                                good.left(good.size() - 8), huge};
    for (const QByteArray& bytes : cases) {
        const ImportResult result = readGif(bytes);
        EXPECT_FALSE(result.ok()) << bytes.size();
        EXPECT_TRUE(result.error.startsWith("The GIF image cannot be read"))
            << qPrintable(result.error);
        EXPECT_TRUE(result.colors.isEmpty());
    }
}

// Codes can stand for thousands of pixels each, so a file of a few hundred kilobytes may
// hold a frame of hundreds of millions. Reading it costs what the file holds.
TEST(GifReader, AHugeFrameAtFullCompressionIsReadFromItsCodes) {
    CodeWriter codes;
    codes.code(CodeWriter::kClear);
    codes.code(2); // blue
    qint64 pixels = 1;
    int length = 1;
    // Each new code is the one the table is about to hold: the last string and one more.
    while (codes.next() < 4096) {
        pixels += ++length;
        codes.code(codes.next());
    }
    const int width = 20000, height = 20000;
    while (pixels < qint64(width) * height) {
        codes.code(4095);
        pixels += length;
    }
    codes.code(CodeWriter::kEnd);
    const QByteArray gif = codes.gif(width, height);
    EXPECT_LT(gif.size(), 200 * 1024);
    const ImportResult result = readGif(gif);
    ASSERT_TRUE(result.ok()) << qPrintable(result.error);
    EXPECT_EQ(result.colors, THuewrightColorList({{"#0000FF", kBlue}}));
}

TEST(GifReader, CodesThatCannotFillTheFrameAreRefused) {
    const auto read = [](std::initializer_list<int> list, int width, int height) {
        CodeWriter codes;
        for (int code : list)
            codes.code(code);
        return readGif(codes.gif(width, height));
    };
    const struct {
        const char* what;
        ImportResult result;
        const char* reason;
    } rows[] = {
        {"the data ends", read({CodeWriter::kClear, 0, 1, 6, 7}, 65535, 65535),
         "Image is defective, decoding aborted"},
        {"the end code comes early", read({CodeWriter::kClear, 0, 1, CodeWriter::kEnd}, 3, 1),
         "Image EOF detected before image complete"},
        {"a code the table does not hold", read({CodeWriter::kClear, 0, 7, 1, 1}, 4, 1),
         "Image is defective, decoding aborted"},
        {"a first code that is no colour", read({CodeWriter::kClear, 7, 1, 1}, 3, 1),
         "Image is defective, decoding aborted"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.result.error,
                  QStringLiteral("The GIF image cannot be read: ") + QLatin1String(row.reason))
            << row.what;
        EXPECT_TRUE(row.result.colors.isEmpty()) << row.what;
    }
    // Codes past the frame's end are not looked at.
    const ImportResult enough = read({CodeWriter::kClear, 0, 3, 6, 15}, 3, 1);
    ASSERT_TRUE(enough.ok()) << qPrintable(enough.error);
    EXPECT_EQ(enough.colors, THuewrightColorList({{"#FF0000", kRed}, {"#FFFF00", kYellow}}));
}
