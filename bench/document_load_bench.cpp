// Opening a large style sheet as the program does, in a shown window: how long until the
// document is ready and painted, the longest time the event loop went unanswered on the
// way (longest_gap_ms: a key press or a repaint waits that long at worst), and how much
// memory the document added at its peak.
#include "GeneratedSheets.h"

#include "documents/DocumentManager.h"
#include "documents/SyntaxEditor.h"
#include "documents/TfrmCSSEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

struct Window {
    QWidget host;
    DocumentManager* documents;

    Window() {
        host.resize(1000, 800);
        documents = new DocumentManager(&host, new QWidget);
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(documents->pnlBkg(), 1);
        layout->addWidget(documents->pcMain());
        host.show();
        QApplication::processEvents();
    }
    ~Window() {
        for (TfrmCSSEdit* document : documents->documents())
            document->tsmEdit()->SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
    }
};

// A document still loading is read-only; one opened in a single call never is.
bool ready(const TfrmCSSEdit* document) {
    return document && !document->tsmEdit()->isReadOnly();
}

void OpenWhileAnswering(benchmark::State& state) {
    static const QTemporaryDir dir;
    const QString path = MakeStyleSheet(dir, state.range(0) << 20, state.range(1) != 0);
    {
        Window warmUp; // fonts and the first editor cost the same whatever the file
        warmUp.documents->OpenDocument(MakeStyleSheet(dir, 1 << 10, false), true);
        warmUp.host.repaint();
    }
    for (auto _ : state) {
        Window window;
        const long baseKiB = ResetPeakKiB();
        QElapsedTimer clock;
        qint64 last = 0, longest = 0;
        QTimer heartbeat;
        heartbeat.setInterval(1);
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            longest = std::max(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        TfrmCSSEdit* document = nullptr;
        // Opened from the event loop, as a menu command opens it.
        QTimer::singleShot(0, [&] { document = window.documents->OpenDocument(path, true); });
        clock.start();
        heartbeat.start();
        while (!ready(document))
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        longest = std::max(longest, clock.elapsed() - last); // an open in one call ends here
        window.host.repaint();
        const qint64 readyMs = clock.elapsed();
        heartbeat.stop();
        state.SetIterationTime(static_cast<double>(readyMs) / 1000.0);
        state.counters["longest_gap_ms"] = static_cast<double>(longest);
        state.counters["peak_growth_MiB"] =
            static_cast<double>(StatusKiB("VmHWM:") - baseKiB) / 1024.0;
    }
}
BENCHMARK(OpenWhileAnswering)
    ->Args({50, 0})
    ->Args({5, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace
