/*
 * Tests the huewright-convert command in two ways: in process, through RunHuewrightConvert with
 * its output and error text caught in strings, and as the built program run with QProcess. The
 * cases cover listing and writing each format, and the filters that drop black, white and repeats
 * unless options keep them. They also cover round trips that keep names, status 2 for unreadable
 * input or failed writes, and status 1 for wrong usage. System colours must come out as the plain
 * colours they show.
 */
#include "colourtool/formats/ConvertCommand.h"
#include "colourtool/formats/SchemeColors.h"

#include "FormatsTestSupport.h"
#include "TestSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QProcess>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace formats_test;

namespace {

struct ConvertRun {
    int status;
    QString out;
    QString err;
};

// Runs the command in this process, with both streams writing into the strings of the returned
// run.
ConvertRun convert(const QStringList& arguments) {
    ConvertRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = RunHuewrightConvert(arguments, out, err);
    return run;
}

// The colours of palette.aco's first block after the default filters: black, white and
// the repeated sky blue fall out.
const char* const kPaletteListing = "#FF0000\t#FF0000\n"
                                    "#3A7FC0\t#3A7FC0\n"
                                    "#9B9B9B\t#9B9B9B\n"
                                    "#808080\t#808080\n"
                                    "#8E6B95\t#8E6B95\n";

// The same as style sheet identifiers: one cannot start with a digit.
const char* const kPaletteIdentifiers = "FF0000\t#FF0000\n"
                                        "color-3A7FC0\t#3A7FC0\n"
                                        "color-9B9B9B\t#9B9B9B\n"
                                        "color-808080\t#808080\n"
                                        "color-8E6B95\t#8E6B95\n";

} // namespace

// Writing the colour table prints nothing and gives a 768-byte file. Listing either file gives the
// same five colours, with --list before or after the path.
TEST(ConvertCommand, SwatchesThroughAColourTableListTheSameColours) {
    TestSettings settings;
    const QString act = settings.file("out.act");
    const ConvertRun write = convert({fixture("palette.aco"), act});
    ASSERT_EQ(write.status, 0) << qPrintable(write.err);
    EXPECT_TRUE(write.out.isEmpty());
    EXPECT_EQ(readBytes(act).size(), 768);

    EXPECT_EQ(convert({"--list", fixture("palette.aco")}).out, QString(kPaletteListing));
    const ConvertRun list = convert({act, "--list"});
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.out, QString(kPaletteListing));
}

TEST(ConvertCommand, OptionsTurnTheFiltersOff) {
    const ConvertRun all =
        convert({"--keep-black-white", "--keep-duplicates", "--list", fixture("palette.aco")});
    // With both filters off all 8 colours are listed, and keeping only black and white gives 7. So
    // the default 5 drops black, white and one repeat.
    EXPECT_EQ(all.out.count('\n'), 8);
    const ConvertRun blackWhite = convert({"--keep-black-white", "--list", fixture("palette.aco")});
    EXPECT_TRUE(blackWhite.out.contains("#000000\t#000000\n#FFFFFF\t#FFFFFF\n"));
    EXPECT_EQ(blackWhite.out.count('\n'), 7);
}

// The output format follows the extension. Each file must be non-empty, and the .css opens with a
// class rule per colour and CRLF line ends.
TEST(ConvertCommand, EveryOutputFormatIsWritten) {
    TestSettings settings;
    for (const char* extension : {".html", ".htm", ".css", ".gif", ".bmp", ".act", ".pal", ".txt",
                                  ".gpl", ".ase", ".scss"}) {
        const QString path = settings.file(QStringLiteral("out") + extension);
        const ConvertRun run = convert({fixture("palette.aco"), path});
        EXPECT_EQ(run.status, 0) << extension << qPrintable(run.err);
        EXPECT_GT(QFileInfo(path).size(), 0) << extension;
    }
    EXPECT_TRUE(readBytes(settings.file("out.css")).startsWith(".#FF0000 {\r\n"));
}

// Each file must list back the same colours. With --custom-properties the .css holds properties
// under :root, and the .gpl header names the palette after the file's base name.
TEST(ConvertCommand, SwatchesConvertToTheOtherToolsFormatsAndBack) {
    TestSettings settings;
    for (const char* extension : {".gpl", ".ase", ".css", ".scss"}) {
        const QString path = settings.file(QStringLiteral("x") + extension);
        const QStringList arguments =
            QString(extension) == ".css"
                ? QStringList{"--custom-properties", fixture("palette.aco"), path}
                : QStringList{fixture("palette.aco"), path};
        const ConvertRun write = convert(arguments);
        ASSERT_EQ(write.status, 0) << extension << qPrintable(write.err);
        // In the style sheets the hex names become identifiers; the colours stay.
        const QString expected =
            QString(extension).endsWith("css") ? kPaletteIdentifiers : kPaletteListing;
        EXPECT_EQ(convert({"--list", path}).out, expected) << extension;
    }
    EXPECT_TRUE(readBytes(settings.file("x.css")).startsWith(":root {\r\n  --FF0000: #ff0000;"));
    EXPECT_TRUE(readBytes(settings.file("x.gpl")).startsWith("GIMP Palette\nName: x\n"));
}

// A non-ASCII name, an emoji, black and a repeat must all survive scheme to palette to scheme.
// Both keep options are passed on each step, and the colours read back must equal the list
// exactly.
TEST(ConvertCommand, NamedSchemesRoundTripThroughGplAndAse) {
    TestSettings settings;
    const THuewrightColorList colors = {named("Sky Blue", 58, 127, 192), named("Grün 🎨", 1, 2, 3),
                                        named("Black", 0, 0, 0), named("Sky Blue", 58, 127, 192)};
    const QString scheme = settings.file("in.hws");
    ASSERT_TRUE(SaveColorsAsScheme(colors, scheme).ok());
    for (const char* extension : {".gpl", ".ase"}) {
        const QString palette = settings.file(QStringLiteral("mid") + extension);
        const QString back = settings.file(QStringLiteral("back%1.hws").arg(extension));
        for (const QStringList& step : {QStringList{scheme, palette}, QStringList{palette, back}}) {
            const ConvertRun run =
                convert(QStringList{"--keep-black-white", "--keep-duplicates"} + step);
            ASSERT_EQ(run.status, 0) << extension << qPrintable(run.err);
        }
        const ImportResult read = ReadSchemeColors(back);
        ASSERT_TRUE(read.ok()) << qPrintable(read.error);
        EXPECT_EQ(read.colors, colors) << extension;
    }
}

TEST(ConvertCommand, SchemeFilesRoundTripWithNames) {
    TestSettings settings;
    const QString pal = settings.file("in.pal");
    // The header claims 256 entries but only two lines follow, and the listing has just those two.
    // The scheme written in between must begin with the bytes TPF0.
    ASSERT_TRUE(writeBytes(pal, "JASC-PAL\r\n0100\r\n256\r\n1 2 3\r\n4 5 6\r\n"));
    const QString scheme = settings.file("out.hws");
    ASSERT_EQ(convert({pal, scheme}).status, 0);
    EXPECT_TRUE(readBytes(scheme).startsWith("TPF0"));
    EXPECT_EQ(convert({scheme, "--list"}).out,
              QStringLiteral("#010203\t#010203\n#040506\t#040506\n"));
}

TEST(ConvertCommand, BrokenInputAndFailedWritesExitWith2) {
    TestSettings settings;
    const QString broken = settings.file("broken.aco");
    // The header promises 5 colours but only one swatch follows, so reading fails at colour 2. The
    // error names the file, the status is 2 and no output file is left.
    ASSERT_TRUE(writeBytes(broken, AcoBuilder().header(1, 5).swatch(0, 1, 2, 3).bytes()));
    const QString out = settings.file("out.act");
    ConvertRun run = convert({broken, out});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains("broken.aco: The swatch file ends inside colour 2 of 5."))
        << qPrintable(run.err);
    EXPECT_FALSE(QFileInfo::exists(out));

    run = convert({settings.file("missing.pal"), "--list"});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains("missing.pal")) << qPrintable(run.err);

    // An output in a folder that does not exist also gives 2, with the create error on standard
    // error.
    run = convert({fixture("palette.aco"), settings.file("no-folder/out.act")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains("Cannot create file")) << qPrintable(run.err);
}

TEST(ConvertCommand, WrongUsageExitsWith1) {
    const QString aco = fixture("palette.aco");
    // Each is a usage error: no arguments, an input with no output or --list, an unknown option, a
    // third path, a .png input, a .pdf output and a .aco output. Each must exit 1, point to --help
    // and print nothing on standard output.
    const QStringList wrong[] = {{},
                                 {aco},
                                 {"--frobnicate", aco, "x.act"},
                                 {aco, "x.act", "y.act"},
                                 {"in.png", "x.act"},
                                 {aco, "x.pdf"},
                                 {aco, "x.aco"}};
    for (const QStringList& arguments : wrong) {
        const ConvertRun run = convert(arguments);
        EXPECT_EQ(run.status, 1) << qPrintable(arguments.join(' '));
        EXPECT_TRUE(run.err.contains("--help")) << qPrintable(run.err);
        EXPECT_TRUE(run.out.isEmpty());
    }
    // --help is no error: it exits 0 with exactly the usage text on standard output.
    const ConvertRun help = convert({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: huewright-convert [--keep-black-white]"));
    EXPECT_EQ(help.out, HuewrightConvertUsage());
}

TEST(ConvertCommand, TheProgramRunsAsACommand) {
    // Skipped, not failed, when the program is not beside the tests. Each run gets 30 seconds, and
    // a lone input path must exit 1 with a message on standard error.
    const QString program = QCoreApplication::applicationDirPath() + "/huewright-convert";
    if (!QFileInfo(program).isExecutable())
        GTEST_SKIP() << "huewright-convert is not built beside the tests";
    QProcess process;
    process.start(program, {"--list", fixture("palette.aco")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()), QString(kPaletteListing));

    process.start(program, {fixture("chart-template.dat")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_FALSE(process.readAllStandardError().isEmpty());
}

// The program runs under a QCoreApplication: no desktop palette, but system colours still
// come out as plain colours, in every output.
TEST(ConvertCommand, SystemColoursConvertWithoutADesktop) {
    // Unlike the test above, this one fails when the program is missing. The two system colours
    // are expected to resolve to the Button and Base colours of the stock palette built from
    // Qt::lightGray.
    const QString program = QCoreApplication::applicationDirPath() + "/huewright-convert";
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << qPrintable(program);
    TestSettings settings;
    const QString scheme = settings.file("system.hws");
    ASSERT_TRUE(
        SaveColorsAsScheme({{"Face", clBtnFace}, {"Window", TColor(0x80000005)}}, scheme).ok());
    const QPalette stock(Qt::lightGray); // what a program without a desktop has
    const QColor face = stock.color(QPalette::Active, QPalette::Button);
    const QColor base = stock.color(QPalette::Active, QPalette::Base);

    QProcess process;
    // --keep-black-white keeps both colours listed even if the stock palette turns one into black
    // or white.
    process.start(program, {"--keep-black-white", "--list", scheme});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(
        QString::fromUtf8(process.readAllStandardOutput()),
        QStringLiteral("Face\t%1\nWindow\t%2\n").arg(face.name().toUpper(), base.name().toUpper()));

    // Formats a colour as the decimal triple of the .pal lines, each expected with CRLF after it.
    const auto triple = [](const QColor& c) {
        return QStringLiteral("%1 %2 %3").arg(c.red()).arg(c.green()).arg(c.blue());
    };
    for (const char* extension : {".pal", ".css", ".html"}) {
        const QString out = settings.file(QStringLiteral("out") + extension);
        process.start(program, {"--keep-black-white", scheme, out});
        ASSERT_TRUE(process.waitForFinished(30000));
        ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << extension;
        EXPECT_EQ(process.exitCode(), 0) << extension;
    }
    const QByteArray pal = readBytes(settings.file("out.pal"));
    EXPECT_TRUE(pal.contains((triple(face) + "\r\n" + triple(base) + "\r\n").toLatin1()))
        << pal.constData();
    EXPECT_TRUE(readBytes(settings.file("out.css")).contains(face.name().toUpper().toLatin1()));
}

// Here the test application's own palette decides the colour: the table's first three bytes must
// be its Button colour. The bytes go through uchar because QByteArray elements are char, which may
// be signed.
TEST(ConvertCommand, SystemColoursAreWrittenAsTheColoursTheyShow) {
    TestSettings settings;
    const QString scheme = settings.file("system.hws");
    ASSERT_TRUE(SaveColorsAsScheme({{"Face", clBtnFace}}, scheme).ok());
    const QColor face = QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
    const QString act = settings.file("out.act");
    ASSERT_EQ(convert({scheme, act}).status, 0);
    const QByteArray bytes = readBytes(act);
    ASSERT_EQ(bytes.size(), 768);
    EXPECT_EQ(QColor(uchar(bytes[0]), uchar(bytes[1]), uchar(bytes[2])), face);
}
