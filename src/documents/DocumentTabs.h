#pragma once

#include <QObject>

class DocumentManager;

// The tab strip's everyday handling: stepping through the documents from the keyboard,
// closing with a middle click, and reordering by dragging.
class DocumentTabs : public QObject {
    Q_OBJECT
public:
    explicit DocumentTabs(DocumentManager& documents);

    // Shows the document `step` tabs to the right (negative: left), going round the ends.
    void step(int step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DocumentManager& m_documents;
};
