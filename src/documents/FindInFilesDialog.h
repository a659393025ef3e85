#pragma once

#include "text/FileSearch.h"

#include <QDialog>

class DocumentManager;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Searches the text files of a folder and lists the lines found (file, line, text); a
// double click, or Enter, opens the file at that line. It stays open beside the editor.
class FindInFilesDialog : public QDialog {
    Q_OBJECT
public:
    FindInFilesDialog(DocumentManager& documents, const QString& folder, QWidget* parent);

    void setPattern(const QString& pattern);
    void setFolder(const QString& folder);
    // Runs the search with what the controls hold; returns the number of lines found.
    int search();
    QTreeWidget* results() const { return m_results; }
    // Opens the result at `row` as a double click does.
    void openResult(int row);

private:
    void browse();
    void openItem(QTreeWidgetItem* item);

    DocumentManager& m_documents;
    QLineEdit* m_edtFind;
    QLineEdit* m_edtFolder;
    QLineEdit* m_edtFiles;
    QCheckBox* m_chkMatchCase;
    QCheckBox* m_chkWholeWord;
    QCheckBox* m_chkRegularExpression;
    QPushButton* m_btnSearch;
    QLabel* m_lblStatus;
    QTreeWidget* m_results;
};

// The Find in Files command: shows the one search window of `owner`, seeded with the
// active document's folder and selection.
void ShowFindInFiles(DocumentManager& documents, QWidget* owner);
