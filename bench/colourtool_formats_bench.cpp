// What a user of the colour tool feels with large palettes: importing 100,000 colours
// with both import filters on, and exporting 10,000 colours to each format.
#include "colourtool/formats/ImportFilter.h"
#include "colourtool/formats/PaletteExport.h"
#include "colourtool/formats/PaletteImport.h"
#include "colourtool/formats/PaletteTypes.h"
#include "colourtool/formats/PaletteWriters.h"
#include "colourtool/formats/SwatchStrip.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>

namespace {

constexpr int kImportColours = 100000;
constexpr int kExportColours = 10000;

// Distinct colours (an odd multiplier maps 24-bit values one to one), none black or white.
TColor colourNumber(int i) {
    return TColor((quint32(i + 1) * 2654435761u) & 0xFFFFFFu);
}

void appendWord(QByteArray& bytes, quint16 value) {
    char word[2];
    qToBigEndian(value, word);
    bytes.append(word, 2);
}

// A version-1 swatch file of RGB colours `first` .. `first + count - 1`.
QByteArray acoFile(int first, int count) {
    QByteArray bytes;
    appendWord(bytes, 1);
    appendWord(bytes, quint16(count));
    for (int i = first; i < first + count; ++i) {
        const TColor c = colourNumber(i);
        for (int word : {0, RedOf(c) * 256, GreenOf(c) * 256, BlueOf(c) * 256, 0})
            appendWord(bytes, quint16(word));
    }
    return bytes;
}

QByteArray palFile(int count) {
    QByteArray bytes = "JASC-PAL\r\n0100\r\n256\r\n";
    for (int i = 0; i < count; ++i) {
        const TColor c = colourNumber(i);
        bytes += QByteArray::number(RedOf(c)) + ' ' + QByteArray::number(GreenOf(c)) + ' ' +
                 QByteArray::number(BlueOf(c)) + "\r\n";
    }
    return bytes;
}

// The same colours in the other tools' formats, each named "Colour N": the files are
// written by our own writers, which the tests check against each format's rules.
QByteArray namedFile(int exportType, int count) {
    THuewrightColorList colors;
    colors.reserve(count);
    for (int i = 0; i < count; ++i)
        colors.append({QStringLiteral("Colour %1").arg(i), colourNumber(i)});
    switch (exportType) {
    case etGimpPalette:
        return GimpPaletteBytes(colors, QStringLiteral("Large"));
    case etSwatchExchange:
        return SwatchExchangeBytes(colors);
    case etCssCustomProperties:
        return CssCustomPropertiesBytes(colors);
    default:
        return ScssVariablesBytes(colors);
    }
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return file.fileName();
}

void importFiles(benchmark::State& state, int type, const QStringList& paths) {
    for (auto _ : state) {
        THuewrightColorList scheme;
        for (const QString& path : paths)
            AppendImported(scheme, ImportPaletteFile(type, path).colors,
                           ioNoBlackWhite | ioNoDuplicates);
        if (scheme.size() != kImportColours)
            state.SkipWithError("not every colour arrived");
        benchmark::DoNotOptimize(scheme.data());
    }
    state.SetItemsProcessed(state.iterations() * kImportColours);
}

// A swatch file holds at most 65,535 colours, so 100,000 come from two files imported
// one after the other; the duplicate test sees the whole scheme. Target: under 150 ms.
void BM_ImportAco100000(benchmark::State& state) {
    QTemporaryDir dir;
    const int half = kImportColours / 2;
    importFiles(state, itAdobeSwatches,
                {writeFile(dir, "a.aco", acoFile(0, half)),
                 writeFile(dir, "b.aco", acoFile(half, kImportColours - half))});
}
BENCHMARK(BM_ImportAco100000)->Unit(benchmark::kMillisecond);

// Target: under 150 ms.
void BM_ImportPal100000(benchmark::State& state) {
    QTemporaryDir dir;
    importFiles(state, itJascPalette, {writeFile(dir, "a.pal", palFile(kImportColours))});
}
BENCHMARK(BM_ImportPal100000)->Unit(benchmark::kMillisecond);

// The other tools' formats, 100,000 named colours in one file each. Target: under 150 ms
// for GPL and ASE, under 300 ms for the style sheets, which are parsed as CSS.
void BM_ImportNamed100000(benchmark::State& state) {
    const int exportType = int(state.range(0));
    const int importType = int(state.range(1));
    QTemporaryDir dir;
    const QString name = "a" + FindImportType(importType)->extension;
    importFiles(state, importType, {writeFile(dir, name, namedFile(exportType, kImportColours))});
    state.SetLabel(FindImportType(importType)->extension.mid(1).toStdString());
}
BENCHMARK(BM_ImportNamed100000)
    ->Args({etGimpPalette, itGimpPalette})
    ->Args({etSwatchExchange, itSwatchExchange})
    ->Args({etCssCustomProperties, itCssCustomProperties})
    ->Args({etScssVariables, itScssVariables})
    ->Unit(benchmark::kMillisecond);

// 10,000 colours to each format; the GIF strip takes its widest, 2,259 colours, since a
// GIF cannot be wider. Target: every format under 250 ms.
void BM_Export10000(benchmark::State& state) {
    const int type = int(state.range(0));
    const int count = type == etGifImage ? kMaxGifStripColors : kExportColours;
    THuewrightColorList colors;
    for (int i = 0; i < count; ++i)
        colors.append({QStringLiteral("Colour %1").arg(i), colourNumber(i)});
    QTemporaryDir dir;
    const QString path = dir.filePath("out" + FindExportType(type)->extension);
    for (auto _ : state) {
        const FormatStatus status = ExportColors(type, colors, path);
        if (!status.ok())
            state.SkipWithError(qPrintable(status.error));
    }
    state.SetLabel(FindExportType(type)->extension.mid(1).toStdString());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Export10000)
    ->Arg(etHtmlChart)
    ->Arg(etCssStyleSheet)
    ->Arg(etGifImage)
    ->Arg(etBitmapImage)
    ->Arg(etAdobeColorTable)
    ->Arg(etJascPalette)
    ->Arg(etCorelColorSet)
    ->Arg(etGimpPalette)
    ->Arg(etSwatchExchange)
    ->Arg(etCssCustomProperties)
    ->Arg(etScssVariables)
    ->Unit(benchmark::kMillisecond);

} // namespace
