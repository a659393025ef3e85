// Colour values: marking a screenful in the real editor as it scrolls, and finding and
// collecting every colour of a large style sheet.
#include "GeneratedSheets.h"

#include "css/CssColourValues.h"
#include "documents/ColourMarks.h"
#include "documents/SyntaxEditor.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>

namespace {

// A style sheet whose rules use colours in every notation, many of them distinct.
QByteArray ColourfulSheet(qint64 bytes) {
    static const char* const kNames[] = {"red", "teal", "navy", "olive", "white", "tomato"};
    QByteArray sheet;
    sheet.reserve(bytes + 512);
    // The loop checks the size only before each rule, so the last rule can push the sheet past
    // `bytes`; the extra 512 reserved leaves room for that rule.
    for (int i = 0; sheet.size() < bytes; ++i) {
        char hex[8];
        // The hex buffer holds six digits plus the terminator; for example, i = 1 gives 7919,
        // printed as "001eef".
        std::snprintf(hex, sizeof hex, "%06x", (i * 7919) & 0xFFFFFF);
        sheet += ".card-" + QByteArray::number(i) + " > a:hover, #item .title {\n";
        sheet += "    color: #" + QByteArray(hex) + ";\n";
        sheet += "    background: rgb(" + QByteArray::number(i % 256) + ", 40, 200);\n";
        // Names cycle through the six entries by i % 6, so they repeat every six rules while the
        // hex and number values keep changing.
        sheet += "    border: 1px solid " + QByteArray(kNames[i % 6]) + ";\n";
        sheet += "    outline-color: hsl(" + QByteArray::number(i % 360) + " 50% 40%);\n";
        // Colour words also appear inside a comment and a quoted string here, not only as
        // declaration values.
        sheet += "    margin: 0 auto 12px 4%; /* red */ font-family: \"Teal Sans\";\n}\n";
    }
    return sheet;
}

void MarkOneScreenful(benchmark::State& state) {
    SyntaxEditor editor;
    editor.setHighlightingFor(QStringLiteral("sheet.css"));
    editor.resize(1000, 800);
    editor.setDocumentText(QString::fromUtf8(ColourfulSheet(5 << 20)));
    // Styling belongs to the lexer's own benchmark; here the text is styled already.
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    ColourMarks marks(&editor);
    const long lines = editor.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
    long first = 0;
    for (auto _ : state) {
        // The view jumps 45 lines a tick and wraps at lines - 60, so a full screen always stays
        // below the first line; the sheet must have more than 60 lines.
        first = (first + 45) % (lines - 60);
        editor.SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE,
                             static_cast<unsigned long>(first));
        marks.refresh();
    }
}
BENCHMARK(MarkOneScreenful)->Unit(benchmark::kMicrosecond);

void CollectColoursFromFiveMegabytes(benchmark::State& state) {
    // Each call builds the same 5 MB sheet again, so the timed loop sees identical input every
    // time and the `distinct` counter below reports the result of the last pass.
    const QByteArray sheet = ColourfulSheet(5 << 20);
    qsizetype distinct = 0;
    for (auto _ : state) {
        const auto uses = collectColourUses(sheet, CssTextKind::StyleSheet);
        distinct = uses.size();
        benchmark::DoNotOptimize(uses.data());
    }
    state.counters["distinct"] = double(distinct);
}
BENCHMARK(CollectColoursFromFiveMegabytes)->Unit(benchmark::kMillisecond);

void FindColourValuesInFiveMegabytes(benchmark::State& state) {
    const QByteArray sheet = ColourfulSheet(5 << 20);
    qsizetype found = 0;
    for (auto _ : state) {
        // The view wraps `sheet` without a copy, so only the search is timed.
        const auto matches = findColourValues(QByteArrayView(sheet));
        found = matches.size();
        benchmark::DoNotOptimize(matches.data());
    }
    state.counters["values"] = double(found);
}
BENCHMARK(FindColourValuesInFiveMegabytes)->Unit(benchmark::kMillisecond);

} // namespace
