#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class CssAssistant;
class CssProblemsPane;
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

    // The file's full path; empty for a document never saved.
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& path) { m_fileName = path; }
    // The name the program finds the document by: its path, or "UntitledN".
    QString displayName() const;
    void setDisplayName(const QString& name);

private:
    QPointer<QWidget> m_pnlEdit; // owned; guarded since it lives in the main window
    SyntaxEditor* m_tsmEdit;
    QLabel* m_aphFileName;
    CssAssistant* m_cssAssistant;
    CssProblemsPane* m_problemsPane;
    QString m_fileName;
};
