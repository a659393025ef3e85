// Feeds arbitrary bytes to the style sheet parser behind checking, the outline and
// completion, as a sheet and as a page: unclosed blocks, comments and strings, stray
// brackets and escapes end without a crash or a hang, and every offset handed back to
// the editor lies inside the text, so marking and jumping never reach past its end.
#include "css/CssAnalysis.h"
#include "css/CssCompletion.h"
#include "css/CssVocabulary.h"

#include <cstdint>
#include <cstdlib>

namespace {

void checkRange(qsizetype start, qsizetype end, qsizetype size) {
    if (start < 0 || start > end || end > size)
        std::abort();
}

void checkAnalysis(QByteArrayView text, bool page) {
    const CssVocabulary& vocabulary = CssVocabulary::standard();
    const CssAnalysis analysis = AnalyseStyleText(text, page, vocabulary);
    for (const CssProblem& problem : analysis.problems) {
        checkRange(problem.start, problem.end, text.size());
        if (problem.message.isEmpty())
            std::abort();
    }
    for (std::size_t i = 0; i < analysis.outline.size(); ++i) {
        const CssOutlineItem& item = analysis.outline[i];
        checkRange(item.start, item.end, text.size());
        if (item.parent >= static_cast<int>(i))
            std::abort();
    }
    for (const ContrastPair& pair : analysis.contrast) {
        checkRange(pair.start, pair.start, text.size());
        checkRange(pair.textValueStart, pair.textValueEnd, text.size());
        if (pair.ratio < 1 || pair.ratio > 21.0001 || pair.line < 1)
            std::abort();
    }
    // Completion looks back from the caret: try it at the end, the middle and a third.
    for (qsizetype caret : {text.size(), text.size() / 2, text.size() / 3}) {
        const CssCompletionContext context = FindCompletionContext(text, 0, caret, vocabulary);
        checkRange(context.wordStart, caret, text.size());
        CompletionCandidates(context, vocabulary, analysis.names);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkAnalysis(text, false);
    checkAnalysis(text, true);
    return 0;
}
