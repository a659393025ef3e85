/*
 * Runs printing and print preview of the scheme's colour chart. Each command refuses an empty
 * scheme, then builds a TfrmQuilloHuewrightReport1 from SchemeChartColors and a high-resolution
 * printer set up through setUpPage. Both draw through printReport, which uses PagesToPrint to turn
 * the printer's range and copy settings into page numbers.
 */
#include "RunReport.h"

#include "TfrmQuilloHuewrightReport1.h"

#include "colourtool/core/HuewrightProduct.h"
#include "colourtool/core/HuewrightSession.h"
#include "platform/DialogRunner.h"
#include "platform/Prompter.h"

#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {

// Print and Print Preview refuse an empty scheme, and say so.
bool haveColors(const HuewrightSession& session, QWidget* owner) {
    if (session.entryCount() > 0)
        return true;
    prompter().message(owner, {HuewrightProduct::kMessageTitle, kNoColorsText, QMessageBox::NoIcon,
                               QMessageBox::Ok, QMessageBox::Ok});
    return false;
}

// Prints the pages the printer asks for; false when it could not be painted on.
bool printReport(const TfrmQuilloHuewrightReport1& report, QPrinter& printer) {
    // An empty list means there is nothing to print, which is not counted as a failure; RunPrint
    // checks for this case first so that it can tell the user.
    const QList<int> pages = PagesToPrint(printer, report.pageCount());
    if (pages.isEmpty())
        return true;
    return report.render(printer, pages);
}

QScreen* screenOf(QWidget* owner) {
    QScreen* screen = owner ? owner->screen() : nullptr;
    // Falls back to the primary screen when there is no owner or the owner has no screen.
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

THuewrightColorList SchemeChartColors(const HuewrightSession& session) {
    THuewrightColorList colors;
    colors.reserve(session.entryCount());
    for (const SchemeEntry& entry : session.entries())
        colors.append({entry.name, entry.color});
    return colors;
}

void RunPrint(HuewrightSession& session, QWidget* owner) {
    if (!haveColors(session, owner))
        return;
    const TfrmQuilloHuewrightReport1 report(SchemeChartColors(session));
    QPrinter printer(QPrinter::HighResolution);
    TfrmQuilloHuewrightReport1::setUpPage(printer);
    printer.setDocName(QStringLiteral("Quillmoor Huewright Chart"));
    // Proposes the whole chart, pages 1 to pageCount, as the range in the set-up dialog.
    printer.setFromTo(1, report.pageCount());
    if (!prompter().printerSetup(owner, &printer))
        return;
    // A range wholly past the chart leaves no pages, for example pages 5 to 7 of a 2-page chart;
    // the user gets a message instead of an empty job.
    if (PagesToPrint(printer, report.pageCount()).isEmpty()) {
        const int count = report.pageCount();
        prompter().information(
            owner, HuewrightProduct::kMessageTitle,
            QStringLiteral("Nothing was printed: the chart has only %1 %2.")
                .arg(count)
                .arg(count == 1 ? QStringLiteral("page") : QStringLiteral("pages")));
        return;
    }
    // An empty printer name is replaced by a generic phrase in the message.
    if (!printReport(report, printer))
        prompter().error(owner, HuewrightProduct::kMessageTitle,
                         QStringLiteral("The chart could not be printed on %1.")
                             .arg(printer.printerName().isEmpty() ? QStringLiteral("this printer")
                                                                  : printer.printerName()));
}

void RunPrintPreview(HuewrightSession& session, QWidget* owner) {
    if (!haveColors(session, owner))
        return;
    const TfrmQuilloHuewrightReport1 report(SchemeChartColors(session));
    QPrinter printer(QPrinter::HighResolution);
    TfrmQuilloHuewrightReport1::setUpPage(printer);
    printer.setDocName(QStringLiteral("Quillmoor Huewright Chart"));
    QPrintPreviewDialog preview(&printer, owner);
    preview.setObjectName(QStringLiteral("frmQuilloHuewrightPreviewReport"));
    preview.setWindowTitle(QStringLiteral("Print Preview"));
    // A square window, 80 % of the screen's height on each side.
    const int side = int(std::lround(screenOf(owner)->geometry().height() * 0.8));
    preview.resize(side, side);
    // The dialog asks for a repaint whenever its view needs pages. The lambda holds the report by
    // reference, and the report lives until runDialog returns in this same scope. Paint failures
    // are not reported from here.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&report](QPrinter* target) { printReport(report, *target); });
    runDialog(preview);
}
