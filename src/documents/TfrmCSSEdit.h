#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class ColourMarks;
class CssAssistant;
class CssProblemsPane;
class DocumentLoader;
class QLabel;
class QWidget;
class SyntaxEditor;

// A document: its editing panel (shown inside the main window's document area), the
// editor, the file it belongs to and the name it is known by. The window itself is
// never shown; its panel lives in the main window while the document is open.
class TfrmCSSEdit : public QObject {
    Q_OBJECT
public:
    TfrmCSSEdit();
    ~TfrmCSSEdit() override;

    QWidget* pnlEdit() const { return m_pnlEdit; }
    SyntaxEditor* tsmEdit() const { return m_tsmEdit; }
    // Completion and checking of the document's style sheet, and its problem list.
    CssAssistant* cssAssistant() const { return m_cssAssistant; }
    CssProblemsPane* problemsPane() const { return m_problemsPane; }
    // The colour values of its text, marked and rewritable.
    ColourMarks* colourMarks() const { return m_colourMarks; }

    // The file's full path; empty for a document never saved.
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& path) { m_fileName = path; }
    // The name the program finds the document by: its path, or "UntitledN".
    QString displayName() const;
    void setDisplayName(const QString& name);

    // Starts `loader` (owned by this document) on its slices, with a progress strip
    // above the editor until the load ends.
    void startLoading(DocumentLoader* loader);
    // True while the document's file is still coming in: it is read-only, and closing it
    // cancels the load.
    bool isLoading() const;
    void cancelLoading();

private:
    QPointer<QWidget> m_pnlEdit; // owned; guarded since it lives in the main window
    SyntaxEditor* m_tsmEdit;
    QLabel* m_aphFileName;
    CssAssistant* m_cssAssistant;
    CssProblemsPane* m_problemsPane;
    ColourMarks* m_colourMarks;
    QString m_fileName;
    QPointer<DocumentLoader> m_loader;
};
