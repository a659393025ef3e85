/*
 * Shows the active document in a web surface and keeps it up to date as the person types.
 * followActiveDocument works out the editor, file, mode and chosen page and calls loadPage when
 * any of them changed; loadPage hands the page to the surface, whose load handler runs pageLoaded,
 * which then applies the text. Typing restarts a single-shot timer whose timeout runs applyText: a
 * style sheet is swapped into the loaded page by script, while a page is reloaded whole after its
 * scroll position has been read. The shared m_alive flag, cleared in the destructor, stops late
 * surface callbacks from touching a destroyed pane.
 */
#include "LivePreviewPane.h"

#include "LivePreviewPage.h"
#include "PreviewPlugin.h"
#include "PreviewSurface.h"

#include "documents/DocumentManager.h"
#include "documents/SyntaxEditor.h"
#include "documents/TfrmCSSEdit.h"
#include "outside/TestPage.h"
#include "platform/AppPaths.h"
#include "platform/Prompter.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// setHtml hands the page over as a data address, which the engine takes only up to
// 2 MB; the text is kept well under that once encoded.
constexpr qsizetype kLargestPage = 1400 * 1024;

QUrl folderUrl(const QString& file) {
    // The trailing "/" makes relative addresses resolve inside the folder rather than beside it;
    // with no file name the application folder serves as the base.
    if (file.isEmpty())
        return QUrl::fromLocalFile(AppPaths::applicationFolder());
    return QUrl::fromLocalFile(QFileInfo(file).absolutePath() + u'/');
}

QString readPage(const QString& path, QString* error) {
    // A failure comes back as an empty text, with the reason in `error`.
    QString text;
    if (!ReadTestPageTemplate(path, &text, error))
        return QString();
    return text;
}

} // namespace

LivePreviewPane::LivePreviewPane(DocumentManager& documents, QWidget* parent)
    : QWidget(parent), m_documents(documents), m_lblPage(new QLabel),
      m_btnChoosePage(new QPushButton(QStringLiteral("Choose &Page..."))),
      m_btnTestPage(new QPushButton(QStringLiteral("Use &Test Page"))), m_lblMessage(new QLabel) {
    setObjectName(QStringLiteral("pnlLivePreview"));
    m_lblPage->setObjectName(QStringLiteral("lblLivePreviewPage"));
    m_lblPage->setTextFormat(Qt::PlainText);
    // The buttons keep their room in a narrow pane; the label gives way.
    m_lblPage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_btnChoosePage->setObjectName(QStringLiteral("btnLivePreviewChoosePage"));
    m_btnChoosePage->setAccessibleName(QStringLiteral("Choose Page"));
    m_btnChoosePage->setToolTip(QStringLiteral("Show this style sheet in a page of your own"));
    m_btnTestPage->setObjectName(QStringLiteral("btnLivePreviewTestPage"));
    m_btnTestPage->setAccessibleName(QStringLiteral("Use Test Page"));
    m_btnTestPage->setToolTip(QStringLiteral("Show this style sheet in the test page"));
    m_lblMessage->setObjectName(QStringLiteral("lblLivePreviewMessage"));
    m_lblMessage->setWordWrap(true);
    m_lblMessage->setAlignment(Qt::AlignCenter);
    m_lblMessage->setTextFormat(Qt::PlainText);
    m_lblMessage->setMargin(12);

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_lblPage, 1);
    bar->addWidget(m_btnChoosePage);
    bar->addWidget(m_btnTestPage);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(bar);
    layout->addWidget(m_lblMessage, 1);

    connect(m_btnChoosePage, &QPushButton::clicked, this, &LivePreviewPane::choosePage);
    connect(m_btnTestPage, &QPushButton::clicked, this, &LivePreviewPane::useTestPage);
    m_timTyping.setObjectName(QStringLiteral("timLivePreviewTyping"));
    m_timTyping.setSingleShot(true);
    m_timTyping.setInterval(kTypingPause);
    // Every start() pushes the single-shot timeout back, so applyText runs only once typing has
    // paused for kTypingPause milliseconds.
    connect(&m_timTyping, &QTimer::timeout, this, &LivePreviewPane::applyText);
    // A tab switch, a save under a new name or a closed document changes what is shown.
    connect(&m_documents, &DocumentManager::captionChanged, this, [this] {
        // A hidden pane ignores these notices; showEvent catches up with followActiveDocument when
        // the pane appears.
        if (isVisible())
            followActiveDocument();
    });
    // The zero-time timer reads the active document only after control returns to the event loop,
    // not inside the closing signal.
    connect(&m_documents, &DocumentManager::documentClosed, this, [this] {
        if (isVisible())
            QTimer::singleShot(0, this, &LivePreviewPane::followActiveDocument);
    });
    // With no surface yet, the message label stays visible even while empty.
    showMessage(QString());
    updateControls();
}

LivePreviewPane::~LivePreviewPane() {
    *m_alive = false;
    disconnect(m_textConnection);
}

void LivePreviewPane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The surface must exist before followActiveDocument can load a page, and changes made while
    // the pane was hidden are applied last.
    startEngine();
    followActiveDocument();
    if (m_hiddenChanges)
        applyText();
}

void LivePreviewPane::startEngine() {
    // Only one attempt is made per pane: a failed load is not retried, and its message stays.
    if (m_engineTried)
        return;
    m_engineTried = true;
    QString error;
    PreviewSurfaceFactory* factory = LoadPreviewPlugin(PreviewPluginFilesInUse(), &error);
    if (factory)
        m_surface.reset(factory->createSurface(this));
    if (!m_surface) {
        showMessage(QStringLiteral("The live preview is not available: its web engine "
                                   "(Qt WebEngine) could not be loaded.\n\n%1")
                        .arg(error));
        return;
    }
    m_surface->widget()->hide();
    // The surface goes below the button bar and shares the stretch with the message label;
    // showMessage decides which of the two is visible.
    static_cast<QVBoxLayout*>(layout())->addWidget(m_surface->widget(), 1);
    const std::weak_ptr<bool> alive = m_alive;
    // Both handlers check the alive flag because the surface may still call them after the pane is
    // gone.
    m_surface->setLoadHandler([this, alive](bool ok) {
        if (alive.lock() && *alive.lock())
            pageLoaded(ok);
    });
    m_surface->setConsoleHandler([this, alive](const QString& message) {
        if (alive.lock() && *alive.lock())
            ruleClicked(message);
    });
}

void LivePreviewPane::showMessage(const QString& text) {
    m_lblMessage->setText(text);
    // Without a surface the label stays visible even when empty, so the pane never shows a bare
    // area.
    m_lblMessage->setVisible(!text.isEmpty() || !m_surface);
    if (m_surface)
        m_surface->widget()->setVisible(text.isEmpty());
}

void LivePreviewPane::refresh() {
    followActiveDocument();
    // Stopping the timer prevents a second applyText from running right after this one.
    m_timTyping.stop();
    applyText();
}

void LivePreviewPane::followActiveDocument() {
    SyntaxEditor* editor = m_documents.activeEditor();
    const QString fileName =
        editor ? m_documents.DocumentFileName(m_documents.ActiveDocument()) : QString();
    // Whether a document counts as a page depends on its name and its current text, so this is
    // rechecked on every call.
    const bool asPage = editor && PreviewsAsPage(fileName, editor->text());
    const QString chosen = editor && !asPage && !fileName.isEmpty()
                               ? ChosenPreviewPage(AppPaths::settingsFile(), fileName)
                               : QString();
    // The new values are compared with the previous ones before those are overwritten below.
    const bool same = editor == m_editor && fileName == m_fileName && asPage == m_asPage &&
                      chosen == m_chosenPage;
    if (editor != m_editor) {
        disconnect(m_textConnection);
        m_editor = editor;
        // The editor keeps its after-change notices off for speed; the notices before
        // each change are on, and a pause-then-update needs no more.
        if (editor)
            m_textConnection =
                connect(editor, &QsciScintillaBase::SCN_MODIFIED, this, [this](int, int type) {
                    if (type & (QsciScintillaBase::SC_MOD_BEFOREINSERT |
                                QsciScintillaBase::SC_MOD_BEFOREDELETE |
                                QsciScintillaBase::SC_MOD_INSERTTEXT |
                                QsciScintillaBase::SC_MOD_DELETETEXT))
                        m_timTyping.start();
                });
    }
    m_fileName = fileName;
    m_asPage = asPage;
    m_chosenPage = chosen;
    updateControls();
    // A page that never finished loading is loaded again even when nothing has changed.
    if (!same || (m_surface && !m_pageLoaded))
        loadPage();
}

void LivePreviewPane::updateControls() {
    const bool sheet = m_editor && !m_asPage;
    m_btnChoosePage->setEnabled(sheet && !m_fileName.isEmpty());
    m_btnTestPage->setEnabled(sheet && !m_chosenPage.isEmpty());
    if (!m_editor)
        m_lblPage->setText(QString());
    else if (m_asPage)
        m_lblPage->setText(QStringLiteral("Showing this page"));
    else if (m_chosenPage.isEmpty())
        m_lblPage->setText(QStringLiteral("Shown in the test page"));
    else
        m_lblPage->setText(QStringLiteral("Shown in %1").arg(QFileInfo(m_chosenPage).fileName()));
    m_lblPage->setToolTip(m_chosenPage);
}

void LivePreviewPane::loadPage() {
    if (!m_surface)
        return;
    // Cleared first, so any text typed before the new page reports its load is marked stale
    // instead of being applied.
    m_pageLoaded = false;
    m_timTyping.stop();
    if (!m_editor) {
        showMessage(QStringLiteral("Open a style sheet or a page to see it here."));
        return;
    }
    QString page;
    QString error;
    // Relative links resolve against the document's folder, or against the chosen page's folder
    // when one is used.
    QUrl base = folderUrl(m_fileName);
    if (m_asPage) {
        page = m_editor->text();
    } else if (!m_chosenPage.isEmpty()) {
        page = readPage(m_chosenPage, &error);
        base = folderUrl(m_chosenPage);
    } else {
        // The test page template is read from the application folder; a failed read returns an
        // empty text with an error, which is shown below.
        page = readPage(AppPaths::applicationFolder() + QStringLiteral("template.dat"), &error);
        if (!page.isEmpty())
            page = LivePreviewTestPage(page);
    }
    if (!error.isEmpty())
        return showMessage(error);
    // The size is counted in UTF-8 bytes, not in characters. Example: 1,500,000 bytes is more than
    // 1400 × 1024 = 1,433,600, so the page is refused.
    if (page.toUtf8().size() > kLargestPage)
        return showMessage(QStringLiteral("This page is too large for the live preview."));
    showMessage(QString());
    // Once the surface has loaded the page, the load handler set in startEngine calls pageLoaded.
    m_surface->setPage(page, base);
}

void LivePreviewPane::pageLoaded(bool ok) {
    // After a failed load m_pageLoaded stays false, so the next followActiveDocument loads the
    // page again.
    if (!ok || !m_editor)
        return;
    m_pageLoaded = true;
    // If a page was typed into while it loaded, the loaded copy is already old, so applyText reads
    // the scroll position and reloads it.
    if (m_asPage && m_stale) {
        m_stale = false;
        applyText();
        return;
    }
    if (m_asPage) {
        // A page reloaded by applyText goes back to the position saved in m_scroll, and
        // previewUpdated is emitted once the scroll has run.
        runScript(QStringLiteral("window.scrollTo(%1, %2);").arg(m_scroll.x()).arg(m_scroll.y()),
                  [this] { emit previewUpdated(); });
        return;
    }
    // Every freshly loaded sheet preview gets the click script, which its window flag makes
    // harmless to repeat, before the current text is swapped in.
    runScript(RuleClickScript());
    applyText();
}

void LivePreviewPane::applyText() {
    if (!m_surface || !m_editor)
        return;
    // A closed pane is not redrawn at each pause in typing; it catches up when shown.
    m_hiddenChanges = !isVisible();
    if (m_hiddenChanges)
        return;
    // Text typed while a page loads is applied once it has.
    m_stale = !m_pageLoaded;
    if (m_stale)
        return;
    if (m_asPage) {
        // A page is loaded afresh; it goes back to where it was scrolled to.
        const std::weak_ptr<bool> alive = m_alive;
        // The position has to be read before the reload because loadPage replaces the document. A
        // result that is not a two-item list resets the scroll to the top.
        m_surface->runScript(QStringLiteral("[window.scrollX, window.scrollY]"),
                             [this, alive](const QVariant& result) {
                                 if (!alive.lock() || !*alive.lock())
                                     return;
                                 const QVariantList xy = result.toList();
                                 m_scroll = xy.size() == 2 ? QPoint(xy[0].toInt(), xy[1].toInt())
                                                           : QPoint();
                                 loadPage();
                             });
        return;
    }
    // The saved sheet's address is passed only when a chosen page is shown, since only such a page
    // can link to the sheet; the swap script compares it with each link's href.
    const QString sheetUrl = m_chosenPage.isEmpty() || m_fileName.isEmpty()
                                 ? QString()
                                 : QUrl::fromLocalFile(m_fileName).toString(QUrl::FullyEncoded);
    runScript(StyleSwapScript(LiveStyleText(m_editor->text()), sheetUrl),
              [this] { emit previewUpdated(); });
}

void LivePreviewPane::runScript(const QString& script, std::function<void()> done) {
    const std::weak_ptr<bool> alive = m_alive;
    // `done` is held by value inside the callback and is skipped once the alive flag has been
    // cleared or released.
    m_surface->runScript(script, [alive, done](const QVariant&) {
        const std::shared_ptr<bool> living = alive.lock();
        if (living && *living && done)
            done();
    });
}

void LivePreviewPane::ruleClicked(const QString& message) {
    // Clicks are mapped to rules only for style sheets; other console output is ignored, and so is
    // everything while a page is shown.
    if (!message.startsWith(kRuleClickPrefix) || !m_editor || m_asPage)
        return;
    const QJsonObject click =
        QJsonDocument::fromJson(message.mid(kRuleClickPrefix.size()).toUtf8()).object();
    const qsizetype offset =
        RuleOffsetForClick(m_editor->text(), click.value(QStringLiteral("selector")).toString(),
                           click.value(QStringLiteral("index")).toInt(-1));
    if (offset < 0)
        return;
    m_editor->setSelectionStart(int(offset));
    // A selection length of 0 leaves a bare cursor at the start of the rule.
    m_editor->setSelectionLength(0);
    m_editor->ensureCursorVisible();
    m_editor->setFocus();
}

void LivePreviewPane::choosePage() {
    if (!m_editor || m_asPage || m_fileName.isEmpty())
        return;
    Prompter::FileRequest request;
    request.title = QStringLiteral("Choose Page");
    request.folder = QFileInfo(m_fileName).absolutePath();
    request.filter = QStringLiteral("HTML Files (*.htm *.html);;All Files (*)");
    const QString page = prompter().openFileName(this, request);
    if (page.isEmpty())
        return;
    // A failed write is reported, but the choice still applies for this session because
    // m_chosenPage is set either way.
    if (!SetChosenPreviewPage(AppPaths::settingsFile(), m_fileName, page))
        prompter().error(this, QStringLiteral("Live Preview"),
                         QStringLiteral("The chosen page could not be remembered: the "
                                        "settings file \"%1\" cannot be written.")
                             .arg(AppPaths::settingsFile()));
    m_chosenPage = page;
    updateControls();
    loadPage();
}

void LivePreviewPane::useTestPage() {
    if (m_fileName.isEmpty() || m_chosenPage.isEmpty())
        return;
    // Writing an empty text forgets the choice. A failure here is not reported, and the pane
    // switches to the test page regardless.
    SetChosenPreviewPage(AppPaths::settingsFile(), m_fileName, QString());
    m_chosenPage.clear();
    updateControls();
    loadPage();
}
