/*
 * Drives the export command. It gathers what each colour group holds from the session, works out
 * which groups may be ticked and runs the wizard from the session's folder. It then builds the
 * list of the chosen groups, writes it and reports a failed write.
 */
#include "RunExport.h"

#include "TfrmQuilloHuewrightExport.h"
#include "WizardFiles.h"

#include "colourtool/core/HuewrightProduct.h"
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/formats/PaletteExport.h"
#include "colourtool/windows/report/RunReport.h"
#include "colourtool/windows/report/TfrmQuilloHuewrightReport1.h"
#include "platform/Prompter.h"

ExportSources ExportSourcesOf(const HuewrightSession& session) {
    ExportSources sources;
    sources.scheme = SchemeChartColors(session);
    sources.history = session.history();
    sources.mixerBlend = session.mixerColors();
    // Each wheel segment adds three colours in the order outer, middle, inner.
    for (const WheelSegment& segment : session.wheel())
        sources.wheel << segment.outer << segment.middle << segment.inner;
    return sources;
}

int AvailableExportGroups(const HuewrightSession& session) {
    int groups = egColorWebsafe | egColorWheel;
    if (session.hasMixerColors())
        groups |= egColorMixer;
    if (!session.history().isEmpty())
        groups |= egColorHistory;
    if (session.entryCount() > 0)
        groups |= egColorScheme;
    return groups;
}

FormatStatus WriteExport(int exportType, const THuewrightColorList& colors, const QString& path) {
    if (exportType == etPdfChart)
        return WriteColorChartPdf(colors, path);
    return ExportColors(exportType, colors, path);
}

void RunExport(HuewrightSession& session, QWidget* owner) {
    const ExportSources sources = ExportSourcesOf(session);
    int groups = AvailableExportGroups(session);
    int type = etNone;
    // An untitled session proposes no name; otherwise the wizard turns the session's name into the
    // export name by swapping its extension.
    QString fileName = session.Untitled() ? QString() : session.FileName();
    const QString folder = WizardStartFolder(fileName, WizardFallbackFolder(session.settings()));
    // groups goes in as the set that can be ticked and comes back as the ticked set, which the
    // export list is then built from.
    if (!ExecuteExportWizard(owner, sources, groups, type, fileName, folder))
        return;
    const FormatStatus written = WriteExport(type, BuildExportList(groups, sources), fileName);
    if (!written.ok())
        prompter().error(owner, HuewrightProduct::kMessageTitle, written.error);
}
