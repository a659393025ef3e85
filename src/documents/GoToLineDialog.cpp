/*
 * Lets the user type a line, or a line and column, and moves the active editor's caret there. The
 * dialog enables Go only while ParseTextPosition accepts the text. GoToLine seeds the dialog with
 * the caret's current position from CaretPosition, runs it modally, and then hands the parsed
 * position to GoToTextPosition. Both of those count columns in characters through Scintilla
 * messages, so a position read by one is put back in the same place by the other.
 */
#include "GoToLineDialog.h"

#include "DocumentManager.h"
#include "SyntaxEditor.h"

#include "platform/DialogRunner.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

GoToLineDialog::GoToLineDialog(int lines, const TextPosition& current, QWidget* parent)
    : QDialog(parent), m_edtPosition(new QLineEdit(this)), m_lblProblem(new QLabel(this)) {
    setObjectName(QStringLiteral("dlgGoToLine"));
    setWindowTitle(QStringLiteral("Go to Line"));
    auto* prompt =
        new QLabel(QStringLiteral("&Line (1 to %1), or line:column:").arg(qMax(1, lines)), this);
    prompt->setBuddy(m_edtPosition);
    m_edtPosition->setObjectName(QStringLiteral("edtPosition"));
    m_edtPosition->setAccessibleName(QStringLiteral("Line, or line:column"));
    m_edtPosition->setText(QStringLiteral("%1:%2").arg(current.line).arg(current.column));
    m_edtPosition->selectAll();
    m_lblProblem->setObjectName(QStringLiteral("lblProblem"));
    m_lblProblem->setStyleSheet(QStringLiteral("color: #B00020;"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_btnGo = buttons->addButton(QStringLiteral("&Go"), QDialogButtonBox::AcceptRole);
    m_btnGo->setObjectName(QStringLiteral("btnGo"));
    m_btnGo->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // This connection is made only after setText and after m_btnGo exists; made earlier, setText
    // would run validate() against an unset button pointer.
    connect(m_edtPosition, &QLineEdit::textChanged, this, &GoToLineDialog::validate);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_edtPosition);
    layout->addWidget(m_lblProblem);
    layout->addWidget(buttons);
    // setText ran before the connection above, so the first check is made by hand to set Go and
    // the message for the seeded text.
    validate();
}

std::optional<TextPosition> GoToLineDialog::position() const {
    return ParseTextPosition(m_edtPosition->text());
}

void GoToLineDialog::validate() {
    const bool ok = position().has_value();
    m_btnGo->setEnabled(ok);
    // An empty field disables Go but shows no message, so clearing the field to type afresh is not
    // flagged as a mistake.
    m_lblProblem->setText(ok || m_edtPosition->text().isEmpty()
                              ? QString()
                              : QStringLiteral("Write a line number, or line:column."));
}

void GoToTextPosition(SyntaxEditor& editor, const TextPosition& position) {
    using Base = QsciScintillaBase;
    // The line is 0-based here and clamped to the text; for example, 500 in a 120-line document
    // goes to index 119, and 0 or a negative number goes to index 0.
    const long line = qBound(0, position.line - 1, qMax(0, editor.lines() - 1));
    const long start = editor.SendScintilla(Base::SCI_POSITIONFROMLINE, line);
    const long end = editor.SendScintilla(Base::SCI_GETLINEENDPOSITION, line);
    // Columns count characters; past the line's end the caret stops at its end.
    long at = editor.SendScintilla(Base::SCI_POSITIONRELATIVE, static_cast<unsigned long>(start),
                                   static_cast<long>(position.column - 1));
    // Scintilla answers 0 when the move would pass the document's end, which could also be the
    // document's start; with a column above 1 it can only mean past the end.
    if (at == 0 && position.column > 1)
        at = end;
    // A column past the line's end moves into later lines, so the result is held at this line's
    // end.
    at = qMin(at, end);
    // Unfolds the target line if a fold hides it, before the caret moves onto it.
    editor.SendScintilla(Base::SCI_ENSUREVISIBLEENFORCEPOLICY, line);
    editor.SendScintilla(Base::SCI_GOTOPOS, at);
    editor.SendScintilla(Base::SCI_SCROLLCARET);
}

TextPosition CaretPosition(const SyntaxEditor& editor) {
    using Base = QsciScintillaBase;
    const long caret = editor.SendScintilla(Base::SCI_GETCURRENTPOS);
    const long line = editor.SendScintilla(Base::SCI_LINEFROMPOSITION, caret);
    const long start = editor.SendScintilla(Base::SCI_POSITIONFROMLINE, line);
    // Counts characters rather than bytes, so a multi-byte UTF-8 character is one column, as
    // SCI_POSITIONRELATIVE counts them.
    const long column = editor.charactersBetween(start, caret);
    return {int(line) + 1, int(column) + 1};
}

void GoToLine(DocumentManager& documents, QWidget* owner) {
    SyntaxEditor* editor = documents.activeEditor();
    if (!editor)
        return;
    GoToLineDialog dialog(editor->lines(), CaretPosition(*editor), owner);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    // The text is parsed again here; if it does not parse, the caret stays where it was.
    if (const auto position = dialog.position())
        GoToTextPosition(*editor, *position);
}
