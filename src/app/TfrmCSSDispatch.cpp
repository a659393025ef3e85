// The dispatcher: every command code of the main window runs here, by calling the area
// that does the work by name.
#include "CommandTable.h"
#include "DocumentColourLoop.h"
#include "TfrmCSS.h"

#include "builders/RunBuilderDialog.h"
#include "colourtool/windows/ShowHuewright.h"
#include "documents/DocumentManager.h"
#include "documents/RuleInsertion.h"
#include "documents/SyntaxEditor.h"
#include "documents/TfrmCSSEdit.h"
#include "documents/assist/CssAssistant.h"
#include "outside/BrowserTest.h"
#include "outside/Help.h"
#include "outside/MakerPages.h"
#include "outside/SiblingPrograms.h"
#include "outside/TfrmCSSAbout.h"
#include "platform/Product.h"
#include "platform/ShellOpen.h"
#include "sidepanel/SidePanel.h"

#include <QAction>
#include <QHash>

// Commands are routed by code alone, so menu clicks and keys taken by eventFilter both end up
// here. The everyday commands return early and skip the refocus at the end, because
// runEverydayCommand decides for itself whether the editor gets the focus back.
void TfrmCSS::DispatchCommand(int code, const QString& text) {
    // These are tried first because none of the group handlers below has a case for any of them;
    // there they would fall to a default branch and do nothing.
    if (runEverydayCommand(code)) {
        UpdateMenuState();
        return;
    }
    // The thousands say the group: 1 file, 2 edit, 3 tags, 4 tools, 6 help, 7 the rest.
    switch (code / 1000) {
    // For a code of 3205 the division gives 3, so it reaches runTagsCommand. The 4000s and 6000s
    // share one handler, which tells them apart by the full code. A code under 1000 or in the
    // 5000s matches no case and only refreshes the menus.
    case 1:
        runFileCommand(code, text);
        break;
    case 2:
        runEditCommand(code);
        break;
    case 3:
        runTagsCommand(code);
        break;
    case 4:
    case 6:
        runToolsOrHelpCommand(code);
        break;
    case 7:
        runMiscCommand(code);
        break;
    default:
        break;
    }
    // After any command the menus are refreshed. When a document is open, the keyboard focus goes
    // back to its editor, so typing after a toolbar click or a dialog lands in the document.
    UpdateMenuState();
    if (m_documents->HasActiveDocument())
        m_documents->FocusActiveEditor();
}

// Only OpenRecent reads text, passing it to OpenDocument as the document to open. Every other code
// ignores it, and a code without a case here does nothing.
void TfrmCSS::runFileCommand(int code, const QString& text) {
    using namespace Command;
    switch (code) {
    case FileNew:
        m_documents->OpenDocument(QStringLiteral("BlankStyleSheet"), false);
        break;
    case FileOpen:
        m_documents->openWithDialog();
        break;
    case FileClose:
        m_documents->CloseActiveDocument();
        break;
    // Save and Save As run only when there is an active document; with none open they do nothing.
    case FileSave:
        if (TfrmCSSEdit* document = m_documents->ActiveDocument())
            m_documents->SaveDocument(document);
        break;
    case FileSaveAs:
        if (TfrmCSSEdit* document = m_documents->ActiveDocument())
            m_documents->SaveDocumentAs(document);
        break;
    case FileSaveAll:
        m_documents->SaveAllDocuments();
        break;
    // Exit goes through close(), so the overridden closeEvent runs for it just as it does for the
    // window's own close button.
    case Exit:
        close();
        break;
    case FilePrint:
        m_documents->printActive();
        break;
    case OpenRecent:
        m_documents->OpenDocument(text, true);
        break;
    default:
        break;
    }
}

// The editor commands act on whatever editor is active when they run. With no editor, or with a
// blocked read-only command, they return before the refresh below; DispatchCommand still refreshes
// afterwards.
void TfrmCSS::runEditCommand(int code) {
    using namespace Command;
    // While Delete is held, FormKeyDown makes this editor read-only. For that time only copy and
    // select-all get past the check below.
    SyntaxEditor* editor = m_documents->activeEditor();
    if (!editor)
        return;
    // A read-only editor still copies; everything that would change it does nothing.
    if (editor->isReadOnly() && code != EditCopy && code != EditSelectAll)
        return;
    switch (code) {
    case EditRedo:
        editor->redo();
        break;
    case EditUndo:
        editor->undo();
        break;
    case EditCut:
        editor->cut();
        break;
    case EditCopy:
        editor->copy();
        break;
    case EditPaste:
        editor->paste();
        break;
    case EditDelete:
        editor->deleteSelectionOrNext();
        break;
    case EditSelectAll:
        editor->selectAll(true);
        break;
    case EditIndent:
        editor->blockIndent();
        break;
    case EditUnindent:
        editor->blockUnindent();
        break;
    case EditComplete:
        m_documents->ActiveDocument()->cssAssistant()->showCompletions(true);
        break;
    case EditColourInHuewright:
        m_colourLoop->editColourAtCaret();
        break;
    default:
        break;
    }
    UpdateMenuState();
}

// The three inserting commands are handled here. Any other code is passed to runBuilder, which
// opens a dialog only for the six codes in its table.
void TfrmCSS::runTagsCommand(int code) {
    using namespace Command;
    switch (code) {
    case TagsNewClass:
        InsertNewClass(*m_documents, this);
        break;
    case TagsNewID:
        InsertNewID(*m_documents, this);
        break;
    case TagsLinkRel:
        InsertLinkRelTag(*m_documents);
        break;
    default:
        runBuilder(code);
        break;
    }
}

void TfrmCSS::runBuilder(int code) {
    using namespace Command;
    // The table is built once, on the first call, and maps each builder command to the kind of
    // dialog it opens.
    static const QHash<int, BuilderKind> kinds = {
        {TagsFont, BuilderKind::Font},           {TagsColor, BuilderKind::ColorAndBackground},
        {TagsAlignment, BuilderKind::Alignment}, {TagsMargins, BuilderKind::Margins},
        {TagsPadding, BuilderKind::Padding},     {TagsBorder, BuilderKind::Borders},
    };
    // A code that got here without being a builder, such as one unknown to runTagsCommand, returns
    // without opening any dialog.
    if (!kinds.contains(code))
        return;
    // The dialog's declarations replace the selection of the document active when it
    // closes; with none open there is nothing to write into.
    RunBuilderDialog(kinds.value(code), this, [this](const QString& declarations) {
        if (SyntaxEditor* editor = m_documents->activeEditor())
            editor->replaceSelection(declarations);
    });
}

void TfrmCSS::runToolsOrHelpCommand(int code) {
    using namespace Command;
    switch (code) {
    case ToolsTestFavorite:
    case ToolsTestDefault:
        // Both test commands go to TestInBrowser. The flag is true only for ToolsTestDefault and
        // false for ToolsTestFavorite.
        TestInBrowser(*m_documents, this, code == ToolsTestDefault);
        break;
    case ToolsOptions:
        ShowPreferences(this);
        break;
    case ToolsTutorial:
        // The tutorial and the help contents are located from the window's application folder. The
        // two online help entries instead hand a MakerPages constant to the associated program.
        OpenTutorial(this, m_applicationFolder);
        break;
    case ToolsLaunchPagewright:
        LaunchPagewright(this);
        break;
    case ToolsLaunchZonecraft:
        LaunchZonecraft(this);
        break;
    case Huewright:
        ShowHuewright(this, Product::kName);
        break;
    case ToolsCollectColours:
        m_colourLoop->collectColours();
        break;
    case ToolsApplySchemeChanges:
        m_colourLoop->applySchemeChanges();
        break;
    case HelpContents:
        OpenHelpContents(this, m_applicationFolder);
        break;
    case HelpMoreHelpInternet:
        OpenWithAssociatedProgram(MakerPages::kOnlineHelp, this);
        break;
    case HelpContactUs:
        OpenWithAssociatedProgram(MakerPages::kContact, this);
        break;
    case HelpAbout:
        ShowAbout(this);
        break;
    default:
        break;
    }
}

// The first three commands act on whatever is selected in the side panel; the rest work on the
// documents or toggle the panes. MiscClose closes the active document through the same call as
// FileClose.
void TfrmCSS::runMiscCommand(int code) {
    using namespace Command;
    switch (code) {
    case MiscOpenFile:
        m_sidePanel->openSelectedFile();
        break;
    case MiscInsertIntoDocument:
        m_sidePanel->insertSelectedFile();
        break;
    case MiscOpenInAssociated:
        m_sidePanel->openSelectedInAssociatedProgram();
        break;
    case MiscQuickStart:
        m_documents->runQuickStart();
        break;
    case MiscGutter:
        m_documents->toggleGutter();
        break;
    case MiscLineNumbers:
        m_documents->toggleLineNumbers();
        break;
    case MiscWordWrap:
        m_documents->toggleWordWrap();
        break;
    case MiscClose:
        m_documents->CloseActiveDocument();
        break;
    case ViewLivePreview:
        toggleLivePreview();
        break;
    case ViewContrastAudit:
        toggleContrastAudit();
        break;
    default:
        break;
    }
}
