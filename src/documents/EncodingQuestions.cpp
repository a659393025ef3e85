/*
 * Holds the encoding and line-end commands for documents, asking through the prompter before
 * anything is lost. Before a save, it checks that the document's encoding can hold its text and,
 * if the person agrees, switches it to UTF-8. Reopen reads the active file from disk again in the
 * chosen encoding, warning first about unsaved changes, and hands the document back to the change
 * watcher once the read succeeds.
 */
#include "EncodingQuestions.h"

#include "DocumentManager.h"
#include "FileChangeWatcher.h"
#include "TfrmCSSEdit.h"

#include "platform/Product.h"
#include "platform/Prompter.h"

#include <QDir>

bool ConfirmEncodingForSave(QWidget* owner, TfrmCSSEdit* document) {
    SyntaxEditor* editor = document->tsmEdit();
    if (editor->encodingHoldsText())
        return true;
    const QString question =
        QStringLiteral("\"%1\" is saved as Latin-1, which cannot store some of the characters "
                       "it now holds (such as \"€\").\n\nSave it as UTF-8 instead? Cancel "
                       "leaves the file as it is.")
            .arg(QDir::toNativeSeparators(document->displayName()));
    if (prompter().question(owner, Product::kName, question, QMessageBox::Yes | QMessageBox::Cancel,
                            QMessageBox::Yes) != QMessageBox::Yes)
        return false;
    // Nothing is written here; only the encoding that the coming save will use is changed.
    editor->setEncoding(SyntaxEditor::Encoding::Utf8);
    return true;
}

void ReopenWithEncoding(DocumentManager& documents, QWidget* owner,
                        SyntaxEditor::Encoding encoding) {
    TfrmCSSEdit* document = documents.ActiveDocument();
    // A document that was never saved has no file to read again.
    if (!document || document->fileName().isEmpty())
        return;
    SyntaxEditor* editor = document->tsmEdit();
    // An unmodified document is reopened without a question.
    if (editor->isModified()) {
        const QString question =
            QStringLiteral("Reopening \"%1\" as %2 drops the changes made since it was opened "
                           "or saved.\n\nReopen anyway?")
                .arg(QDir::toNativeSeparators(document->fileName()), EncodingName(encoding));
        if (prompter().question(owner, Product::kName, question, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    QString error;
    if (!editor->reloadAs(document->fileName(), encoding, &error)) {
        // On failure the error is shown and the watcher is left untouched.
        prompter().error(owner, Product::kName, error);
        return;
    }
    documents.changeWatcher()->watch(document);
}

void ConvertLineEnds(DocumentManager& documents, QsciScintilla::EolMode mode) {
    if (SyntaxEditor* editor = documents.activeEditor())
        editor->convertLineEnds(mode);
}

QString EncodingName(SyntaxEditor::Encoding encoding) {
    switch (encoding) {
    case SyntaxEditor::Encoding::Utf8WithBom:
        return QStringLiteral("UTF-8 with BOM");
    case SyntaxEditor::Encoding::Latin1:
        return QStringLiteral("Latin-1");
    case SyntaxEditor::Encoding::Utf8:
        break;
    }
    // Utf8, and any value outside the enum, falls through to "UTF-8".
    return QStringLiteral("UTF-8");
}
