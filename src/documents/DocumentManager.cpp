/*
 * Owns the open documents and the bottom tab bar that switches between them, and runs opening,
 * saving and closing. Each document's edit panel is a page of a stacked layout whose first page is
 * a background widget. A tab's tooltip holds its document's full display name, and that string is
 * how tabs and documents find each other in ShowDocument, refreshTab and discard. Opening checks
 * and reads the file before the panel joins the window, and hands large files to a DocumentLoader
 * that runs in slices. discard takes back everything opening added.
 */
#include "DocumentManager.h"

#include "ColourMarks.h"
#include "DocumentLoader.h"
#include "DocumentTabs.h"
#include "EncodingQuestions.h"
#include "FileChangeWatcher.h"
#include "SyntaxEditor.h"
#include "TextFiles.h"
#include "TfrmCSSEdit.h"
#include "TfrmCSSQuickStart.h"
#include "assist/CssAssistant.h"

#include "platform/AppPaths.h"
#include "platform/DialogRunner.h"
#include "platform/Product.h"
#include "platform/Prompter.h"

#include <QDir>
#include <QMessageBox>
#include <QStackedLayout>
#include <QTabBar>
#include <QWidget>

#include <algorithm>

namespace {
// Files up to this size are read whole at once, in a few tens of milliseconds; larger ones
// come in slices with the window answering.
constexpr qint64 kWholeLoadBytes = 1 << 20;
} // namespace

// The empty entry leaves a line between the comment markers inside the style element for rules to
// go in.
QString BlankStyleSheetText() {
    return QStringList{
        QStringLiteral("<!-- Style Sheet created with the Quillmoor Ruleforge -->"),
        QStringLiteral("<!-- ") + Product::kWebUrl + QStringLiteral(" -->"),
        QStringLiteral("<style type=\"text/css\">"),
        QStringLiteral("<!--"),
        QString(),
        QStringLiteral("-->"),
        QStringLiteral("</style>"),
    }
        .join(u'\n');
}

// The background widget is added first, so the stack shows it until a document's panel joins. The
// tab bar drives the stack only through pcMainChange.
DocumentManager::DocumentManager(QWidget* window, QWidget* background)
    : QObject(window), m_window(window), m_pnlBkg(new QWidget(window)), m_background(background),
      m_stack(new QStackedLayout(m_pnlBkg)), m_pcMain(new QTabBar(window)),
      m_changeWatcher(new FileChangeWatcher(window, this)), m_tabs(new DocumentTabs(*this)) {
    m_pnlBkg->setObjectName(QStringLiteral("pnlBkg"));
    m_stack->addWidget(m_background);
    m_pcMain->setObjectName(QStringLiteral("pcMain"));
    m_pcMain->setShape(QTabBar::RoundedSouth);
    m_pcMain->setDocumentMode(true);
    m_pcMain->setExpanding(false);
    m_pcMain->setElideMode(Qt::ElideMiddle);
    m_pcMain->setUsesScrollButtons(true);
    m_pcMain->setAccessibleName(QStringLiteral("Documents"));
    connect(m_pcMain, &QTabBar::currentChanged, this, &DocumentManager::pcMainChange);
}

// Deletes each document still listed. discard takes a document out of m_documents before
// scheduling its deletion, so none is freed twice.
DocumentManager::~DocumentManager() {
    for (TfrmCSSEdit* document : m_documents)
        delete document;
}

QString DocumentManager::DisplayName(const TfrmCSSEdit* document) {
    return document->displayName();
}

void DocumentManager::SetDisplayName(TfrmCSSEdit* document, const QString& name) {
    document->setDisplayName(name);
}

QString DocumentManager::DocumentFileName(const TfrmCSSEdit* document) const {
    return document->fileName();
}

// Returns the new document, or null when the file is refused, declined as non-text, or cannot be
// opened or read. When fromFile is false, name only chooses between the starter style sheet and an
// empty text.
TfrmCSSEdit* DocumentManager::OpenDocument(const QString& name, bool fromFile) {
    QString error;
    if (fromFile && SyntaxEditor::refusesToOpen(name, &error)) {
        prompter().error(m_window, Product::kName, error);
        return nullptr;
    }
    // A file that does not look like text opens only on Yes. Any other answer, closing the
    // question included, gives null.
    if (fromFile && !IsTextFile(name)) {
        const QString question = QStringLiteral("The file \"") + name +
                                 QStringLiteral("\" does not appear to be a text based file.") +
                                 QStringLiteral("\n\nDo you wish to open this file anyway?");
        if (prompter().question(m_window, Product::kName, question,
                                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return nullptr;
    }
    auto* document = new TfrmCSSEdit;
    DocumentLoader* loader = nullptr;
    if (fromFile) {
        // Highlighting chosen before the text comes in, so it is styled once, as shown.
        document->tsmEdit()->setHighlightingFor(name);
        // The loader is the document's child, so deleting the document on failure frees the loader
        // as well.
        loader = new DocumentLoader(document->tsmEdit(), name, document);
        // Opened, and a small file read whole, before the panel joins the window, so a
        // file that cannot be read leaves no panel, tab or window behind. A large one
        // comes in slices with the window answering, and can be cancelled.
        const bool whole = loader->open(&error) && loader->size() <= kWholeLoadBytes;
        if (!loader->isOpen() || (whole && !loader->loadAll(&error))) {
            delete document;
            prompter().error(m_window, Product::kName, error);
            return nullptr;
        }
        // A whole load needs the loader no more. A null loader below is what tells the whole case
        // from the sliced one.
        if (whole) {
            delete loader;
            loader = nullptr;
        }
    }
    m_documents.push_back(document);
    m_stack->addWidget(document->pnlEdit());
    // The new panel is made current at once, so ActiveDocument already returns this document while
    // the rest of opening runs.
    m_stack->setCurrentWidget(document->pnlEdit());
    connectEditor(document);
    if (fromFile) {
        // Gives the document its path as display name before its tab is added below, which takes
        // both caption and tooltip from that name.
        SetDocumentFileName(document, name);
        // Watched from the state the load reads, so a change while a large file
        // streams in is noticed too.
        m_changeWatcher->watch(document);
        // A sliced load reports the file as used only when it finishes (see loadInSlices).
        if (loader)
            loadInSlices(document, loader);
        else
            emit fileUsed(name);
    } else {
        // The counter only grows, so closing Untitled2 does not free that number for a later
        // document.
        ++m_untitledCount;
        SetDocumentFileName(document, QString());
        SetDisplayName(document, QStringLiteral("Untitled") + QString::number(m_untitledCount));
        // Only the exact name BlankStyleSheet gets the starter text; runQuickStart passes it. Any
        // other name gives an empty document.
        if (name == QLatin1String("BlankStyleSheet")) {
            document->tsmEdit()->setDocumentText(BlankStyleSheetText());
            document->tsmEdit()->setCaretLine(5);
        } else {
            document->tsmEdit()->setDocumentText(QString());
        }
    }
    // The tab is added after the panel is current. AddDocumentTab selects it and, through
    // pcMainChange, shows the document by its display name.
    AddDocumentTab(DisplayName(document));
    FocusActiveEditor();
    return document;
}

// Wires the loader's three endings to this manager, then lets the document start it. The loader
// stays the document's child, so discarding the document frees the loader too.
void DocumentManager::loadInSlices(TfrmCSSEdit* document, DocumentLoader* loader) {
    const QString path = document->fileName();
    connect(loader, &DocumentLoader::finished, this, [this, document, path] {
        emit documentLoaded(document);
        emit fileUsed(path);
        // The editor gets focus only if its document is still the one shown, since tabs may have
        // been switched while the file came in.
        if (document == ActiveDocument())
            FocusActiveEditor();
        emit editorActivity();
    });
    // A load that ends early leaves no half-open document behind.
    connect(loader, &DocumentLoader::cancelled, this, [this, document] {
        discard(document);
        emit documentClosed();
    });
    connect(loader, &DocumentLoader::failed, this, [this, document](const QString& error) {
        // discard runs before the error box, so the message shows with the half-loaded document
        // already gone.
        discard(document);
        emit documentClosed();
        prompter().error(m_window, Product::kName, error);
    });
    document->startLoading(loader);
}

void DocumentManager::connectEditor(TfrmCSSEdit* document) {
    SyntaxEditor* editor = document->tsmEdit();
    // Each listed editor signal is forwarded as editorActivity, so the window hears of keys,
    // clicks and menu openings from any document through one signal.
    for (auto signal :
         {&SyntaxEditor::keyUp, &SyntaxEditor::mouseDown, &SyntaxEditor::mouseUp,
          &SyntaxEditor::entered, &SyntaxEditor::clicked, &SyntaxEditor::contextMenuOpening})
        connect(editor, signal, this, &DocumentManager::editorActivity);
    // New editors take the current context actions here; setEditorContextActions updates those
    // already open.
    editor->setContextActions(m_contextActions);
    connect(document->colourMarks(), &ColourMarks::editColourRequested, this,
            &DocumentManager::editColourRequested);
    // Completion offers the classes, IDs and custom properties of every open document.
    document->cssAssistant()->setNamesProvider([this, document] {
        CssNames names;
        for (const TfrmCSSEdit* other : m_documents)
            if (other != document)
                names.add(other->cssAssistant()->analysis().names);
        return names;
    });
    // A change of the modified flag redraws the tab caption, which adds or drops its trailing
    // asterisk.
    connect(editor, &QsciScintilla::modificationChanged, this, [this, document] {
        refreshTab(document);
        emit modifiedChanged();
    });
    connect(editor, &SyntaxEditor::filesDropped, this, [this](const QStringList& paths) {
        // Each dropped path opens as a file, with the same checks and questions as one picked in
        // the Open dialog.
        for (const QString& path : paths)
            OpenDocument(path, true);
        emit editorActivity();
    });
}

void DocumentManager::AddDocumentTab(const QString& displayName) {
    // The tab shows only the file-name part. The full display name goes in the tooltip, which is
    // the key the other methods match on.
    const int index = m_pcMain->addTab(FileNamePart(displayName));
    m_pcMain->setTabToolTip(index, displayName);
    // The first tab on an empty bar becomes current inside addTab. The currentChanged signal sent
    // from there reaches pcMainChange before the tooltip is set, so it matches no document.
    // Calling pcMainChange again here shows the document.
    if (m_pcMain->currentIndex() != index)
        m_pcMain->setCurrentIndex(index);
    else
        pcMainChange(index);
}

void DocumentManager::pcMainChange(int index) {
    // QTabBar reports -1 when its last tab goes. Past this check the current tab's tooltip names
    // the document to show.
    if (index < 0 || m_pcMain->count() == 0)
        return;
    ShowDocument(m_pcMain->tabToolTip(m_pcMain->currentIndex()));
    if (HasActiveDocument())
        FocusActiveEditor();
}

// Matches tooltips without regard to case, so "A.css" finds a tab named "a.css". With lastFirst
// the scan runs from the last tab, and -1 means no match.
int DocumentManager::tabIndexOf(const QString& hint, bool lastFirst) const {
    const int count = m_pcMain->count();
    for (int n = 0; n < count; ++n) {
        const int i = lastFirst ? count - 1 - n : n;
        if (m_pcMain->tabToolTip(i).compare(hint, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void DocumentManager::ShowDocument(const QString& displayName) {
    // Updates are paused across the stack switch and the tab change, so the window repaints once.
    m_window->setUpdatesEnabled(false);
    // One file opened twice shares its name: the first of them is the one shown.
    const auto match = std::find_if(m_documents.begin(), m_documents.end(), [&](TfrmCSSEdit* d) {
        return d->displayName() == displayName;
    });
    if (match != m_documents.end()) {
        m_stack->setCurrentWidget((*match)->pnlEdit());
        const int tab = tabIndexOf(displayName, false);
        if (tab >= 0 && tab != m_pcMain->currentIndex()) {
            // Blocked so that selecting the tab does not re-enter pcMainChange and ShowDocument.
            const QSignalBlocker block(m_pcMain);
            m_pcMain->setCurrentIndex(tab);
        }
        emit captionChanged(Product::kName + QStringLiteral(" - ") + displayName);
    }
    m_window->setUpdatesEnabled(true);
}

void DocumentManager::FocusActiveEditor() {
    // Does nothing while the application closes, and leaves focus alone when the editor is
    // disabled or takes no focus.
    if (m_closingApplication)
        return;
    SyntaxEditor* editor = activeEditor();
    if (editor && editor->isEnabled() && editor->focusPolicy() != Qt::NoFocus)
        editor->setFocus();
}

bool DocumentManager::HasActiveDocument() const {
    return ActiveDocument() != nullptr;
}

// The active document is the one whose panel the stack shows. While the background page is shown,
// this gives null.
TfrmCSSEdit* DocumentManager::ActiveDocument() const {
    QWidget* current = m_stack->currentWidget();
    for (TfrmCSSEdit* document : m_documents)
        if (document->pnlEdit() == current)
            return document;
    return nullptr;
}

SyntaxEditor* DocumentManager::activeEditor() const {
    TfrmCSSEdit* document = ActiveDocument();
    return document ? document->tsmEdit() : nullptr;
}

void DocumentManager::SetDocumentFileName(TfrmCSSEdit* document, const QString& path) {
    document->setFileName(path);
    // Tabs are found by the old display name, so it is read before SetDisplayName replaces it.
    // Every tab with that tooltip gets the new tooltip and caption.
    const QString oldName = DisplayName(document);
    SetDisplayName(document, path);
    for (int i = m_pcMain->count() - 1; i >= 0; --i) {
        if (m_pcMain->tabToolTip(i) == oldName) {
            m_pcMain->setTabToolTip(i, path);
            m_pcMain->setTabText(i, tabCaption(document));
        }
    }
}

bool DocumentManager::SaveDocument(TfrmCSSEdit* document) {
    // Half a file must never overwrite the whole one.
    if (document->isLoading())
        return false;
    // An untitled document has no path, so Save becomes Save As.
    const QString path = document->fileName();
    if (path.isEmpty())
        return SaveDocumentAs(document);
    // Stops without a message when the user declines to overwrite a file changed on disk, or
    // declines the encoding question.
    if (!confirmSave(document, path))
        return false;
    QString error;
    if (!document->tsmEdit()->saveToFile(path, &error)) {
        prompter().error(m_window, Product::kName, error);
        return false;
    }
    // The document is watched again after writing, now from the file this save left.
    m_changeWatcher->watch(document);
    emit fileUsed(path);
    return true;
}

bool DocumentManager::SaveDocumentAs(TfrmCSSEdit* document) {
    if (document->isLoading())
        return false;
    QString proposed = document->fileName();
    // An untitled document is offered as its display name plus .css in the css folder under the
    // application folder, for example Untitled3.css.
    if (proposed.isEmpty())
        proposed = AppPaths::applicationFolder() + QStringLiteral("css") + QDir::separator() +
                   DisplayName(document) + QStringLiteral(".css");
    Prompter::FileRequest request;
    request.title = QStringLiteral("Save As");
    request.fileName = FileNamePart(proposed);
    // The folder is the proposal less its file-name part, so it keeps its trailing separator.
    request.folder = proposed.left(proposed.size() - request.fileName.size());
    request.filter = qtFileFilter(kDocumentFileFilter);
    request.selectedFilter = qtFilterEntry(request.filter, 0);
    request.confirmOverwrite = true;
    const QString chosen = QDir::toNativeSeparators(prompter().saveFileName(m_window, request));
    // Only the encoding question is asked here; the file dialog itself asks about overwriting
    // (confirmOverwrite).
    if (chosen.isEmpty() || !ConfirmEncodingForSave(m_window, document))
        return false;
    // The chosen name is set before writing, so after a failed write the document already carries
    // the chosen path.
    SetDocumentFileName(document, chosen);
    QString error;
    if (!document->tsmEdit()->saveToFile(chosen, &error)) {
        prompter().error(m_window, Product::kName, error);
        return false;
    }
    m_changeWatcher->watch(document);
    emit fileUsed(chosen);
    return true;
}

void DocumentManager::SaveAllDocuments() {
    // Iterates a copy, so a change to m_documents during a save cannot disturb the loop. Each
    // untitled document brings up its own Save As dialog; declining one skips it, and the rest are
    // still saved.
    const std::vector<TfrmCSSEdit*> documents = m_documents;
    for (TfrmCSSEdit* document : documents)
        SaveDocument(document);
}

void DocumentManager::CloseActiveDocument() {
    if (TfrmCSSEdit* document = ActiveDocument())
        closeDocument(document);
}

// Returns false only when the user cancels, or answers Yes and the save does not happen. A loading
// document is cancelled at once, and the cancelled handler from loadInSlices then discards it.
bool DocumentManager::closeDocument(TfrmCSSEdit* document) {
    if (document->isLoading()) {
        document->cancelLoading(); // nothing to save yet; the document goes with its load
        return true;
    }
    if (document->tsmEdit()->isModified()) {
        const QString question = QStringLiteral("Save changes to %1?").arg(DisplayName(document));
        const auto answer =
            prompter().question(m_window, Product::kName, question,
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // No closes without saving. Yes closes only if SaveDocument succeeds, and its own
        // questions can still decline.
        const bool goOn =
            answer == QMessageBox::No || (answer == QMessageBox::Yes && SaveDocument(document));
        if (!goOn)
            return false;
    }
    discard(document);
    emit documentClosed();
    return true;
}

bool DocumentManager::confirmSave(TfrmCSSEdit* document, const QString& path) {
    return m_changeWatcher->confirmOverwrite(document, path) &&
           ConfirmEncodingForSave(m_window, document);
}

QString DocumentManager::tabCaption(const TfrmCSSEdit* document) {
    // For example "site.css" shows as "site.css*" while modified.
    const QString name = FileNamePart(document->displayName());
    return document->tsmEdit()->isModified() ? name + u'*' : name;
}

void DocumentManager::refreshTab(TfrmCSSEdit* document) {
    const QString name = DisplayName(document);
    for (int i = m_pcMain->count() - 1; i >= 0; --i)
        if (m_pcMain->tabToolTip(i) == name)
            m_pcMain->setTabText(i, tabCaption(document));
}

// Takes back what OpenDocument added: the watch, the stack page, the list entry and the tab. Then
// it shows the last remaining tab and deletes the document once control returns to the event loop.
void DocumentManager::discard(TfrmCSSEdit* document) {
    m_changeWatcher->forget(document);
    // Read first because the document's tab is found by this name.
    const QString name = DisplayName(document);
    // Making the background current first keeps the stack from moving to a neighbouring panel on
    // its own when this page is removed.
    if (m_stack->currentWidget() == document->pnlEdit())
        m_stack->setCurrentWidget(m_background);
    // The panel goes back to its document window, which frees it with itself.
    m_stack->removeWidget(document->pnlEdit());
    document->pnlEdit()->hide();
    document->pnlEdit()->setParent(nullptr);
    m_documents.erase(std::find(m_documents.begin(), m_documents.end(), document));
    {
        // Blocked so that removing the tab does not run pcMainChange in the middle of discard. The
        // last tab is shown explicitly below instead.
        const QSignalBlocker block(m_pcMain);
        const int tab = [&] {
            for (int i = m_pcMain->count() - 1; i >= 0; --i)
                if (m_pcMain->tabToolTip(i) == name)
                    return i;
            return -1;
        }();
        if (tab >= 0)
            m_pcMain->removeTab(tab);
    }
    // After any close, the last tab's document is shown, not the neighbour of the closed one.
    if (m_pcMain->count() > 0)
        ShowDocument(m_pcMain->tabToolTip(m_pcMain->count() - 1));
    // Deleted later rather than now: discard also runs from the loader's cancelled and failed
    // handlers, and the loader is the document's child.
    document->deleteLater();
}

void DocumentManager::openWithDialog() {
    Prompter::FileRequest request;
    request.title = QStringLiteral("Open");
    // The dialog starts in the css folder under the application folder. The chosen path, with
    // native separators, goes through all of OpenDocument's checks.
    request.folder = AppPaths::applicationFolder() + QStringLiteral("css");
    request.filter = qtFileFilter(kDocumentFileFilter);
    request.selectedFilter = qtFilterEntry(request.filter, 0);
    const QString chosen = prompter().openFileName(m_window, request);
    if (!chosen.isEmpty())
        OpenDocument(QDir::toNativeSeparators(chosen), true);
}

void DocumentManager::runQuickStart() {
    TfrmCSSQuickStart dialog(m_window);
    // Yes gives the starter style sheet, No an empty document, and any other result opens nothing.
    const int result = runDialog(dialog);
    if (result == QMessageBox::Yes)
        OpenDocument(QStringLiteral("BlankStyleSheet"), false);
    else if (result == QMessageBox::No)
        OpenDocument(QStringLiteral("BlankDocument"), false);
}

// Returns false with no message when no document is shown. The error box appears only when the
// editor cannot print.
bool DocumentManager::printActive() {
    SyntaxEditor* editor = activeEditor();
    if (!editor)
        return false;
    if (!editor->printDocument()) {
        prompter().error(m_window, Product::kName,
                         QStringLiteral("The document could not be printed: no printer is "
                                        "available."));
        return false;
    }
    return true;
}

void DocumentManager::toggleGutter() {
    // The standard width goes to 0, and any other width, 0 included, becomes the standard width.
    if (SyntaxEditor* editor = activeEditor())
        editor->setGutterWidth(editor->gutterWidth() == SyntaxEditor::StandardGutterWidth
                                   ? 0
                                   : SyntaxEditor::StandardGutterWidth);
}

void DocumentManager::toggleLineNumbers() {
    if (SyntaxEditor* editor = activeEditor())
        editor->setLineNumbersShown(!editor->lineNumbersShown());
}

void DocumentManager::toggleWordWrap() {
    if (SyntaxEditor* editor = activeEditor())
        editor->setWordWrap(!editor->wordWrap());
}

void DocumentManager::setEditorContextActions(const QList<QAction*>& actions) {
    // Stored for editors opened later (see connectEditor) and pushed to every open one now.
    m_contextActions = actions;
    for (TfrmCSSEdit* document : m_documents)
        document->tsmEdit()->setContextActions(actions);
}
