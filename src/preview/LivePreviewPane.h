#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class DocumentManager;
class PreviewSurface;
class QLabel;
class QPushButton;
class SyntaxEditor;

// The contents of the Live Preview pane: the active page, or the active style sheet
// shown in its test page or a page the person chose for it, redrawn as they type. The
// web engine is loaded the first time the pane shows; where it is missing the pane
// says so instead.
class LivePreviewPane : public QWidget {
    Q_OBJECT
public:
    // How long typing must pause before the preview follows.
    static constexpr int kTypingPause = 80;

    explicit LivePreviewPane(DocumentManager& documents, QWidget* parent = nullptr);
    ~LivePreviewPane() override;

    // The surface the preview draws on; nullptr until the pane first showed or when the
    // engine is missing.
    PreviewSurface* surface() const { return m_surface.get(); }
    // The page the active style sheet is shown in; empty for the test page.
    QString chosenPage() const { return m_chosenPage; }

    // "Choose Page...": asks for a page to show the active style sheet in, and keeps the
    // choice for that sheet.
    void choosePage();
    // "Use Test Page": forgets the chosen page of the active style sheet.
    void useTestPage();
    // Follows the active document now, without waiting for the typing pause.
    void refresh();

signals:
    // The preview shows the text as it was at the latest refresh.
    void previewUpdated();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void startEngine();
    void followActiveDocument();
    void loadPage();
    void applyText();
    void pageLoaded(bool ok);
    void ruleClicked(const QString& message);
    void showMessage(const QString& text);
    void updateControls();
    // Runs `script`; `done` only while the pane lives.
    void runScript(const QString& script, std::function<void()> done = {});

    DocumentManager& m_documents;
    QLabel* m_lblPage;
    QPushButton* m_btnChoosePage;
    QPushButton* m_btnTestPage;
    QLabel* m_lblMessage;
    std::unique_ptr<PreviewSurface> m_surface;
    QTimer m_timTyping;
    QPointer<SyntaxEditor> m_editor;
    QMetaObject::Connection m_textConnection;
    QString m_fileName;   // of the document shown
    QString m_chosenPage; // for a style sheet; empty for the test page
    bool m_asPage = false;
    bool m_engineTried = false;
    bool m_pageLoaded = false;
    bool m_stale = false;         // typed while the page was loading
    bool m_hiddenChanges = false; // typed while the pane was closed
    QPoint m_scroll;              // where a page being reloaded was scrolled to
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
