/*
 * Tests the GIMP palette writer and reader. Written bytes are compared literally and also run
 * through loadAsGimp, a separate re-statement of GIMP's loader rules. The reader gets files as
 * other tools write them, plus broken files. The last test writes a real file through ExportColors
 * and reads it back through ImportPaletteFile, so it also covers dispatch by type and naming the
 * palette after its file.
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
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace formats_test;

namespace {

ImportResult readGpl(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    // The buffer is filled before it is opened, so the reader starts at the first byte of these
    // bytes.
    buffer.open(QIODevice::ReadOnly);
    return ReadGimpPalette(buffer);
}

QStringList summary(const THuewrightColorList& colors) {
    // Each record becomes name=#RRGGBB, so one list comparison checks names, colours and order at
    // once.
    QStringList result;
    for (const THuewrightColor& record : colors)
        result << QStringLiteral("%1=%2").arg(record.name, ColorToHashHex(record.color));
    return result;
}

// One parsed colour line: the three channels and the raw name bytes. The name is "Untitled" when
// the line has no name.
struct GimpEntry {
    int red, green, blue;
    QByteArray name;
};

// The palette as GIMP's own loader takes it, kept apart from our reader so each checks
// the other: lines split at LF only; the first starts "GIMP Palette"; a "Name: " line may
// follow, then a "Columns: " line with 0 to 256; every other line that is not empty and
// does not start with "#" is split at spaces and tabs for red, green and blue (C integer
// conversion, 0 to 255), and what follows the separator after blue, to the line's end, is
// the name. Anything GIMP would warn about is a failure here.
bool loadAsGimp(const QByteArray& bytes, QByteArray* paletteName, QVector<GimpEntry>* entries,
                QString* problem) {
    // A file ending in LF splits with one empty element at the end, for example "GIMP Palette\n"
    // becomes two elements. The removeLast below drops that element, and only after the check that
    // the file ends in LF.
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || !lines[0].startsWith("GIMP Palette")) {
        *problem = "missing magic header";
        return false;
    }
    // Any CR is refused, so the CRLF files that the reader accepts would fail here. This loader
    // only vets bytes our writer produced.
    if (!bytes.endsWith('\n') || bytes.contains('\r')) {
        *problem = "lines must end in LF alone";
        return false;
    }
    lines.removeLast(); // after the final LF
    // Header lines are optional but are only recognised in this order: Name, then Columns.
    int at = 1;
    if (at < lines.size() && lines[at].startsWith("Name: "))
        *paletteName = lines[at++].mid(6);
    if (at < lines.size() && lines[at].startsWith("Columns: ")) {
        // atoi stops at the first non-digit, so "Columns: 3x" counts as 3 and "Columns: x" as 0.
        const int columns = std::atoi(lines[at++].mid(9).constData());
        if (columns < 0 || columns > 256) {
            *problem = "invalid number of columns";
            return false;
        }
    }
    for (; at < lines.size(); ++at) {
        QByteArray line = lines[at];
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // strtok writes NULs into the buffer it scans. data() on this non-const copy gives it its
        // own bytes, so lines is left intact. Only the first call gets the pointer; later calls
        // pass nullptr to go on along the same line.
        char* rest = line.data();
        int channel[3];
        for (int& value : channel) {
            char* token = std::strtok(rest, " \t");
            rest = nullptr;
            if (!token) {
                *problem = QStringLiteral("missing component in line %1").arg(at + 1);
                return false;
            }
            value = std::atoi(token);
            if (value < 0 || value > 255) {
                *problem = QStringLiteral("RGB value out of range in line %1").arg(at + 1);
                return false;
            }
        }
        // With "\n" as the only delimiter, this takes everything after the single separator that
        // ended blue. " 58 127 192\tSky Blue" gives "Sky Blue". "1 2 3" or "1 2 3 " gives null,
        // hence "Untitled".
        const char* name = std::strtok(nullptr, "\n");
        entries->append({channel[0], channel[1], channel[2], name ? QByteArray(name) : "Untitled"});
    }
    return true;
}

THuewrightColorList sampleColors() {
    // The names hold an ampersand, non-ASCII letters, an emoji and a leading '#', so each must
    // pass through a colour line unchanged.
    return {named("Sky Blue", 58, 127, 192), named("Salt & Pepper", 10, 5, 250),
            named("Grün 🎨", 0, 0, 0), named("#FFFFFF", 255, 255, 255)};
}

} // namespace

TEST(GimpPalette, WrittenPalettesFollowTheLoaderRulesOfGimp) {
    const THuewrightColorList colors = sampleColors();
    // The palette name has a line break. The expected bytes show it as a space, the channels
    // right-aligned to three places, and a tab before each name.
    const QByteArray bytes = GimpPaletteBytes(colors, QStringLiteral("Brand\ncolours"));
    EXPECT_EQ(bytes, QByteArray("GIMP Palette\nName: Brand colours\nColumns: 0\n#\n"
                                " 58 127 192\tSky Blue\n"
                                " 10   5 250\tSalt & Pepper\n"
                                "  0   0   0\tGr\xC3\xBCn \xF0\x9F\x8E\xA8\n"
                                "255 255 255\t#FFFFFF\n"));
    QByteArray paletteName;
    QVector<GimpEntry> entries;
    QString problem;
    ASSERT_TRUE(loadAsGimp(bytes, &paletteName, &entries, &problem)) << qPrintable(problem);
    EXPECT_EQ(paletteName, QByteArray("Brand colours"));
    ASSERT_EQ(entries.size(), colors.size());
    for (int i = 0; i < colors.size(); ++i) {
        const TColor color = colors[i].color;
        EXPECT_EQ(QString::fromUtf8(entries[i].name), colors[i].name);
        EXPECT_EQ(RgbToColor(entries[i].red, entries[i].green, entries[i].blue), color);
    }
    // A line break in a name would end the line early; it becomes a space.
    entries.clear();
    // Each of CR and LF becomes its own space, so "two\r\nlines" comes back with two spaces.
    ASSERT_TRUE(loadAsGimp(GimpPaletteBytes({named("two\r\nlines", 1, 2, 3)}, "p"), &paletteName,
                           &entries, &problem));
    EXPECT_EQ(entries.value(0).name, QByteArray("two  lines"));
}

TEST(GimpPalette, ReadsThePalettesOtherToolsWrite) {
    // This file has a byte-order mark, CRLF endings, a comment and a blank line, and a colour with
    // no name, which is named by its hex. It also has tabs before and around values, trailing
    // spaces that are trimmed from a name, inner spaces that are kept, a leading '+', a bare CR as
    // a line break, and a last line with no ending.
    const QByteArray file = "\xEF\xBB\xBFGIMP Palette\r\n"
                            "Name: Tango\r\n"
                            "Columns: 3\r\n"
                            "# A comment 1 2 3\r\n"
                            "\r\n"
                            "252 233  79\tButter 1\r\n"
                            "  0   0   0\r\n"
                            "\t78\t154\t6   \tChameleon   \r\n"
                            "1 2 3 named with  inner  spaces\n"
                            "+4 5 6\r7 8 9";
    const ImportResult read = readGpl(file);
    ASSERT_TRUE(read.ok()) << qPrintable(read.error);
    EXPECT_EQ(
        summary(read.colors),
        QStringList({"Butter 1=#FCE94F", "#000000=#000000", "Chameleon=#4E9A06",
                     "named with  inner  spaces=#010203", "#040506=#040506", "#070809=#070809"}));
    // A header alone is a palette without colours.
    const ImportResult empty = readGpl("GIMP Palette\n");
    EXPECT_TRUE(empty.ok());
    EXPECT_TRUE(empty.colors.isEmpty());
}

TEST(GimpPalette, BrokenPalettesSayWhyAndBringNothing) {
    const struct {
        QByteArray file;
        const char* message;
    } cases[] = {
        {"", "not a GIMP palette"},
        {"JASC-PAL\n0100\n256\n1 2 3\n", "not a GIMP palette"},
        {"\nGIMP Palette\n", "not a GIMP palette"},
        {"GIMP Palette\n1 2 3 ok\n1 2 x\n", "'x' is not a valid integer value (line 3)."},
        {"GIMP Palette\n1 2 3.5\n", "'3.5' is not a valid integer value (line 2)."},
        {"GIMP Palette\r\n\r\n1 256 3\r\n", "The green value 256 is outside 0 to 255 (line 3)."},
        {"GIMP Palette\n-1 0 0\n", "The red value -1 is outside 0 to 255 (line 2)."},
        {"GIMP Palette\n1 2\n", "Line 2 of the palette has no blue value."},
        {"GIMP Palette\n" + QByteArray(100, '7') + " 1 1\n", "'7777777777"},
    };
    for (const auto& c : cases) {
        const ImportResult read = readGpl(c.file);
        // The message only has to be contained in the error. Colours must be empty even when valid
        // lines came before the bad one.
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.message))) << qPrintable(read.error);
        EXPECT_TRUE(read.colors.isEmpty()) << c.file.constData();
    }
}

TEST(GimpPalette, AnExportReadsBackUnchangedAndIsNamedAfterItsFile) {
    TestSettings settings;
    // 304 colours, more than 256, so the round trip shows no limit on the count.
    const THuewrightColorList colors = sampleColors() + distinctColors(300);
    const QString path = settings.file("Brand Colours.gpl");
    ASSERT_TRUE(ExportColors(etGimpPalette, colors, path).ok());
    // The Name line uses the file's base name without ".gpl".
    EXPECT_TRUE(readBytes(path).startsWith("GIMP Palette\nName: Brand Colours\n"));
    const ImportResult read = ImportPaletteFile(itGimpPalette, path);
    ASSERT_TRUE(read.ok()) << qPrintable(read.error);
    EXPECT_EQ(read.colors, colors);
}
