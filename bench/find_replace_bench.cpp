// Replace All over a large style sheet in the real editor, as the find bar runs it: one
// undo step, highlighting on, the editor painted before and after.
#include "documents/EditorSearch.h"
#include "documents/SyntaxEditor.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>

namespace {

// Rules with selectors, several declarations and a comment now and then, to `bytes`.
QString makeStyleSheet(QTemporaryDir& dir, qint64 bytes) {
    const QString path = dir.filePath(QStringLiteral("sheet.css"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    qint64 written = 0;
    for (int i = 0; written < bytes; ++i) {
        std::string rule;
        if (i % 50 == 0)
            rule += "/* Section " + std::to_string(i / 50) + ": colours of the page */\n";
        rule +=
            ".block-" + std::to_string(i) + " > a:hover, #item" + std::to_string(i) + " .title {\n";
        rule += "    color: #3a7fc0;\n";
        rule += "    background-color: #fafafa;\n";
        rule += "    margin: 0 auto " + std::to_string(i % 40) + "px 4%;\n";
        rule += "    font-family: \"DejaVu Sans\", sans-serif;\n";
        rule += "}\n";
        file.write(rule.data(), static_cast<qint64>(rule.size()));
        written += static_cast<qint64>(rule.size());
    }
    return path;
}

void replaceAll(benchmark::State& state, const TextSearch& search, const QString& replacement) {
    QTemporaryDir dir;
    const QString path = makeStyleSheet(dir, state.range(0) << 20);
    SyntaxEditor editor;
    editor.setHighlightingFor(path);
    editor.resize(1000, 800);
    qsizetype replaced = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor.loadFromFile(path, nullptr);
        benchmark::DoNotOptimize(editor.grab());
        state.ResumeTiming();
        replaced = ReplaceAllInEditor(editor, search, replacement, false);
        benchmark::DoNotOptimize(editor.grab());
    }
    state.counters["replaced"] = static_cast<double>(replaced);
    if (replaced == 0)
        state.SkipWithError("nothing was replaced");
}

// "color" is in every rule: about four matches a rule, a million in 50 MB.
void ReplaceAllCommonWord(benchmark::State& state) {
    replaceAll(state, TextSearch({QStringLiteral("color"), false, false, false}),
               QStringLiteral("colour"));
}
BENCHMARK(ReplaceAllCommonWord)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);

// A regular expression with a capture in the replacement, once in every rule.
void ReplaceAllWithCapture(benchmark::State& state) {
    replaceAll(state, TextSearch({QStringLiteral("margin: 0 auto (\\d+)px"), true, false, true}),
               QStringLiteral("margin: 0 auto \\1rem"));
}
BENCHMARK(ReplaceAllWithCapture)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
