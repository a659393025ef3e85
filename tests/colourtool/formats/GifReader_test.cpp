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
