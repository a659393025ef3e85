/*
 * Checks the palette writers byte for byte and the file export built on them. Expected text is
 * written with plain newlines and turned into CRLF by crlf, while lines splits output back and
 * insists on a CR at each line end. The HTML chart is rendered into a QBuffer from a fixture
 * template, compared with a stored page, then searched for escaped names and replaced marks.
 * ExportColors is driven into the folder TestSettings supplies, showing that each type reaches its
 * file and that failures report a message, with the checked cases leaving no new or changed file.
 */
#include "colourtool/formats/PaletteExport.h"
#include "colourtool/formats/PaletteTypes.h"
#include "colourtool/formats/PaletteWriters.h"

#include "FileSizeLimit.h"
#include "FormatsTestSupport.h"
#include "TestSettings.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace formats_test;

namespace {

// Three colours whose names test what the text formats do with them.
THuewrightColorList sampleColors() {
    // The second name holds an ampersand and the third holds tags and both quote marks, so the
    // chart can be checked for entity escaping; the CSS output below carries them unchanged.
    return {named("Sky Blue", 58, 127, 192), named("Salt & Pepper", 10, 5, 250),
            named("<b>\"x\" 'y'</b>", 0, 0, 0)};
}

// Replaces each LF with CR LF; text that already holds CR LF would end up with CR CR LF.
QByteArray crlf(const char* text) {
    return QByteArray(text).replace("\n", "\r\n");
}

// Splitting "a\r\nb\r\n" gives a, b and a final empty piece, which is dropped; each line must end
// in CR and loses its last byte even when that check fails.
QList<QByteArray> lines(const QByteArray& bytes) {
    QList<QByteArray> result = bytes.split('\n');
    if (!result.isEmpty() && result.back().isEmpty())
        result.removeLast();
    for (QByteArray& line : result) {
        EXPECT_TRUE(line.endsWith('\r')) << line.constData();
        line.chop(1);
    }
    return result;
}

} // namespace

TEST(PaletteWriters, TextFormatsAreWrittenByteForByte) {
    const THuewrightColorList colors = sampleColors();
    // Class names are the raw record names, spaces and markup included, and colours are upper-case
    // hex: 58,127,192 is #3A7FC0.
    EXPECT_EQ(CssStyleSheetBytes(colors), crlf(".Sky Blue {\n  Color: #3A7FC0;\n}\n\n"
                                               ".Salt & Pepper {\n  Color: #0A05FA;\n}\n\n"
                                               ".<b>\"x\" 'y'</b> {\n  Color: #000000;\n}\n\n"));
    // The count line says 256 although only three records follow.
    EXPECT_EQ(JascPaletteBytes(colors), crlf("JASC-PAL\n0100\n256\n58 127 192\n10 5 250\n0 0 0\n"));
    EXPECT_EQ(CorelColorSetBytes(colors),
              crlf("ROWS 12\nCOLS 22\nWIDTH 16\nHEIGHT 16\nTEXTHEIGHT 0\nSPACING 1\n"
                   "R: 58, G:127, B:192\nR: 10, G:5, B:250\nR: 0, G:0, B:0\n"));
    // Three colours still make a full table: 9 bytes of colour, 759 of zeros.
    const QByteArray act = AdobeColorTableBytes(colors);
    // 768 bytes is 256 entries of red, green and blue.
    ASSERT_EQ(act.size(), 768);
    EXPECT_EQ(act.left(9), QByteArray("\x3A\x7F\xC0\x0A\x05\xFA\x00\x00\x00", 9));
    EXPECT_EQ(act.mid(9), QByteArray(759, '\0'));
}

TEST(PaletteWriters, ThreeHundredColoursMeetEachFormatsLimit) {
    const THuewrightColorList colors = distinctColors(300);
    const QByteArray act = AdobeColorTableBytes(colors);
    ASSERT_EQ(act.size(), 768);
    // Only the first 256 records fit: record 255 fills bytes 765 to 767, and records 256 to 299
    // are not written.
    EXPECT_EQ(uchar(act[255 * 3]), RedOf(colors[255].color));
    EXPECT_EQ(uchar(act[767]), BlueOf(colors[255].color));

    const QList<QByteArray> corel = lines(CorelColorSetBytes(colors));
    // The Corel set keeps its six header lines and the first 264 records, so its last line is
    // record 263.
    ASSERT_EQ(corel.size(), 6 + 264);
    EXPECT_EQ(corel.back(), QString::asprintf("R: %d, G:%d, B:%d", RedOf(colors[263].color),
                                              GreenOf(colors[263].color), BlueOf(colors[263].color))
                                .toLatin1());

    const QList<QByteArray> jasc = lines(JascPaletteBytes(colors));
    // JASC writes all 300 records while its count line stays at 256.
    ASSERT_EQ(jasc.size(), 3 + 300);
    EXPECT_EQ(jasc[2], QByteArray("256"));
    EXPECT_EQ(jasc.back(), QString::asprintf("%d %d %d", RedOf(colors[299].color),
                                             GreenOf(colors[299].color), BlueOf(colors[299].color))
                               .toLatin1());
}

TEST(PaletteWriters, ChartSwatchShowsShadesHexAndRgb) {
    // With a template that is only the content mark, the page is just one swatch ending in CRLF.
    // The shadow colours equal each channel less 20 for the border and less 10 for the fill,
    // floored at zero: blue 250 gives E6 and F0, while red 10 and green 5 give 00.
    const QString page =
        HtmlChartText({named("Deep", 10, 5, 250)}, QStringLiteral("%pagecontent%"));
    EXPECT_EQ(page, QStringLiteral(
                        "<div class=\"swatch\">  <div class=\"outer\">    <div class=\"shadow\" "
                        "style=\"border:1px solid #0000E6;background-color:#0000F0;\">      "
                        "<div class=\"color\" style=\"background-color:#0A05FA;\"></div>    "
                        "</div>  </div>  <div class=\"caption\"><h3>Deep</h3>HEX: #0A05FA<br />"
                        "RGB: 10,5,250</div></div>\r\n"));
}

TEST(PaletteWriters, ChartEscapesNamesAndFillsTheTemplate) {
    const QString templateText = QString::fromUtf8(readBytes(fixture("chart-template.dat")));
    // An empty read of the template would leave nothing to compare, so the test stops there.
    ASSERT_FALSE(templateText.isEmpty());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteHtmlChart(sampleColors(), templateText, buffer).ok());
    EXPECT_EQ(buffer.data(), readBytes(fixture("chart-expected.html")));

    const QString page = QString::fromUtf8(buffer.data());
    // Ampersand, angle brackets and both quote marks become entities in the caption, and no raw
    // tag from the names reaches the page.
    EXPECT_TRUE(page.contains("<h3>Salt &amp; Pepper</h3>"));
    EXPECT_TRUE(page.contains("<h3>&lt;b&gt;&quot;x&quot; &#39;y&#39;&lt;/b&gt;</h3>"));
    EXPECT_FALSE(page.contains("<b>"));
    // Every spelling of the title mark is replaced; only the first exact content mark is.
    EXPECT_FALSE(page.contains("%title%", Qt::CaseInsensitive));
    EXPECT_EQ(page.count("Quillmoor Huewright Chart"), 3);
    EXPECT_TRUE(page.contains("%PageContent% and %pagecontent% stay"));
}

TEST(PaletteWriters, ShippedTemplateHasBothMarksAndTheChartClasses) {
    // Reads the template from the source tree rather than the fixtures, so the marks must appear
    // there in lower case and the stylesheet must define the five classes the swatch markup uses.
    const QString text = QString::fromUtf8(readBytes(RF_SOURCE_DIR "/resources/htmlfile.dat"));
    EXPECT_TRUE(text.contains("%title%"));
    EXPECT_TRUE(text.contains("%pagecontent%"));
    for (const char* cls : {".swatch", ".outer", ".shadow", ".color", ".caption"})
        EXPECT_TRUE(text.contains(QLatin1String(cls))) << cls;
}

TEST(PaletteExport, WritesEachFormatToItsFile) {
    TestSettings settings;
    const THuewrightColorList colors = sampleColors();
    struct Case {
        int type;
        QByteArray expected;
    };
    // The text formats expect whatever their writer functions return, so this checks that
    // ExportColors picks the matching writer and writes exactly its bytes.
    const Case cases[] = {
        {etCssStyleSheet, CssStyleSheetBytes(colors)},
        {etAdobeColorTable, AdobeColorTableBytes(colors)},
        {etJascPalette, JascPaletteBytes(colors)},
        {etCorelColorSet, CorelColorSetBytes(colors)},
        {etHtmlChart, readBytes(fixture("chart-expected.html"))},
    };
    for (const Case& c : cases) {
        // The extension comes from the type's entry in FindExportType.
        const QString path = settings.file("out" + FindExportType(c.type)->extension);
        const FormatStatus status =
            ExportColors(c.type, colors, path, fixture("chart-template.dat"));
        ASSERT_TRUE(status.ok()) << qPrintable(status.error);
        EXPECT_EQ(readBytes(path), c.expected) << "type " << c.type;
    }
}

TEST(PaletteExport, AnExportOntoAFullDiskFailsAndKeepsTheOldFile) {
    // Where no file size limit can be set, the test skips instead of failing.
    if (!FileSizeLimit::available())
        GTEST_SKIP() << "no file size limit on this system";
    TestSettings settings;
    const QString path = settings.file("out.pal");
    // A small palette sits in the write buffer until the last flush; a large one does not.
    for (const THuewrightColorList& colors : {sampleColors(), distinctColors(20000)}) {
        // Known content is put back each round so the check after the failed export can tell
        // whether the file was touched.
        ASSERT_TRUE(writeBytes(path, "previous"));
        FormatStatus status;
        {
            // The zero limit holds only until fullDisk goes out of scope at the closing brace, so
            // the next round's writeBytes is not limited.
            const FileSizeLimit fullDisk(0);
            status = ExportColors(etJascPalette, colors, path);
        }
        EXPECT_EQ(status.error,
                  "Cannot write file " + QDir::toNativeSeparators(path) + ". File too large")
            << colors.size();
        EXPECT_EQ(readBytes(path), QByteArray("previous"));
        // Only out.pal remains in the folder, so nothing written along the way is left beside it.
        EXPECT_EQ(QDir(settings.folder()).entryList(QDir::Files), QStringList{"out.pal"});
    }
}

TEST(PaletteExport, FailuresNameTheCauseAndLeaveNoPartialFile) {
    TestSettings settings;
    const THuewrightColorList colors = sampleColors();

    const QString missingFolder = settings.file("no-such-folder/out.pal");
    FormatStatus status = ExportColors(etJascPalette, colors, missingFolder);
    EXPECT_FALSE(status.ok());
    // A folder that does not exist makes creation fail, and the message names the full native
    // path.
    EXPECT_TRUE(status.error.startsWith("Cannot create file")) << qPrintable(status.error);
    EXPECT_TRUE(status.error.contains(QDir::toNativeSeparators(missingFolder)));

    status = ExportColors(etHtmlChart, colors, settings.file("chart.html"),
                          settings.file("no-template.dat"));
    // A missing template is named in the error, and no chart file is created.
    EXPECT_TRUE(status.error.contains("no-template.dat")) << qPrintable(status.error);
    EXPECT_FALSE(QFileInfo::exists(settings.file("chart.html")));

    // A refused GIF leaves the file that was there untouched.
    const QString gif = settings.file("strip.gif");
    ASSERT_TRUE(writeBytes(gif, "previous"));
    status = ExportColors(etGifImage, distinctColors(2260), gif);
    // 2260 colours exceed the GIF strip limit, which the message gives as 2259; the earlier file
    // keeps its content and no other file appears.
    EXPECT_TRUE(status.error.contains("2259")) << qPrintable(status.error);
    EXPECT_EQ(readBytes(gif), QByteArray("previous"));
    EXPECT_EQ(QDir(settings.folder()).entryList(QDir::Files).size(), 1);

    // A PDF chart export to this path fails here and creates nothing.
    EXPECT_FALSE(ExportColors(etPdfChart, colors, settings.file("chart.pdf")).ok());
    EXPECT_FALSE(QFileInfo::exists(settings.file("chart.pdf")));
}

TEST(PaletteWriters, DeviceErrorsAreReported) {
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    // A buffer opened only for reading makes the write fail, and the status must carry some
    // message.
    const FormatStatus status = WriteJascPalette(sampleColors(), readOnly);
    EXPECT_FALSE(status.ok());
    EXPECT_FALSE(status.error.isEmpty());
}
