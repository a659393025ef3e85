#pragma once

#include "text/TextPosition.h"

#include <QDialog>

#include <optional>

class DocumentManager;
class QLabel;
class QLineEdit;
class QPushButton;
class SyntaxEditor;

// Asks for a line, or a line and a column ("120:5"), to move the caret to.
class GoToLineDialog : public QDialog {
    Q_OBJECT
public:
    // `lines` is how many lines the document has, shown as the range to choose from.
    GoToLineDialog(int lines, const TextPosition& current, QWidget* parent);

    QLineEdit* positionEdit() const { return m_edtPosition; }
    std::optional<TextPosition> position() const;

private:
    void validate();

    QLineEdit* m_edtPosition;
    QLabel* m_lblProblem;
    QPushButton* m_btnGo;
};

// Puts the caret at `position` (line and column from 1, kept within the text) and scrolls
// it into view.
void GoToTextPosition(SyntaxEditor& editor, const TextPosition& position);
// The Go to Line command: asks, then moves the active document's caret.
void GoToLine(DocumentManager& documents, QWidget* owner);
// The caret's line and column, counted from 1 in characters.
TextPosition CaretPosition(const SyntaxEditor& editor);
