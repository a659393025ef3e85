/*
 * Tests the byte-level readers for Adobe colour tables, JASC palettes and Adobe swatches, the ACO
 * colour-space conversion, and ImportPaletteFile's choice of reader by type along with its
 * missing-file errors. readWith hands bytes to any reader that takes a QIODevice&. summary
 * flattens colours to name=r,g,b, so one comparison checks names, channel values and order. The
 * last test measures glibc's heap counters around a large import and skips where they cannot be
 * read.
 */
#include "colourtool/formats/ImportFilter.h"
#include "colourtool/formats/PaletteImport.h"
#include "colourtool/formats/PaletteReaders.h"
#include "colourtool/formats/PaletteTypes.h"
#include "colourtool/formats/SchemeColors.h"

#include "FormatsTestSupport.h"
#include "TestSettings.h"

#include <QBuffer>
#include <QFileInfo>
#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace formats_test;

namespace {

// A plain function pointer, so each reader with this signature shares one helper.
ImportResult readWith(ImportResult (*reader)(QIODevice&), const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return reader(buffer);
}

QStringList summary(const THuewrightColorList& colors) {
    QStringList result;
    for (const THuewrightColor& record : colors)
        result << QStringLiteral("%1=%2,%3,%4")
                      .arg(record.name)
                      .arg(RedOf(record.color))
                      .arg(GreenOf(record.color))
                      .arg(BlueOf(record.color));
    return result;
}

} // namespace

TEST(ActReader, ReadsExactly256EntriesAndNoMore) {
    // 768 bytes are 256 entries of three bytes each. Only the first two are set, so the other 254
    // stay black, and the bytes appended past 768 must be ignored.
    QByteArray table(768, '\0');
    table.replace(0, 6, QByteArray("\xFF\x00\x00\x12\x34\x56", 6));
    const ImportResult full = readWith(ReadAdobeColorTable, table + "trailing bytes");
    ASSERT_TRUE(full.ok());
    ASSERT_EQ(full.colors.size(), 256);
    EXPECT_EQ(summary(full.colors.mid(0, 3)),
              QStringList({"#FF0000=255,0,0", "#123456=18,52,86", "#000000=0,0,0"}));

    // With black and white filtered, only the colours in use arrive.
    THuewrightColorList scheme;
    // Of 256 entries, 254 are black; only red and #123456 are left, giving 2.
    EXPECT_EQ(AppendImported(scheme, full.colors, ioNoBlackWhite), 2);

    // 767 bytes hold 255 whole entries (765 bytes) plus two spare. The error names the size, yet
    // the whole entries are still returned.
    const ImportResult shortFile = readWith(ReadAdobeColorTable, table.left(767));
    EXPECT_FALSE(shortFile.ok());
    EXPECT_TRUE(shortFile.error.contains("767")) << qPrintable(shortFile.error);
    EXPECT_EQ(shortFile.colors.size(), 255); // the whole entries before the end
    EXPECT_FALSE(readWith(ReadAdobeColorTable, {}).ok());
}

TEST(PalReader, LinesSplitAtSpacesOnly) {
    struct Case {
        const char* text;
        QStringList colors;
    };
    // Only lines of exactly three space-separated pieces are colours; the header lines and the
    // other lines here are skipped. A tab is not a separator. Values keep their low byte: 300
    // gives 44, -1 gives 255, 256 gives 0, $1FF gives 255. A '$' prefix is hex in either case, '+'
    // is accepted, and a bare CR ends a line.
    const Case cases[] = {
        {"JASC-PAL\r\n0100\r\n256\r\n255 0 0\r\n", {"#FF0000=255,0,0"}},
        {"255\t0\t0\r\n1 2\r\n1 2 3 4\r\n\r\n   \r\n", {}},
        {"  1   2  3  \n", {"#010203=1,2,3"}},
        {"300 0 0\n-1 256 $1FF\n", {"#2C0000=44,0,0", "#FF00FF=255,0,255"}},
        {"$ff $A0 +7\r4 5 6", {"#FFA007=255,160,7", "#040506=4,5,6"}},
        {"$FFFFFFFF 0 -2147483648\n", {"#FF0000=255,0,0"}},
    };
    for (const Case& c : cases) {
        const ImportResult result = readWith(ReadJascPalette, c.text);
        EXPECT_TRUE(result.ok()) << c.text << qPrintable(result.error);
        EXPECT_EQ(summary(result.colors), c.colors) << c.text;
    }
}

TEST(PalReader, APieceThatIsNoIntegerStopsTheRead) {
    struct Case {
        QByteArray text;
        QByteArray error; // some are built here, so they must own their bytes
    };
    // The tab stays inside "3\t" because tabs do not split. A lone '$' has no digits. 2147483648
    // is one past the largest int. A 100000-digit piece is quoted as its first 64 digits and
    // "...".
    const Case cases[] = {
        {"1 2 3\r\n4 x 6\r\n7 8 9\r\n", "'x' is not a valid integer value (line 2)."},
        {"1 2 3\n\n1 2 3\t\n", "'3\t' is not a valid integer value (line 3)."},
        {"1 2 2147483648\n", "'2147483648' is not a valid integer value (line 1)."},
        {"1 $ 3\n", "'$' is not a valid integer value (line 1)."},
        {"1 2 " + QByteArray(100000, '7') + "\n",
         "'" + QByteArray(64, '7') + "...' is not a valid integer value (line 1)."},
    };
    for (const Case& c : cases) {
        const ImportResult result = readWith(ReadJascPalette, c.text);
        EXPECT_EQ(result.error, QString::fromLatin1(c.error));
    }
    // Colours read before the bad line stay with the error.
    EXPECT_EQ(summary(readWith(ReadJascPalette, cases[0].text).colors),
              QStringList{"#010203=1,2,3"});
}

TEST(PalReader, ImportingTheSameFileTwiceRespectsTheDuplicateOption) {
    // The three header lines are skipped, leaving two colours. Only the import without
    // ioNoDuplicates adds them again.
    const ImportResult palette = readWith(ReadJascPalette, "JASC-PAL\n0100\n256\n1 2 3\n4 5 6\n");
    THuewrightColorList scheme;
    EXPECT_EQ(AppendImported(scheme, palette.colors, ioNoDuplicates | ioNoBlackWhite), 2);
    EXPECT_EQ(AppendImported(scheme, palette.colors, ioNoDuplicates | ioNoBlackWhite), 0);
    EXPECT_EQ(AppendImported(scheme, palette.colors, ioNoBlackWhite), 2);
}

TEST(AcoReader, ColourSpacesConvertAsTheSwatchTableSays) {
    struct Case {
        int space;
        quint16 w, x, y, z;
        int r, g, b;
    };
    // Space 2 stores ink inverted, so 65535 means none. Space 9 stores ink directly in hundredths
    // of a percent, so no-ink white comes from all-65535 words in one and all-zero words in the
    // other. Lab's a and b words are signed, so quint16(-3000) carries a negative b.
    const Case cases[] = {
        {0, 0xFFFF, 0x8000, 0x00FF, 0, 255, 128, 0},    // RGB: the high byte
        {2, 65535, 65535, 65535, 65535, 255, 255, 255}, // CMYK without ink
        {2, 65535, 65535, 65535, 0, 155, 155, 155},     // full black ink, as the table has it
        {2, 0, 65535, 65535, 65535, 155, 255, 255},     // full cyan
        {8, 10000, 0, 0, 0, 255, 255, 255},             // grey, capped at 255
        {8, 5000, 0, 0, 0, 128, 128, 128},
        {8, 0, 0, 0, 0, 0, 0, 0},
        {9, 0, 0, 0, 0, 255, 255, 255},           // wide CMYK, no ink
        {9, 10000, 5000, 0, 0, 155, 205, 255},    // inks in hundredths of a percent
        {9, 65535, 65535, 65535, 65535, 0, 0, 0}, // out of range: clamped, not wrapped
        {1, 0, 65535, 65535, 0, 100, 61, 61},     // HSB: the percentages go in unscaled
        {1, 21845, 32768, 52428, 0, 65, 80, 65},  // hue 120 at 50 %, 80 %
        {7, 10000, 0, 0, 0, 255, 252, 221},       // Lab white under the table's reference white
        {7, 0, 0, 0, 0, 0, 0, 0},
        {7, 5000, 2000, quint16(-3000), 0, 142, 107, 149},
        {7, 7500, quint16(-2000), 4000, 0, 182, 192, 88},
        {5, 0x1200, 0x3400, 0x5600, 0, 18, 52, 86}, // unknown spaces read as RGB
    };
    for (const Case& c : cases) {
        // The failure message prints the space and words, so a failing row can be found.
        EXPECT_EQ(AcoSwatchToColor(c.space, c.w, c.x, c.y, c.z), RgbToColor(c.r, c.g, c.b))
            << "space " << c.space << " words " << c.w << " " << c.x << " " << c.y << " " << c.z;
    }
}

TEST(AcoReader, VersionsNameTheirColoursTheirOwnWay) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList colors;
    };
    // Version 1 names each colour by its hex. A version-2 empty name stays empty rather than
    // taking the hex. Only the first block of a file is read, so the version-2 block after a
    // version-1 one adds nothing.
    const Case cases[] = {
        {"version 1 has no names",
         AcoBuilder().header(1, 2).swatch(0, 0xFF00, 0, 0).swatch(8, 5000, 0, 0).bytes(),
         {"#FF0000=255,0,0", "#808080=128,128,128"}},
        {"version 2 names are UTF-16",
         AcoBuilder()
             .header(2, 2)
             .swatch(0, 0, 0xFF00, 0)
             .wideName(QStringLiteral("Grün ✓"))
             .swatch(0, 0, 0, 0xFF00)
             .wideName(QString())
             .bytes(),
         {"Grün ✓=0,255,0", "=0,0,255"}},
        {"version 0 names are bytes",
         AcoBuilder().header(0, 1).swatch(0, 0x1200, 0x3400, 0x5600).byteName("Deep").bytes(),
         {"Deep=18,52,86"}},
        {"a version-1 block then a version-2 block reads as version 1",
         AcoBuilder()
             .header(1, 1)
             .swatch(0, 0xFF00, 0, 0)
             .header(2, 1)
             .swatch(0, 0xFF00, 0, 0)
             .wideName("Red")
             .bytes(),
         {"#FF0000=255,0,0"}},
    };
    for (const Case& c : cases) {
        const ImportResult result = readWith(ReadAdobeSwatches, c.bytes);
        EXPECT_TRUE(result.ok()) << c.what << ": " << qPrintable(result.error);
        EXPECT_EQ(summary(result.colors), c.colors) << c.what;
    }
}

TEST(AcoReader, BadFilesGiveClearErrorsAndNoColours) {
    struct Case {
        QByteArray bytes;
        const char* error;
    };
    // The count in the header decides where the file should end: three colours claimed with two
    // present fails inside colour 3. A name claimed as 40 units with one present fails inside the
    // name.
    const Case cases[] = {
        {AcoBuilder().header(3, 0).bytes(),
         "The file you are trying to load is not (yet) supported."},
        {AcoBuilder().word(1).bytes(),
         "The swatch file is too short to hold a version and a count."},
        {AcoBuilder().header(1, 3).swatch(0, 1, 2, 3).swatch(0, 1, 2, 3).bytes(),
         "The swatch file ends inside colour 3 of 3."},
        {AcoBuilder().header(1, 65535).swatch(0, 1, 2, 3).bytes(),
         "The swatch file ends inside colour 2 of 65535."},
        {AcoBuilder().header(2, 1).swatch(0, 1, 2, 3).word(0).word(40).word('A').bytes(),
         "The swatch file ends inside the name of colour 1 of 1."},
    };
    for (const Case& c : cases) {
        const ImportResult result = readWith(ReadAdobeSwatches, c.bytes);
        // Unlike the JASC reader, a swatch error brings no colours at all.
        EXPECT_EQ(result.error, QString::fromLatin1(c.error));
        EXPECT_TRUE(result.colors.isEmpty());
    }
}

TEST(PaletteImport, ReadsByTypeAndReportsMissingFiles) {
    TestSettings settings;
    const QString pal = settings.file("p.pal");
    ASSERT_TRUE(writeBytes(pal, "JASC-PAL\r\n0100\r\n256\r\n1 2 3\r\n"));
    EXPECT_EQ(summary(ImportPaletteFile(itJascPalette, pal).colors), QStringList{"#010203=1,2,3"});

    // A missing swatch file gives only "File not found". The other types below name the file in
    // their error.
    EXPECT_EQ(ImportPaletteFile(itAdobeSwatches, settings.file("none.aco")).error,
              QStringLiteral("File not found"));
    for (int type : {itGifImage, itAdobeColorTable, itJascPalette, itHuewrightScheme}) {
        const ImportResult result = ImportPaletteFile(type, settings.file("none.x"));
        EXPECT_TRUE(result.error.contains("none.x")) << type << qPrintable(result.error);
    }
    // itNone fails even for a file that exists.
    EXPECT_FALSE(ImportPaletteFile(itNone, pal).ok());
}

namespace {

// The heap the program holds, as the C library counts it; -1 where it cannot be counted
// (another allocator, or a sanitizer's).
qint64 heapInUse() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    // Clang reports AddressSanitizer only through __has_feature, while GCC defines
    // __SANITIZE_ADDRESS__. Either way, allocations then go through the sanitizer's allocator,
    // which these counters do not describe.
    return -1;
#endif
#endif
    const struct mallinfo2 info = mallinfo2();
    // uordblks counts bytes in use in the arenas and hblkhd counts bytes in mmapped blocks. Large
    // allocations land in the latter, so both are summed.
    return qint64(info.uordblks + info.hblkhd);
#else
    return -1;
#endif
}

// What the colours read from `path` hold on the heap, per byte of the file.
double heapPerFileByte(int importType, const QString& path, qsizetype expectedColours) {
    const qint64 before = heapInUse();
    const ImportResult result = ImportPaletteFile(importType, path);
    // The result is still alive here, so the difference counts what the returned colours hold, not
    // memory freed during the read.
    const qint64 held = heapInUse() - before;
    EXPECT_TRUE(result.ok()) << qPrintable(result.error);
    EXPECT_EQ(result.colors.size(), expectedColours);
    // Heap held per byte of the file. 4.0 means under four bytes of heap for each byte read.
    return double(held) / double(QFileInfo(path).size());
}

} // namespace

// Large palettes mostly repeat their colours; what they cost stays a small multiple of
// the file, as the readers promise.
TEST(PaletteReaders, ALargePaletteCostsASmallMultipleOfItsFile) {
    if (heapInUse() < 0)
        GTEST_SKIP() << "the heap cannot be counted here";
    TestSettings settings;
    QByteArray table;
    THuewrightColorList named;
    for (int i = 0; i < 256; ++i) {
        // Odd multipliers make each channel a permutation of 0 to 255. i = 1 gives 97, 57, 31, and
        // every i gives a different colour.
        const int r = (i * 97) & 0xFF, g = (i * 57) & 0xFF, b = (i * 31) & 0xFF;
        table += QByteArray::number(r) + ' ' + QByteArray::number(g) + ' ' + QByteArray::number(b) +
                 "\r\n";
        // i % 64 gives only 64 distinct names across the 256 colours.
        named.append({QStringLiteral("Colour number %1").arg(i % 64), RgbToColor(r, g, b)});
    }
    const QString pal = settings.file("large.pal");
    // 1600 copies of 256 lines give 409600 colours, checked by the expected count.
    ASSERT_TRUE(writeBytes(pal, "JASC-PAL\r\n0100\r\n256\r\n" + table.repeated(1600)));
    EXPECT_LT(heapPerFileByte(itJascPalette, pal, 256 * 1600), 4.0);

    THuewrightColorList many;
    // 400 copies of 256 records give 102400 records with many repeated names and colours.
    for (int i = 0; i < 400; ++i)
        many += named;
    const QString scheme = settings.file("large.hws");
    ASSERT_TRUE(SaveColorsAsScheme(many, scheme).ok());
    EXPECT_LT(heapPerFileByte(itHuewrightScheme, scheme, many.size()), 2.5);
}
