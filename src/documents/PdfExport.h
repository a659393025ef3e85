#pragma once

#include <QString>

class DocumentManager;
class SyntaxEditor;
class QWidget;

// Writes the document as a PDF at `path`, through a checked save: a failed export never
// leaves a broken file behind. False with `error` saying why.
bool ExportPdf(SyntaxEditor& editor, const QString& path, const QString& title, QString* error);
// The Export as PDF command: asks where, then writes the active document.
bool ExportActiveAsPdf(DocumentManager& documents, QWidget* owner);
// The Print Preview command: the active document's pages, as printing or a PDF gives them.
void PreviewActive(DocumentManager& documents, QWidget* owner);
