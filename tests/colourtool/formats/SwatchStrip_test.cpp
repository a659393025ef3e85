/*
 * Checks the BMP and GIF swatch strips: images with one black-framed swatch per record on a white
 * ground. stripBytes writes to a QBuffer, decode reads the result with Qt's image readers, and
 * expectStrip and worstChannelError probe pixels at the strip's offsets of 29 pixels per swatch
 * after a 4-pixel margin, 33 pixels high. The tests compare with reference files, require exact
 * colours while the GIF table suffices, bound the error past it, check the GIF width limit, and
 * have ImageMagick read both kinds.
 */
#include "colourtool/formats/PaletteExport.h"
#include "colourtool/formats/PaletteReaders.h"
#include "colourtool/formats/PaletteTypes.h"
#include "colourtool/formats/SwatchStrip.h"

#include "FormatsTestSupport.h"
#include "TestSettings.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace formats_test;

namespace {

// Any type but the GIF one goes to the BMP writer; a failed write is reported, yet the buffered
// bytes are still returned.
QByteArray stripBytes(int type, const THuewrightColorList& colors) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const FormatStatus status =
        type == etGifImage ? WriteGifStrip(colors, buffer) : WriteBmpStrip(colors, buffer);
    EXPECT_TRUE(status.ok()) << qPrintable(status.error);
    return buffer.data();
}

// Converting to RGB32 lets BMP and GIF pixels be read the same way.
QImage decode(const QByteArray& bytes, const char* format) {
    QImage image;
    EXPECT_TRUE(image.loadFromData(bytes, format)) << format;
    return image.convertToFormat(QImage::Format_RGB32);
}

TColor pixel(const QImage& image, int x, int y) {
    const QRgb rgb = image.pixel(x, y);
    return RgbToColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// The strip's geometry: white around and between the swatches, a black outline, the
// record's colour inside.
void expectStrip(const QImage& image, const THuewrightColorList& colors) {
    // Two swatches give 2 * 29 + 4 = 62 pixels across; no swatches give 4.
    ASSERT_EQ(image.width(), colors.size() * 29 + 4);
    ASSERT_EQ(image.height(), 33);
    EXPECT_EQ(pixel(image, 0, 0), clWhite);
    EXPECT_EQ(pixel(image, image.width() - 1, 32), clWhite);
    for (int i = 0; i < colors.size(); ++i) {
        // Swatch i's outline spans x from 29i + 4 to that plus 24 and y from 4 to 28; inside it,
        // from left + 1 to left + 23 and y 5 to 27, is the record's colour, with white on every
        // side.
        const int left = i * 29 + 4;
        SCOPED_TRACE(i);
        EXPECT_EQ(pixel(image, left - 1, 16), clWhite);
        EXPECT_EQ(pixel(image, left, 3), clWhite);
        EXPECT_EQ(pixel(image, left, 4), clBlack);
        EXPECT_EQ(pixel(image, left + 24, 28), clBlack);
        EXPECT_EQ(pixel(image, left + 12, 28), clBlack);
        EXPECT_EQ(pixel(image, left + 25, 16), clWhite);
        EXPECT_EQ(pixel(image, left + 12, 29), clWhite);
        EXPECT_EQ(pixel(image, left + 1, 5), colors[i].color);
        EXPECT_EQ(pixel(image, left + 23, 27), colors[i].color);
    }
}

int worstChannelError(const QImage& image, const THuewrightColorList& colors) {
    int worst = 0;
    for (int i = 0; i < colors.size(); ++i) {
        // 29i + 16 is left + 12, the middle column of the swatch, and row 16 is its middle row.
        const TColor got = pixel(image, i * 29 + 16, 16);
        const TColor want = colors[i].color;
        worst = qMax(worst, qAbs(RedOf(got) - RedOf(want)));
        worst = qMax(worst, qAbs(GreenOf(got) - GreenOf(want)));
        worst = qMax(worst, qAbs(BlueOf(got) - BlueOf(want)));
    }
    return worst;
}

} // namespace

TEST(SwatchStrip, BmpAndGifMatchTheirReferenceFiles) {
    const THuewrightColorList colors = {named("a", 58, 127, 192), named("b", 10, 5, 250),
                                        named("c", 255, 255, 255)};
    EXPECT_EQ(stripBytes(etBitmapImage, colors), readBytes(fixture("strip3.bmp")));
    EXPECT_EQ(stripBytes(etGifImage, colors), readBytes(fixture("strip3.gif")));
}

TEST(SwatchStrip, PixelsAreTheRecordsColours) {
    // A white record shows as white inside its black frame; duplicates stay duplicates.
    const THuewrightColorList colors = {named("a", 58, 127, 192), named("w", 255, 255, 255),
                                        named("k", 0, 0, 0), named("a", 58, 127, 192),
                                        named("d", 1, 2, 3)};
    expectStrip(decode(stripBytes(etBitmapImage, colors), "BMP"), colors);
    expectStrip(decode(stripBytes(etGifImage, colors), "GIF"), colors);
    // No colours still make a valid, empty strip.
    expectStrip(decode(stripBytes(etGifImage, {}), "GIF"), {});
}

TEST(SwatchStrip, ThreeHundredColoursMake8704PixelsAcross) {
    const THuewrightColorList colors = distinctColors(300);
    const QImage bmp = decode(stripBytes(etBitmapImage, colors), "BMP");
    // 300 * 29 + 4 = 8704.
    EXPECT_EQ(bmp.width(), 8704);
    expectStrip(bmp, colors);

    // Past 256 colours the GIF keeps its frame exact and matches each swatch to the
    // nearest table colour; the reader then finds a full table.
    const QByteArray gifBytes = stripBytes(etGifImage, colors);
    const QImage gif = decode(gifBytes, "GIF");
    EXPECT_EQ(gif.width(), 8704);
    EXPECT_EQ(pixel(gif, 0, 0), clWhite);
    EXPECT_EQ(pixel(gif, 4, 4), clBlack);
    // 8699 is 299 * 29 + 4 + 24, the right edge of the last outline.
    EXPECT_EQ(pixel(gif, 8703 - 4, 28), clBlack);
    EXPECT_LE(worstChannelError(gif, colors), 24);
    // QBuffer takes a non-const pointer; the buffer is only opened for reading.
    QBuffer buffer(const_cast<QByteArray*>(&gifBytes));
    buffer.open(QIODevice::ReadOnly);
    const ImportResult read = ReadGifColors(buffer);
    EXPECT_LE(read.colors.size(), 256);
    // The table starts with the strip's white and black, named by their hex since the GIF carries
    // no names.
    EXPECT_EQ(read.colors.mid(0, 2),
              THuewrightColorList({named("#FFFFFF", 255, 255, 255), named("#000000", 0, 0, 0)}));
}

TEST(SwatchStrip, GifIsExactUpTo256ColoursWhateverTheRecordCount) {
    // 254 colours plus the white and black of the strip fill the table exactly; repeats
    // of them add no colours.
    THuewrightColorList colors = distinctColors(254);
    // The first 100 colours again, making 354 records that still use only 256 distinct colours.
    colors += colors.mid(0, 100);
    const QImage gif = decode(stripBytes(etGifImage, colors), "GIF");
    expectStrip(gif, colors);
    EXPECT_EQ(worstChannelError(gif, colors), 0);
}

TEST(SwatchStrip, GifWidthLimitIs2259Colours) {
    // 2259 * 29 + 4 = 65515 fits under 65,535; 2260 swatches would need 65544.
    EXPECT_EQ(kMaxGifStripColors, 2259);
    const QImage widest = decode(stripBytes(etGifImage, distinctColors(2259)), "GIF");
    EXPECT_EQ(widest.width(), 65515);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const FormatStatus status = WriteGifStrip(distinctColors(2260), buffer);
    EXPECT_FALSE(status.ok());
    EXPECT_TRUE(status.error.contains("65,535")) << qPrintable(status.error);
    // A refused strip writes nothing to the device.
    EXPECT_TRUE(buffer.data().isEmpty());
}

TEST(SwatchStrip, ImageMagickReadsBothStrips) {
    const QString identify = QStandardPaths::findExecutable("identify");
    if (identify.isEmpty())
        GTEST_SKIP() << "ImageMagick's identify is not installed";
    TestSettings settings;
    const THuewrightColorList colors = {named("a", 58, 127, 192), named("b", 10, 5, 250)};
    for (int type : {etGifImage, etBitmapImage}) {
        const QString path = settings.file("strip" + FindExportType(type)->extension);
        ASSERT_TRUE(ExportColors(type, colors, path).ok());
        QProcess process;
        // Samples inside the first swatch at (5,5), inside the second at (34,27), on the first
        // outline at (4,4) and in the margin at (3,16); 62 by 33 is the size for two swatches.
        process.start(identify, {"-format",
                                 "%w %h %[hex:p{5,5}] %[hex:p{34,27}] %[hex:p{4,4}] "
                                 "%[hex:p{3,16}]",
                                 path});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
        EXPECT_EQ(process.readAllStandardOutput(), QByteArray("62 33 3A7FC0 0A05FA 000000 FFFFFF"))
            << qPrintable(path);
    }
}
