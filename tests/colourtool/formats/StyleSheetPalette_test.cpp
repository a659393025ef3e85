/*
 * Checks the CSS custom property and Sass variable formats in both directions. CssIdentifiersFor
 * turns record names into identifiers, and kIdentifiers holds its expected result for awkwardNames
 * in order; the identifier test, the sassc compile and the round trip all depend on that list.
 * Readers are fed in-memory buffers through readWith, and their records are reduced by summary to
 * name=#HEX strings, so each read compares as one list. The sassc checks run only where that
 * compiler is found on the path.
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
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace formats_test;

namespace {

// Wraps the bytes in a read-only QBuffer and passes it to the given reader, so readers are tested
// without files.
ImportResult readWith(ImportResult (*reader)(QIODevice&), const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return reader(buffer);
}

// ColorToHashHex gives upper-case hex, as the expected lists show, so a property set to rgb(20 60
// 100) summarises as #143C64.
QStringList summary(const THuewrightColorList& colors) {
    QStringList result;
    for (const THuewrightColor& record : colors)
        result << QStringLiteral("%1=%2").arg(record.name, ColorToHashHex(record.color));
    return result;
}

// Names that test what an identifier can hold and what makes two of them the same.
THuewrightColorList awkwardNames() {
    return {named("Sky Blue", 58, 127, 192), named("Salt & Pepper", 10, 5, 250),
            named("Sky-Blue", 1, 1, 1),      named("Sky_Blue", 2, 2, 2),
            named("#3A7FC0", 58, 127, 192),  named("", 3, 3, 3),
            named("Grün 🎨", 4, 4, 4),        named("--x", 5, 5, 5),
            named("3 Bears", 6, 6, 6),       named("a */ b", 7, 7, 7),
            named("line\nbreak", 8, 8, 8),   named("plain", 9, 9, 9)};
}

const QStringList kIdentifiers = {"Sky-Blue",      "Salt-Pepper", "Sky-Blue-2", "Sky_Blue-3",
                                  "color-3A7FC0",  "color",       "Grün-🎨",     "x",
                                  "color-3-Bears", "a-b",         "line-break", "plain"};

// Runs sassc on `source`; the compiled text, or an empty string with the reason.
QString compileWithSassc(const QString& sassc, const QString& path, QString* problem) {
    QProcess process;
    process.start(sassc, {path});
    // A minute is allowed; a timeout or crash is reported as not finishing, while a non-zero exit
    // hands back the compiler's error output.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        *problem = QStringLiteral("sassc did not finish");
        return {};
    }
    if (process.exitCode() != 0) {
        *problem = QString::fromUtf8(process.readAllStandardError());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

TEST(StyleSheetPalette, NamesBecomeDistinctIdentifiers) {
    EXPECT_EQ(CssIdentifiersFor(awkwardNames()), kIdentifiers);
    // A lone half of a surrogate pair is no character.
    EXPECT_EQ(CssIdentifiersFor({{QString(QChar(0xD83C)) + "a", clRed}}), QStringList{"a"});
}

TEST(StyleSheetPalette, ExportsAreWrittenByteForByte) {
    const THuewrightColorList colors = {named("Sky Blue", 58, 127, 192), named("plain", 0, 0, 0),
                                        named("a */ b", 255, 255, 255)};
    EXPECT_EQ(CssCustomPropertiesBytes(colors),
              QByteArray(":root {\r\n"
                         "  --Sky-Blue: #3a7fc0; /* Sky Blue */\r\n"
                         "  --plain: #000000;\r\n"
                         "  --a-b: #ffffff; /* a * / b */\r\n"
                         "}\r\n"));
    EXPECT_EQ(ScssVariablesBytes(colors), QByteArray("$Sky-Blue: #3a7fc0; // Sky Blue\r\n"
                                                     "$plain: #000000;\r\n"
                                                     "$a-b: #ffffff; // a */ b\r\n"));
}

// The exports compile with a Sass compiler, every variable holding its colour; the custom
// properties, plain CSS, pass through it as well.
TEST(StyleSheetPalette, ExportsCompileWithSassc) {
    const QString sassc = QStandardPaths::findExecutable(QStringLiteral("sassc"));
    if (sassc.isEmpty())
        GTEST_SKIP() << "sassc is not installed (scripts/install-deps installs it)";
    TestSettings settings;
    const THuewrightColorList colors = awkwardNames();
    const QString scss = settings.file("colors.scss");
    ASSERT_TRUE(ExportColors(etScssVariables, colors, scss).ok());
    // A rule reads every expected identifier as a variable, c0 to c11, so compilation fails if the
    // exported variables are named any other way.
    QByteArray usage = readBytes(scss) + "\n.check {\n";
    for (int i = 0; i < kIdentifiers.size(); ++i)
        usage += QStringLiteral("  c%1: $%2;\n").arg(i).arg(kIdentifiers[i]).toUtf8();
    usage += "}\n";
    const QString check = settings.file("check.scss");
    ASSERT_TRUE(writeBytes(check, usage));
    QString problem;
    const QString compiled = compileWithSassc(sassc, check, &problem);
    ASSERT_FALSE(compiled.isEmpty()) << qPrintable(problem);
    // Each property must compile to its record's colour; the expected hex is lowered to match how
    // the export spells it.
    for (int i = 0; i < colors.size(); ++i) {
        const QString line =
            QStringLiteral("c%1: %2;").arg(i).arg(ColorToHashHex(colors[i].color).toLower());
        EXPECT_TRUE(compiled.contains(line)) << qPrintable(line) << "\n" << qPrintable(compiled);
    }

    const QString css = settings.file("colors.css");
    ASSERT_TRUE(ExportColors(etCssCustomProperties, colors, css).ok());
    // Plain CSS is also valid Sass input, so the custom properties file goes through sassc and
    // every identifier must come out as a property.
    const QString passed = compileWithSassc(sassc, css, &problem);
    ASSERT_FALSE(passed.isEmpty()) << qPrintable(problem);
    for (const QString& identifier : kIdentifiers)
        EXPECT_TRUE(passed.contains("--" + identifier + ":")) << qPrintable(identifier);
}

TEST(StyleSheetPalette, ReadsTheColourCustomPropertiesOfAStyleSheet) {
    // The sheet starts with a UTF-8 byte order mark and an @charset rule, then lays traps: a
    // commented-out property, property-like text inside strings, url() and a nested block, escaped
    // names, comments inside a value, and references in every order.
    const QByteArray sheet = "\xEF\xBB\xBF@charset \"utf-8\";\n"
                             "/* --commented: red; */\n"
                             ":root {\n"
                             "  --brand: #3A7FC0;\n"
                             "  --brand-dark: rgb(20 60 100) !important;\n"
                             "  --spacing: 4px;\n"
                             "  --alias: var(--brand);\n"
                             "  --fallback: var( --missing , hsl(0 100% 50%) );\n"
                             "  --loop: var(--loop);\n"
                             "  --text: \"--inside-string: red;\";\n"
                             "  --esc\\:aped: blue;\n"
                             "  --\\31 23: /* a note */ #000 /* another */;\n"
                             "  --block: { --nested-in-block: red; };\n"
                             "}\n"
                             ".dark { --brand: #112233; color: var(--brand) }\n"
                             "a::before { content: \"; --fake: red\"; background: "
                             "url(x.png;--y:red) }\n"
                             "@media (prefers-color-scheme: dark) { :root { --bg: black } }\n"
                             ".late { --early-ref: var(--later); --later: lime }\n";
    const ImportResult read = readWith(ReadCssCustomProperties, sheet);
    ASSERT_TRUE(read.ok()) << qPrintable(read.error);
    // Only colour values are kept, in source order and with repeats, wherever the rule sits,
    // @media included. rgb(20 60 100) gives #143C64; var() takes the referenced colour, or the
    // fallback when the name is missing, and --early-ref resolves although --later comes after it;
    // --loop, --spacing, --text and --block bring nothing. The escaped names decode to esc:aped
    // and 123, and --brand appears twice, once per rule.
    EXPECT_EQ(summary(read.colors),
              QStringList({"brand=#3A7FC0", "brand-dark=#143C64", "alias=#3A7FC0",
                           "fallback=#FF0000", "esc:aped=#0000FF", "123=#000000", "brand=#112233",
                           "bg=#000000", "early-ref=#00FF00", "later=#00FF00"}));

    // A sheet whose only custom property holds no colour fails with this message and no records,
    // rather than succeeding empty.
    const ImportResult none = readWith(ReadCssCustomProperties, "a { color: red; --gap: 4px }");
    EXPECT_EQ(none.error, "The style sheet defines no custom properties with color values.");
    EXPECT_TRUE(none.colors.isEmpty());
}

TEST(StyleSheetPalette, ReadsTheColourVariablesOfASassFile) {
    const QByteArray scss = "// $commented: red;\n"
                            "$brand: #3a7fc0;\n"
                            "$brand_dark: darken($brand, 10%);\n"
                            "$accent: $brand !default;\n"
                            "$map: (primary: #fff, secondary: #000);\n"
                            "$url: url(//cdn.example/x.png); $after-url: #010203;\n"
                            ".button { $local: red !global; color: $brand; }\n"
                            "@mixin m($param: blue) { color: $param; }\n"
                            "$same-key: $brand-dark;\n"
                            "$underscored: $ACCENT;\n";
    const ImportResult read = readWith(ReadScssVariables, scss);
    ASSERT_TRUE(read.ok()) << qPrintable(read.error);
    // Only four variables come back. $accent follows $brand despite !default, a !global
    // declaration inside a rule counts, and the // inside url() does not hide $after-url.
    // darken(), the map, the url and the mixin parameter are not read; $same-key points at
    // brand_dark, which yields no colour, and $ACCENT does not find $accent, so names match case
    // by case.
    EXPECT_EQ(summary(read.colors), QStringList({"brand=#3A7FC0", "accent=#3A7FC0",
                                                 "after-url=#010203", "local=#FF0000"}));
    // As with the CSS reader, finding no colour variable is an error with its own message.
    EXPECT_EQ(readWith(ReadScssVariables, "$gap: 4px;").error,
              "The file defines no variables with color values.");
}

TEST(StyleSheetPalette, ImportsReadTheExportsBack) {
    TestSettings settings;
    const THuewrightColorList colors = awkwardNames();
    // Each pair exports to a file and imports it back through ImportPaletteFile.
    for (const auto& [exportType, importType, file] :
         {std::tuple{etCssCustomProperties, itCssCustomProperties, "round.css"},
          std::tuple{etScssVariables, itScssVariables, "round.scss"}}) {
        const QString path = settings.file(QString::fromLatin1(file));
        ASSERT_TRUE(ExportColors(exportType, colors, path).ok());
        const ImportResult read = ImportPaletteFile(importType, path);
        ASSERT_TRUE(read.ok()) << qPrintable(read.error);
        ASSERT_EQ(read.colors.size(), colors.size()) << file;
        for (int i = 0; i < colors.size(); ++i) {
            // Names come back as the written identifiers rather than the original names, so the
            // comments carrying the originals are not read as names; colours return unchanged.
            EXPECT_EQ(read.colors[i].name, kIdentifiers[i]) << file;
            EXPECT_EQ(read.colors[i].color, colors[i].color) << file;
        }
    }
}
