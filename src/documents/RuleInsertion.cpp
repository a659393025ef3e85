/*
 * Carries out the New Class, New ID and LINK REL commands on the DocumentManager's active editor.
 * Both New commands follow one flow and differ only in their dialog texts and selector prefix: ask
 * for a name, then write an empty rule. InsertEmptyRule does the writing and places the caret by
 * counting characters the way the editor does.
 */
#include "RuleInsertion.h"

#include "DocumentManager.h"
#include "SyntaxEditor.h"
#include "TfrmCSSNewItem.h"

#include "platform/DialogRunner.h"

const QString kLinkRelTag =
    QStringLiteral("<LINK REL=\"stylesheet\" TYPE=\"text/css\" HREF=\"\" TITLE=\"\">");

namespace {

// The dialog's title, prompt and note, plus the prefix placed before the typed name: '.' for a
// class, '#' for an ID.
struct NewItemTexts {
    QString caption;
    QString prompt;
    QString note;
    QChar prefix;
};

const NewItemTexts kNewClass{
    QStringLiteral("Insert New Class"),
    QStringLiteral("Please enter a unique name for your new CLASS.\n"
                   "(i.e. headline, note, footnote, etc...)"),
    QStringLiteral("NOTE: You can use a class as many times as you wish thoughout your document. "
                   "Please refer to the Help file for Rules and Tags you will need after your "
                   "Style Sheet is complete."),
    u'.',
};

const NewItemTexts kNewID{
    QStringLiteral("Insert New ID"),
    QStringLiteral("Please enter a unique name for your new ID.\n"
                   "(i.e. myID1, myID2, myID3, etc...)"),
    QStringLiteral("NOTE: You can ONLY use an ID once in your document per rule. Please refer "
                   "to the Help file for Rules and Tags you will need after your Style Sheet is "
                   "complete."),
    u'#',
};

// The editor counts characters, not UTF-16 units: a name outside the basic plane
// still moves the caret by one per character.
int characterCount(const QString& text) {
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

void runNewItem(DocumentManager& documents, QWidget* owner, const NewItemTexts& texts) {
    // Checked again after the dialog, so the rule goes to whichever editor is active when it
    // closes, or nowhere if none is.
    if (!documents.activeEditor())
        return;
    TfrmCSSNewItem dialog(owner);
    dialog.setWindowTitle(texts.caption);
    dialog.setPrompt(texts.prompt);
    dialog.setNote(texts.note);
    // Any result other than Accepted, such as cancel or closing the window, inserts nothing.
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    if (SyntaxEditor* editor = documents.activeEditor())
        InsertEmptyRule(*editor, texts.prefix + dialog.name());
}

} // namespace

// The start is read before the replacement because the replacement moves the selection. Example:
// ".note" at offset 10 writes ".note { }" and puts the caret at 10+5+2 = 17, just after the "{".
void InsertEmptyRule(SyntaxEditor& editor, const QString& selector) {
    const int start = editor.selectionStart();
    editor.replaceSelection(selector + QStringLiteral(" { }"));
    editor.setSelectionStart(start + characterCount(selector) + 2);
}

void InsertNewClass(DocumentManager& documents, QWidget* owner) {
    runNewItem(documents, owner, kNewClass);
}

void InsertNewID(DocumentManager& documents, QWidget* owner) {
    runNewItem(documents, owner, kNewID);
}

void InsertLinkRelTag(DocumentManager& documents) {
    if (SyntaxEditor* editor = documents.activeEditor())
        editor->replaceSelection(kLinkRelTag);
}
