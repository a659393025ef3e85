#pragma once

#include <QString>

class QPagedPaintDevice;
class SyntaxEditor;

// Lays a document out on pages as the screen shows it: the highlighting's colours, line
// numbers beside each line, long lines wrapped, the title and date above each page and
// its number below. Used for the print preview and the PDF export.
class HighlightedPages {
public:
    HighlightedPages(SyntaxEditor& editor, QString title);

    // Paints every page on `device` (a printer or a PDF writer). Returns the number of
    // pages, or -1 when the device could not be painted on.
    int paint(QPagedPaintDevice& device) const;

private:
    SyntaxEditor& m_editor;
    QString m_title;
};
