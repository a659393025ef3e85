#include "WebEnginePreview.h"

#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// A page that stays where the program put it: link clicks do not navigate away (the
// preview shows the document being edited, not the web), and console messages reach
// the program.
class PreviewPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    std::function<void(const QString&)> consoleHandler;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool mainFrame) override {
        if (mainFrame && type == NavigationTypeLinkClicked)
            return false;
        return QWebEnginePage::acceptNavigationRequest(url, type, mainFrame);
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                  const QString&) override {
        if (consoleHandler)
            consoleHandler(message);
    }
};

class WebEngineSurface : public PreviewSurface {
public:
    explicit WebEngineSurface(QWidget* parent) : m_view(new QWebEngineView(parent)) {
        // Off the record: the preview keeps no cookies, cache or storage on disk. The
        // profile belongs to the page, so it goes after it, as WebEngine requires.
        auto* profile = new QWebEngineProfile;
        m_page = new PreviewPage(profile, m_view);
        profile->setParent(m_page);
        m_page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        m_page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls,
                                         false);
        m_view->setPage(m_page);
        m_view->setObjectName(QStringLiteral("webLivePreview"));
        m_view->setAccessibleName(QStringLiteral("Live preview of the page"));
        QObject::connect(m_page, &QWebEnginePage::loadFinished, m_view, [this](bool ok) {
            if (m_loadHandler)
                m_loadHandler(ok);
        });
    }
    ~WebEngineSurface() override { delete m_view; }

    QWidget* widget() override { return m_view; }
    void setPage(const QString& html, const QUrl& baseUrl) override {
        m_page->setHtml(html, baseUrl);
    }
    void runScript(const QString& script,
                   const std::function<void(const QVariant&)>& done) override {
        if (done)
            m_page->runJavaScript(script, done);
        else
            m_page->runJavaScript(script);
    }
    void setLoadHandler(const std::function<void(bool)>& handler) override {
        m_loadHandler = handler;
    }
    void setConsoleHandler(const std::function<void(const QString&)>& handler) override {
        m_page->consoleHandler = handler;
    }

private:
    QPointer<QWebEngineView> m_view;
    PreviewPage* m_page = nullptr; // a child of the view
    std::function<void(bool)> m_loadHandler;
};

} // namespace

PreviewSurface* WebEnginePreview::createSurface(QWidget* parent) {
    return new WebEngineSurface(parent);
}
