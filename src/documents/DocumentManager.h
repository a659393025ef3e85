#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <vector>

class DocumentLoader;
class QAction;
class DocumentTabs;
class FileChangeWatcher;
class QStackedLayout;
class QTabBar;
class QWidget;
class SyntaxEditor;
class TfrmCSSEdit;

// The open documents of the main window: the document area (pnlBkg) where the active
// document's panel is shown over the black background, the tab strip (pcMain) with a
// tab per document, and the life of each document from New or Open to its Close.
class DocumentManager : public QObject {
    Q_OBJECT
public:
    // `background` is what the document area shows when no document is active.
    DocumentManager(QWidget* window, QWidget* background);
    ~DocumentManager() override;

    QWidget* pnlBkg() const { return m_pnlBkg; }
    QTabBar* pcMain() const { return m_pcMain; }

    // Opens `name` from disk, or makes a new document ("BlankStyleSheet",
    // "BlankDocument"). Returns the document, or nullptr when nothing was opened.
    TfrmCSSEdit* OpenDocument(const QString& name, bool fromFile);
    void AddDocumentTab(const QString& displayName);
    void ShowDocument(const QString& displayName);
    void FocusActiveEditor();
    bool HasActiveDocument() const;
    TfrmCSSEdit* ActiveDocument() const;
    SyntaxEditor* activeEditor() const; // nullptr without an active document

    QString DocumentFileName(const TfrmCSSEdit* document) const;
    void SetDocumentFileName(TfrmCSSEdit* document, const QString& path);
    static QString DisplayName(const TfrmCSSEdit* document);
    static void SetDisplayName(TfrmCSSEdit* document, const QString& name);

    bool SaveDocument(TfrmCSSEdit* document);
    bool SaveDocumentAs(TfrmCSSEdit* document);
    void SaveAllDocuments();
    void CloseActiveDocument();
    // Asks `document` to close with its save question; false when it refused.
    bool closeDocument(TfrmCSSEdit* document);
    // While the program closes its documents, no editor is given the focus.
    bool ClosingApplication() const { return m_closingApplication; }
    void SetClosingApplication(bool closing) { m_closingApplication = closing; }

    void openWithDialog();    // command 1002
    void runQuickStart();     // command 7003
    bool printActive();       // command 1009
    void toggleGutter();      // command 7023
    void toggleLineNumbers(); // command 7024
    void toggleWordWrap();    // command 7025

    FileChangeWatcher* changeWatcher() const { return m_changeWatcher; }
    DocumentTabs* tabs() const { return m_tabs; }
    // The name on a document's tab: its file name, marked while it has unsaved changes.
    static QString tabCaption(const TfrmCSSEdit* document);

    // Commands each editor's context menu offers above its own, where enabled.
    void setEditorContextActions(const QList<QAction*>& actions);

    // Open documents in the order they were created.
    const std::vector<TfrmCSSEdit*>& documents() const { return m_documents; }

signals:
    void captionChanged(const QString& caption);
    // A document editor saw a key up, a click, focus or a mouse button.
    void editorActivity();
    // Ctrl+click on a colour value of the active document; the caret is on it.
    void editColourRequested();
    // A document window closed; the menu state is due once it is gone.
    void documentClosed();
    // A file was opened or saved under this path (for the recent-files list).
    void fileUsed(const QString& path);
    // A document gained or lost its unsaved changes.
    void modifiedChanged();
    // A large file finished coming into its document, which is now editable.
    void documentLoaded(TfrmCSSEdit* document);

private:
    void pcMainChange(int index);
    void connectEditor(TfrmCSSEdit* document);
    void loadInSlices(TfrmCSSEdit* document, DocumentLoader* loader);
    void discard(TfrmCSSEdit* document);
    int tabIndexOf(const QString& hint, bool lastFirst) const;
    void refreshTab(TfrmCSSEdit* document);
    // The questions before writing `document` to `path`; false when the person declined.
    bool confirmSave(TfrmCSSEdit* document, const QString& path);

    QWidget* m_window;
    QWidget* m_pnlBkg;
    QWidget* m_background;
    QStackedLayout* m_stack;
    QTabBar* m_pcMain;
    std::vector<TfrmCSSEdit*> m_documents;
    FileChangeWatcher* m_changeWatcher;
    DocumentTabs* m_tabs;
    int m_untitledCount = 0; // untitled documents made since the start; it never goes down
    bool m_closingApplication = false;
    QList<QAction*> m_contextActions;
};

// The seven lines of a new style sheet, separated by line feeds.
QString BlankStyleSheetText();
