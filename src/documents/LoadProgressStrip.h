#pragma once

#include <QWidget>

class DocumentLoader;
class QPushButton;

// The strip above a document while its file comes in: which file, how far the load has
// come, and Cancel (Escape in the document does the same). It goes when the load ends.
class LoadProgressStrip : public QWidget {
    Q_OBJECT
public:
    LoadProgressStrip(DocumentLoader* loader, const QString& fileName, QWidget* parent);

    QPushButton* cancelButton() const { return m_cancel; }

private:
    QPushButton* m_cancel;
};
