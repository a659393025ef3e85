// Opening large style sheets in the real editor, highlighting on: load to first paint,
// and a keystroke at the end of the file. Peak memory is reported as a counter.
#include "GeneratedSheets.h"

#include "documents/SyntaxEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPixmap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

void OpenToFirstPaint(benchmark::State& state) {
    QTemporaryDir dir;
    const qint64 bytes = state.range(0) << 20;
    const QString path = MakeStyleSheet(dir, bytes, state.range(1) != 0);
    {
        // Fonts and the first widget cost the same whatever the file; keep them out.
        SyntaxEditor warmUp;
        warmUp.setHighlightingFor(path);
        warmUp.resize(1000, 800);
        benchmark::DoNotOptimize(warmUp.grab());
    }
    // Painted into a picture that exists already, so only the document's memory counts.
    QPixmap screen(1000, 800);
    const long baseKiB = ResetPeakKiB();
    for (auto _ : state) {
        SyntaxEditor editor;
        editor.setHighlightingFor(path);
        editor.resize(1000, 800);
        QString error;
        if (!editor.loadFromFile(path, &error))
            state.SkipWithError(error.toUtf8().constData());
        editor.render(&screen);
    }
    const double growthKiB = static_cast<double>(StatusKiB("VmHWM:") - baseKiB);
    state.counters["peak_growth_MiB"] = growthKiB / 1024.0;
    state.counters["peak_per_file"] = growthKiB * 1024.0 / static_cast<double>(bytes);
}
BENCHMARK(OpenToFirstPaint)
    ->Args({5, 0})
    ->Args({50, 0})
    ->Args({5, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// An editor showing a generated style sheet, painted once with the caret at `caret`;
// kEnd puts it at the end, which styles the whole file once, as a jump would.
constexpr long kEnd = -1;
std::unique_ptr<SyntaxEditor> openSheet(QTemporaryDir& dir, qint64 bytes, bool minified,
                                        long caret) {
    const QString path = MakeStyleSheet(dir, bytes, minified);
    auto editor = std::make_unique<SyntaxEditor>();
    editor->setHighlightingFor(path);
    editor->resize(1000, 800);
    editor->loadFromFile(path, nullptr);
    if (caret == kEnd)
        editor->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    else
        editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(caret));
    benchmark::DoNotOptimize(editor->grab());
    return editor;
}

void typeAndPaint(benchmark::State& state, SyntaxEditor& editor) {
    for (auto _ : state) {
        editor.SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 1UL, "x");
        benchmark::DoNotOptimize(editor.grab());
    }
}

void KeystrokeAtTheEnd(benchmark::State& state) {
    QTemporaryDir dir;
    typeAndPaint(state, *openSheet(dir, state.range(0) << 20, false, kEnd));
}
BENCHMARK(KeystrokeAtTheEnd)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(20);

// A keystroke on the one line of a minified style sheet: near its start (0) or in its
// middle (1), where the line is scrolled far to the side.
void KeystrokeInMinified(benchmark::State& state) {
    QTemporaryDir dir;
    const qint64 bytes = state.range(0) << 20;
    typeAndPaint(state, *openSheet(dir, bytes, true, state.range(1) ? bytes / 2 : 100));
}
BENCHMARK(KeystrokeInMinified)
    ->Args({5, 0})
    ->Args({5, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// The same keystroke as the keyboard brings it: the editor also finds the caret's place on
// screen before the new character is styled, which lays the line out once more.
void KeyPressInMinified(benchmark::State& state) {
    QTemporaryDir dir;
    const qint64 bytes = state.range(0) << 20;
    const auto editor = openSheet(dir, bytes, true, bytes / 2);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(editor.get(), &press);
        benchmark::DoNotOptimize(editor->grab());
    }
}
BENCHMARK(KeyPressInMinified)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(20);

// Copying a 256 KB selection, the largest that is also offered as Rich Text. The platform's
// selection buffer takes such a copy whenever a selection changes.
void CopyRichSelection(benchmark::State& state) {
    QTemporaryDir dir;
    const auto editor = openSheet(dir, 2 << 20, false, 0);
    editor->SendScintilla(QsciScintillaBase::SCI_SETSEL, 0UL, (256L << 10) - 1);
    for (auto _ : state)
        editor->copy();
    state.counters["rtf_MiB"] =
        static_cast<double>(QApplication::clipboard()->mimeData()->data("text/rtf").size()) /
        (1 << 20);
}
BENCHMARK(CopyRichSelection)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same keystroke without painting, to tell the editing cost from the drawing cost.
void InsertOnlyAtTheEnd(benchmark::State& state) {
    QTemporaryDir dir;
    const auto editor = openSheet(dir, state.range(0) << 20, false, kEnd);
    for (auto _ : state) {
        editor->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 1UL, "x");
        // From the caret's line, as a repaint would; from 0 would restyle everything.
        const long line =
            editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                  editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
        editor->SendScintilla(QsciScintillaBase::SCI_COLOURISE,
                              editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line),
                              -1L);
    }
}
BENCHMARK(InsertOnlyAtTheEnd)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
