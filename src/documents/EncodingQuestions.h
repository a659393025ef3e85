#pragma once

#include "SyntaxEditor.h"

class DocumentManager;
class TfrmCSSEdit;
class QWidget;

// Before a Latin-1 document is saved: when it holds characters Latin-1 cannot store
// ("€"), offers to save it as UTF-8 instead. False when the person cancelled; the file
// on disk is then untouched.
bool ConfirmEncodingForSave(QWidget* owner, TfrmCSSEdit* document);
// Reads the active document's file again as `encoding`, asking first when that would
// drop unsaved changes.
void ReopenWithEncoding(DocumentManager& documents, QWidget* owner,
                        SyntaxEditor::Encoding encoding);
// Makes every line end of the active document `mode`, as one undoable step.
void ConvertLineEnds(DocumentManager& documents, QsciScintilla::EolMode mode);
// "UTF-8", "UTF-8 with BOM" or "Latin-1".
QString EncodingName(SyntaxEditor::Encoding encoding);
