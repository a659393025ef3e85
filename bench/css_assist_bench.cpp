// What a designer feels of style sheet help on a large sheet: the completion list after a
// keystroke at its end, checking it, and building its outline.
#include "css/CssAnalysis.h"
#include "css/CssChecker.h"
#include "css/CssCompletion.h"
#include "css/CssVocabulary.h"
#include "documents/SyntaxEditor.h"
#include "documents/assist/CssAssistant.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <string>

namespace {

// Rules with nesting, at-rules, comments, custom properties and strings, to `bytes`.
QByteArray makeSheet(qsizetype bytes) {
    QByteArray sheet = ":root { --brand: #3a7fc0; --gap: 1rem; }\n";
    for (int i = 0; sheet.size() < bytes; ++i) {
        const std::string n = std::to_string(i);
        if (i % 50 == 0)
            sheet += "/* Section " + QByteArray::fromStdString(n) + " */\n";
        if (i % 97 == 0)
            sheet += "@media (max-width: 600px) {\n";
        sheet += ".block-" + QByteArray::fromStdString(n) + " > a:hover, #item" +
                 QByteArray::fromStdString(n) +
                 " .title {\n"
                 "    color: var(--brand);\n"
                 "    margin: 0 auto 12px 4%;\n"
                 "    font-family: \"DejaVu Sans\", sans-serif;\n"
                 "    background: rgb(58 127 192 / 50%) url(img/bg.png) no-repeat !important;\n"
                 "    &:focus-visible { outline: 2px solid #abc; }\n"
                 "}\n";
        if (i % 97 == 0)
            sheet += "}\n";
    }
    return sheet;
}

const QByteArray& fiveMegabytes() {
    static const QByteArray sheet = makeSheet(5 * 1024 * 1024);
    return sheet;
}

void BM_CheckFiveMegabyteSheet(benchmark::State& state) {
    const QByteArray& sheet = fiveMegabytes();
    const CssVocabulary& vocabulary = CssVocabulary::standard();
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckStyleText(sheet, false, vocabulary));
    state.SetBytesProcessed(state.iterations() * sheet.size());
}
BENCHMARK(BM_CheckFiveMegabyteSheet)->Unit(benchmark::kMillisecond);

void BM_OutlineFiveMegabyteSheet(benchmark::State& state) {
    const QByteArray& sheet = fiveMegabytes();
    for (auto _ : state) {
        const CssSheet parsed = ParseStyleSheet(sheet);
        benchmark::DoNotOptimize(BuildCssOutline(sheet, parsed));
    }
}
BENCHMARK(BM_OutlineFiveMegabyteSheet)->Unit(benchmark::kMillisecond);

// Context and candidates at the end of the sheet, where the look back is longest.
void BM_CompletionAtEndOfFiveMegabyteSheet(benchmark::State& state) {
    QByteArray sheet = fiveMegabytes() + ".last {\n    col";
    const CssVocabulary& vocabulary = CssVocabulary::standard();
    CssNames names;
    for (auto _ : state) {
        const CssCompletionContext context =
            FindCompletionContext(sheet, 0, sheet.size(), vocabulary);
        benchmark::DoNotOptimize(CompletionCandidates(context, vocabulary, names));
    }
}
BENCHMARK(BM_CompletionAtEndOfFiveMegabyteSheet)->Unit(benchmark::kMillisecond);

// The whole path in the editor: a key typed at the end of a 5 MB sheet until the list is
// up (the sheet's own check is not waited for).
void BM_CompletionListInEditor(benchmark::State& state) {
    SyntaxEditor editor;
    editor.setHighlightingFor(QStringLiteral("big.css"));
    editor.setDocumentText(QString::fromUtf8(fiveMegabytes() + ".last {\n    co"));
    CssAssistant assistant(&editor);
    editor.SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    for (auto _ : state) {
        editor.SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 1, "l");
        benchmark::DoNotOptimize(assistant.showCompletions(false));
        state.PauseTiming();
        editor.cancelList();
        editor.SendScintilla(QsciScintillaBase::SCI_DELETEBACK);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CompletionListInEditor)->Unit(benchmark::kMillisecond);

} // namespace
