// Feeds arbitrary text to the highlighting scanner. The first byte chooses a style sheet
// (odd) or a page (even) and where to start again; the rest is the text. Styling again
// from the state stored at any line's end gives exactly the styles and line states that
// styling the whole text gave from there on, which is what lets the editor restyle only
// from an edited line.
#include "documents/highlighting/LexState.h"
#include "documents/highlighting/Scanner.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using namespace highlighting;

struct Styled {
    QByteArray styles;
    std::vector<int> lineStates;
    int endState = 0;
};

// As the editor's lexer starts a range: the stored state of the line before, in a
// style sheet always inside the sheet.
Styled style(const char* text, int length, bool sheet, int storedState) {
    LexState initial = LexState::decode(storedForm(storedState, sheet));
    if (sheet)
        initial.context = InCss;
    Styled out;
    out.styles = QByteArray(length, '\0');
    Scanner scanner(text, length, out.styles.data(), sheet, initial);
    scanner.run(out.lineStates);
    out.endState = scanner.state();
    return out;
}

// Where each line after the first starts: after LF, CR, or CR LF.
std::vector<int> lineStarts(const QByteArray& text) {
    std::vector<int> starts;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        if (text[i] == '\n' || text[i] == '\r')
            starts.push_back(i + 1);
    }
    return starts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1 << 20))
        return 0;
    const bool sheet = data[0] & 1;
    const QByteArray text(reinterpret_cast<const char*>(data) + 1,
                          static_cast<qsizetype>(size - 1));
    const Styled whole = style(text.constData(), int(text.size()), sheet, storedForm(0, sheet));
    const std::vector<int> starts = lineStarts(text);
    if (whole.lineStates.size() != starts.size())
        std::abort();
    if (starts.empty())
        return 0;
    // Every line start for short texts; a few chosen by the first byte for long ones.
    const size_t stride = starts.size() <= 64 ? 1 : starts.size() / 8 + (data[0] >> 1) % 7;
    for (size_t line = (data[0] >> 1) % std::min<size_t>(stride, starts.size());
         line < starts.size(); line += stride) {
        const int from = starts[line];
        const Styled rest = style(text.constData() + from, int(text.size()) - from, sheet,
                                  storedForm(whole.lineStates[line], sheet));
        if (rest.styles != whole.styles.mid(from) || rest.endState != whole.endState ||
            !std::equal(rest.lineStates.begin(), rest.lineStates.end(),
                        whole.lineStates.begin() + long(line) + 1, whole.lineStates.end()))
            std::abort();
    }
    return 0;
}
