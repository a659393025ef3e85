/*
 * Exports a document to PDF and shows its print preview, both drawn through HighlightedPages.
 * ExportPdf opens a CheckedSaveFile, paints into it with QPdfWriter and commits it only if every
 * step succeeded. ExportActiveAsPdf asks for a path, then calls ExportPdf and reports any error in
 * a message. PreviewActive gives the same pages to a QPrintPreviewDialog, which paints them on
 * request.
 */
#include "PdfExport.h"

#include "DocumentManager.h"
#include "HighlightedPages.h"
#include "SyntaxEditor.h"
#include "TextFiles.h"
#include "TfrmCSSEdit.h"

#include "platform/CheckedSaveFile.h"
#include "platform/DialogRunner.h"
#include "platform/Product.h"
#include "platform/Prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

QMarginsF pageMargins() {
    return QMarginsF(15, 15, 15, 15); // millimetres
}

} // namespace

bool ExportPdf(SyntaxEditor& editor, const QString& path, const QString& title, QString* error) {
    CheckedSaveFile file(path);
    const auto fail = [&](const QString& what) {
        if (error)
            *error = file.failureText(what);
        return false;
    };
    if (!file.open())
        return fail(QStringLiteral("Cannot create file"));
    {
        QPdfWriter writer(&file.device());
        writer.setTitle(title);
        writer.setCreator(Product::kName);
        writer.setResolution(300);
        writer.setPageMargins(pageMargins(), QPageLayout::Millimeter);
        // paint returns -1 only when the painter cannot begin on the writer.
        if (HighlightedPages(editor, title).paint(writer) < 0)
            return fail(QStringLiteral("Cannot write file"));
    }
    if (!file.commit())
        return fail(QStringLiteral("Cannot write file"));
    return true;
}

bool ExportActiveAsPdf(DocumentManager& documents, QWidget* owner) {
    TfrmCSSEdit* document = documents.ActiveDocument();
    if (!document)
        return false;
    const QString name = document->displayName();
    const QFileInfo info(name);
    Prompter::FileRequest request;
    request.title = QStringLiteral("Export as PDF");
    request.fileName = info.completeBaseName() + QStringLiteral(".pdf");
    // An unsaved document has no file name and so no folder of its own; the home folder is offered
    // instead.
    request.folder = document->fileName().isEmpty() ? QDir::homePath() : info.absolutePath();
    request.filter = QStringLiteral("PDF Files (*.pdf);;All Files (*)");
    request.selectedFilter = QStringLiteral("PDF Files (*.pdf)");
    request.confirmOverwrite = true;
    QString chosen = prompter().saveFileName(owner, request);
    if (chosen.isEmpty())
        return false;
    // A name with no suffix gets one added; "report" becomes "report.pdf", while "report.txt" is
    // kept as typed.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".pdf");
    QString error;
    if (!ExportPdf(*document->tsmEdit(), QDir::toNativeSeparators(chosen), FileNamePart(name),
                   &error)) {
        prompter().error(owner, Product::kName, error);
        return false;
    }
    return true;
}

void PreviewActive(DocumentManager& documents, QWidget* owner) {
    TfrmCSSEdit* document = documents.ActiveDocument();
    if (!document)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageMargins(pageMargins(), QPageLayout::Millimeter);
    printer.setDocName(document->displayName());
    QPrintPreviewDialog dialog(&printer, owner);
    dialog.setObjectName(QStringLiteral("dlgPrintPreview"));
    dialog.setWindowTitle(
        QStringLiteral("Print Preview - %1").arg(FileNamePart(document->displayName())));
    // pages lives until runDialog returns, and the preview paints only during that call, so the
    // lambda's reference to it stays valid.
    const HighlightedPages pages(*document->tsmEdit(), FileNamePart(document->displayName()));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&pages](QPrinter* target) { pages.paint(*target); });
    runDialog(dialog);
}
