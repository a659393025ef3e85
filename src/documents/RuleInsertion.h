#pragma once

#include <QString>

class DocumentManager;
class QWidget;
class SyntaxEditor;

// The tag that links a style sheet into a page, inserted as one line.
extern const QString kLinkRelTag;

// New Class and New ID: ask for a name in a dialog owned by `owner` and write an empty
// rule for it at the active document's caret, leaving the caret between the braces.
// Nothing happens without an active document.
void InsertNewClass(DocumentManager& documents, QWidget* owner);
void InsertNewID(DocumentManager& documents, QWidget* owner);
// Insert LINK REL: the tag replaces the active document's selection.
void InsertLinkRelTag(DocumentManager& documents);

// Writes `selector` + " { }" over the editor's selection and leaves the caret just after
// the "{", ready for declarations.
void InsertEmptyRule(SyntaxEditor& editor, const QString& selector);
