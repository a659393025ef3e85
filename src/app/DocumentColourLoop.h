#pragma once

#include "colourtool/core/HuewrightSession.h"

#include <QObject>
#include <QPointer>
#include <QVector>

class DocumentManager;
class TfrmCSSEdit;
class QWidget;

// The way between a document's colours and the colour tool: a colour value edited in the
// tool and written back, the document's colours collected into a scheme, and the colours
// changed in that scheme written back into the document.
class DocumentColourLoop : public QObject {
    Q_OBJECT
public:
    DocumentColourLoop(DocumentManager& documents, QWidget* window);

    // Command 2019: the colour tool opened on the value at the caret, offering to write the
    // chosen colour back. Enabled on a value of an editable document.
    bool canEditColour() const;
    void editColourAtCaret();
    // Command 4008: the active document's colours as a new scheme in the colour tool.
    void collectColours();
    // Command 4009: enabled while the active document is the one collected from.
    bool canApplySchemeChanges() const;
    void applySchemeChanges();

private:
    TfrmCSSEdit* editableDocument() const;
    // Each collected colour whose entry the person changed, old colour to new; entries are
    // matched by name, so renamed or removed ones change nothing.
    QHash<TColor, TColor> schemeChanges() const;
    QString changeList(const QHash<TColor, TColor>& changes) const;

    DocumentManager& m_documents;
    QWidget* m_window;
    QPointer<TfrmCSSEdit> m_collectedFrom;
    QVector<SchemeEntry> m_collected; // as collected, or as last applied
    QVector<SchemeEntry> m_scheme;    // as the colour tool was closed
};
