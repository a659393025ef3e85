// The colour tool's import, export and PDF chart as a designer waits for them: a large
// palette imported through the wizard's path until the scheme list shows it, a large
// scheme exported as an HTML chart through the export command's path, and a PDF chart.
// Targets: import of 100,000 colours under 0.5 s, the HTML chart of 10,000 colours under
// 0.3 s, the PDF of 1,000 colours under 2 s.
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/core/TQuilloHuewrightSettings.h"
#include "colourtool/formats/ImportFilter.h"
#include "colourtool/formats/PaletteTypes.h"
#include "colourtool/windows/TfrmQuilloHuewrightMain.h"
#include "colourtool/windows/export/RunExport.h"
#include "colourtool/windows/import/RunImport.h"
#include "colourtool/windows/report/TfrmQuilloHuewrightReport1.h"
#include "platform/AppPaths.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A settings folder of its own for the benchmark's run.
class BenchSettings {
public:
    BenchSettings() {
        AppPaths::setSettingsFolderOverride(m_dir.path());
        FreeHuewrightSettings();
    }
    ~BenchSettings() {
        FreeHuewrightSettings();
        AppPaths::setSettingsFolderOverride(QString());
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

void paintPending() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Colour number i, all different for i below 2^24 - 2, never black or white.
TColor colourNumber(int i) {
    const int v = i + 1;
    return RgbToColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// A JASC palette of 100,000 different colours, all admitted by both filters, imported
// into the open tool's scheme; the time runs until the scheme list has been painted.
void ImportPaletteThroughTheWizardPath(benchmark::State& state) {
    constexpr int kColours = 100000;
    BenchSettings settings;
    const QString path = settings.path(QStringLiteral("large.pal"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QByteArray text("JASC-PAL\r\n0100\r\n256\r\n");
        for (int i = 0; i < kColours; ++i) {
            const TColor c = colourNumber(i);
            text += QByteArray::number(RedOf(c)) + ' ' + QByteArray::number(GreenOf(c)) + ' ' +
                    QByteArray::number(BlueOf(c)) + "\r\n";
        }
        file.write(text);
    }
    TfrmQuilloHuewrightMain window;
    window.resize(814, 511);
    window.show();
    paintPending();
    HuewrightSession& session = window.session();
    for (auto _ : state) {
        state.PauseTiming();
        session.newScheme();
        paintPending();
        state.ResumeTiming();
        int added = 0;
        const QString error = ImportIntoSession(session, itJascPalette,
                                                ioNoBlackWhite | ioNoDuplicates, path, &added);
        paintPending();
        if (!error.isEmpty() || added != kColours)
            state.SkipWithError("the palette did not arrive whole");
    }
    state.SetItemsProcessed(state.iterations() * kColours);
    session.SetModified(false);
}
BENCHMARK(ImportPaletteThroughTheWizardPath)->Unit(benchmark::kMillisecond);

// A scheme of 10,000 colours exported as an HTML chart the way the export command does
// it once the wizard has closed: the sources read from the session, the list built and
// the file written.
void ExportHtmlChartThroughTheCommandPath(benchmark::State& state) {
    constexpr int kColours = 10000;
    BenchSettings settings;
    LoadHuewrightSettings();
    HuewrightSession session(*HuewrightSettings());
    session.beginBatch();
    for (int i = 0; i < kColours; ++i)
        session.appendEntry(QStringLiteral("Colour %1").arg(i), colourNumber(i * 7919));
    session.endBatch();
    const QString path = settings.path(QStringLiteral("chart.html"));
    for (auto _ : state) {
        const ExportSources sources = ExportSourcesOf(session);
        const FormatStatus status =
            WriteExport(etHtmlChart, BuildExportList(egColorScheme, sources), path);
        if (!status.ok())
            state.SkipWithError(qPrintable(status.error));
    }
    state.SetItemsProcessed(state.iterations() * kColours);
}
BENCHMARK(ExportHtmlChartThroughTheCommandPath)->Unit(benchmark::kMillisecond);

// The printed chart of 1,000 colours (42 pages) written as a PDF file.
void PdfChart(benchmark::State& state) {
    const int colours = int(state.range(0));
    BenchSettings settings;
    THuewrightColorList list;
    for (int i = 0; i < colours; ++i)
        list.append({QStringLiteral("Colour %1").arg(i), colourNumber(i * 7919)});
    const QString path = settings.path(QStringLiteral("chart.pdf"));
    for (auto _ : state) {
        const FormatStatus status = WriteColorChartPdf(list, path);
        if (!status.ok())
            state.SkipWithError(qPrintable(status.error));
    }
    state.SetItemsProcessed(state.iterations() * colours);
}
BENCHMARK(PdfChart)->Arg(7)->Arg(1000)->ArgName("colours")->Unit(benchmark::kMillisecond);

} // namespace
