// The live preview as a designer feels it: a keystroke in a 2,000-line style sheet
// until the page in the pane has its new style (the typing pause included), in the
// real main window with the pane open. The web engine runs as in the tests: sandbox off
// and software drawing, which a benchmark machine (root, no GPU) needs.
#include "app/CommandTable.h"
#include "app/TfrmCSS.h"
#include "documents/DocumentManager.h"
#include "documents/SyntaxEditor.h"
#include "platform/AppPaths.h"
#include "preview/LivePreviewPane.h"
#include "preview/PreviewSurface.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Before the application starts, as the engine reads them then.
const bool kEngineEnvironment = [] {
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return true;
}();

constexpr int kGiveUpMs = 60000;

QString twoThousandLines() {
    QString sheet = QStringLiteral("h1 { color: #000000; }\n");
    for (int i = 1; i < 2000; ++i) {
        const QString n = QString::number(i);
        sheet += QStringLiteral(".rule") + n + QStringLiteral(" > p a:hover { margin: ") +
                 QString::number(i % 40) + QStringLiteral("px; color: #") +
                 QString::number(0x100000 + i * 97, 16) + QStringLiteral("; }\n");
    }
    return sheet;
}

// Runs the event loop until `done` holds or the bound passes; false on the bound.
template <typename Done> bool waitUntil(Done done) {
    QEventLoop loop;
    QTimer poll;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(1);
    bound.start(kGiveUpMs);
    loop.exec();
    return done();
}

QString computedColour(PreviewSurface* surface) {
    QString colour;
    bool answered = false;
    surface->runScript(QStringLiteral("getComputedStyle(document.querySelector('h1')).color"),
                       [&](const QVariant& value) {
                           colour = value.toString();
                           answered = true;
                       });
    waitUntil([&] { return answered; });
    return colour;
}

void LivePreviewAfterKeystroke(benchmark::State& state) {
    QTemporaryDir dir;
    AppPaths::setSettingsFolderOverride(dir.path());
    const QString path = dir.filePath(QStringLiteral("site.css"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(twoThousandLines().toUtf8());
    file.close();

    auto window = std::make_unique<TfrmCSS>(QStringList{path});
    window->resize(1400, 900);
    window->show();
    auto* pane = window->findChild<LivePreviewPane*>();
    bool updated = false;
    QObject::connect(pane, &LivePreviewPane::previewUpdated, [&] { updated = true; });
    window->DispatchCommand(Command::ViewLivePreview);
    if (!pane->surface() || !waitUntil([&] { return updated; })) {
        state.SkipWithError("the live preview did not start");
        return;
    }
    SyntaxEditor* editor = window->documents()->activeEditor();
    const int digit = editor->text().indexOf(QStringLiteral("#000000")) + 6;
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) % 10;
        editor->setSelectionStart(digit);
        editor->setSelectionLength(1);
        const QString key = QString::number(value);
        const QString expected = QStringLiteral("rgb(0, 0, %1)").arg(value);
        updated = false;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + value, Qt::NoModifier, key);
        QApplication::sendEvent(editor, &press);
        if (!waitUntil([&] { return updated; }) || computedColour(pane->surface()) != expected) {
            state.SkipWithError("the preview did not follow the keystroke");
            break;
        }
    }
    editor->SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
    window->hide();
    window.reset();
    AppPaths::setSettingsFolderOverride(QString());
}
// The target is under 200 ms, typing pause included.
BENCHMARK(LivePreviewAfterKeystroke)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
