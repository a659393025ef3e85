// The everyday editing commands: find and replace, find in files, go to line, print
// preview and PDF, the encoding and line ends, and stepping through the tabs.
#include "CommandTable.h"
#include "TfrmCSS.h"

#include "documents/DocumentManager.h"
#include "documents/DocumentTabs.h"
#include "documents/EncodingQuestions.h"
#include "documents/FindBar.h"
#include "documents/FindInFilesDialog.h"
#include "documents/GoToLineDialog.h"
#include "documents/PdfExport.h"

bool TfrmCSS::runEverydayCommand(int code) {
    using namespace Command;
    // The find bar and the search window keep the focus they take; the rest hand it
    // back to the document.
    switch (code) {
    case EditFind:
        m_findBar->showFind();
        return true;
    case EditReplace:
        m_findBar->showReplace();
        return true;
    case EditFindInFiles:
        ShowFindInFiles(*m_documents, this);
        return true;
    case EditFindNext:
        m_findBar->findNext();
        break;
    case EditFindPrevious:
        m_findBar->findPrevious();
        break;
    case EditGoToLine:
        GoToLine(*m_documents, this);
        break;
    case EditLineEndsLf:
        ConvertLineEnds(*m_documents, QsciScintilla::EolUnix);
        break;
    case EditLineEndsCrLf:
        ConvertLineEnds(*m_documents, QsciScintilla::EolWindows);
        break;
    case FilePrintPreview:
        PreviewActive(*m_documents, this);
        break;
    case FileExportPdf:
        ExportActiveAsPdf(*m_documents, this);
        break;
    case FileReopenUtf8:
        ReopenWithEncoding(*m_documents, this, SyntaxEditor::Encoding::Utf8);
        break;
    case FileReopenLatin1:
        ReopenWithEncoding(*m_documents, this, SyntaxEditor::Encoding::Latin1);
        break;
    case WindowNextDocument:
        m_documents->tabs()->step(1);
        break;
    case WindowPreviousDocument:
        m_documents->tabs()->step(-1);
        break;
    default:
        return false;
    }
    // With find next from the find bar's own field, the field keeps the focus.
    if (m_documents->HasActiveDocument() && !m_findBar->isAncestorOf(focusWidget()))
        m_documents->FocusActiveEditor();
    return true;
}
