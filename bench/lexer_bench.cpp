// Highlighting large style sheets: the first screen, the whole document, and the restyle
// after a keystroke, on generated sheets of 5 MB and 50 MB and a 5 MB one-line sheet.
#include "documents/SyntaxLexer.h"

#include <Qsci/qsciscintilla.h>

#include <QByteArray>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

enum Sheet { Sheet5MB, Sheet50MB, Minified5MB };

constexpr qsizetype MB = 1024 * 1024;

// Fixed pseudo-random choices keep runs comparable.
class Choices {
public:
    int next(int n) {
        m_seed = m_seed * 1664525u + 1013904223u;
        return static_cast<int>((m_seed >> 8) % static_cast<uint32_t>(n));
    }
    template <size_t N> const char* pick(const char* const (&list)[N]) {
        return list[next(static_cast<int>(N))];
    }

private:
    uint32_t m_seed = 20240611u;
};

QByteArray selector(Choices& c) {
    static const char* const heads[] = {"body",
                                        "div.card",
                                        "p",
                                        "a",
                                        "ul li",
                                        "h1",
                                        "table td",
                                        "nav > a",
                                        ".nav-item",
                                        "#header",
                                        ".btn-primary",
                                        "#main .grid__cell",
                                        "input[type=\"text\"]"};
    static const char* const tails[] = {
        "", "", "", ":hover", ":focus", "::before", ":nth-child(2n+1)", " span", " > .icon"};
    QByteArray s = c.pick(heads);
    s += c.pick(tails);
    if (c.next(3) == 0) {
        s += ", ";
        s += c.pick(heads);
    }
    return s;
}

QByteArray declaration(Choices& c) {
    switch (c.next(12)) {
    case 0:
        return "color: #" + QByteArray::number(c.next(0xFFFFFF), 16).rightJustified(6, '0');
    case 1:
        return "margin: " + QByteArray::number(c.next(40)) + "px " +
               QByteArray::number(c.next(40)) + "px 0 auto";
    case 2:
        return "padding: " + QByteArray::number(c.next(30) / 10.0) + "em";
    case 3:
        return "font-family: \"Helvetica Neue\", Arial, sans-serif";
    case 4:
        return "background: url(images/bg-" + QByteArray::number(c.next(99)) +
               ".png) no-repeat #fafafa";
    case 5:
        return "width: " + QByteArray::number(c.next(100)) + "%";
    case 6:
        return "display: flex";
    case 7:
        return "border: 1px solid #ddd";
    case 8:
        return "z-index: " + QByteArray::number(c.next(1000));
    case 9:
        return "transition: opacity .3s ease-in-out";
    case 10:
        return "font-weight: bold !important";
    default:
        return "line-height: 1.5";
    }
}

QByteArray rule(Choices& c, bool minified, const char* indent) {
    QByteArray r = indent + selector(c) + (minified ? "{" : " {\n");
    const int count = 2 + c.next(6);
    for (int i = 0; i < count; ++i)
        r += minified ? declaration(c) + ";" : indent + QByteArray("    ") + declaration(c) + ";\n";
    return r + indent + (minified ? "}" : "}\n");
}

// A sheet of sections, each opened by a comment, with an @media block now and then.
QByteArray makeSheet(qsizetype bytes, bool minified) {
    QByteArray out;
    out.reserve(bytes + 4096);
    Choices c;
    for (int n = 0; out.size() < bytes; ++n) {
        if (n % 40 == 0)
            out += minified ? "/*section*/"
                            : "\n/* ---- Section " + QByteArray::number(n / 40) +
                                  ": layout and colours ---- */\n\n";
        if (n % 25 == 24) {
            out += minified ? "@media screen and (max-width:768px){"
                            : "@media screen and (max-width: 768px) {\n";
            for (int i = 0; i < 3; ++i)
                out += rule(c, minified, minified ? "" : "    ");
            out += minified ? "}" : "}\n\n";
        } else {
            out += rule(c, minified, "");
            if (!minified)
                out += "\n";
        }
    }
    return out;
}

const QByteArray& sheetText(Sheet sheet) {
    static std::map<Sheet, QByteArray> made;
    auto found = made.find(sheet);
    if (found == made.end())
        found = made.emplace(sheet,
                             makeSheet(sheet == Sheet50MB ? 50 * MB : 5 * MB, sheet == Minified5MB))
                    .first;
    return found->second;
}

// An editor holding the sheet as a freshly opened document: nothing styled yet.
struct OpenSheet {
    explicit OpenSheet(Sheet sheet) {
        editor.setUtf8(true);
        auto* lexer = new SyntaxLexer(&editor);
        lexer->setMode(SyntaxLexer::Mode::StyleSheet);
        editor.setLexer(lexer);
        const QByteArray& text = sheetText(sheet);
        send(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0);
        editor.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<uintptr_t>(text.size()),
                             text.constData());
        send(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1);
    }
    long send(unsigned int message, unsigned long w = 0, long l = 0) {
        return editor.SendScintilla(message, w, l);
    }
    void colourise(long from, long to) {
        send(QsciScintillaBase::SCI_COLOURISE, static_cast<unsigned long>(from), to);
    }
    long lineStart(long line) {
        return send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    }
    long length() { return send(QsciScintillaBase::SCI_GETLENGTH); }
    long endStyled() { return send(QsciScintillaBase::SCI_GETENDSTYLED); }

    QsciScintilla editor;
};

// The 60 lines a window shows first (for the one-line sheet, its one line).
void FirstScreen(benchmark::State& state) {
    OpenSheet open(static_cast<Sheet>(state.range(0)));
    const long screenEnd = open.lineStart(60) > 0 ? open.lineStart(60) : open.length();
    for (auto _ : state)
        open.colourise(0, screenEnd);
}

// Styling everything of a freshly opened document, as scrolling to its end does.
void WholeDocument(benchmark::State& state) {
    const auto sheet = static_cast<Sheet>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto open = std::make_unique<OpenSheet>(sheet);
        state.ResumeTiming();
        open->colourise(0, -1);
        state.PauseTiming();
        open.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * sheetText(sheet).size());
}

// The restyle after one character typed at the end of a fully styled document. The
// insertion itself is the editor's business and is not timed.
void KeystrokeAtEnd(benchmark::State& state) {
    OpenSheet open(static_cast<Sheet>(state.range(0)));
    open.colourise(0, -1);
    for (auto _ : state) {
        state.PauseTiming();
        open.editor.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<uintptr_t>(1),
                                  "x");
        state.ResumeTiming();
        open.colourise(open.endStyled(), -1);
    }
}

// The restyle after one character typed mid-document: the window asks for the screen
// below the caret.
void KeystrokeMidDocument(benchmark::State& state) {
    OpenSheet open(static_cast<Sheet>(state.range(0)));
    open.colourise(0, -1);
    const long line = open.send(QsciScintillaBase::SCI_GETLINECOUNT) / 2;
    for (auto _ : state) {
        state.PauseTiming();
        open.editor.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT,
                                  static_cast<uintptr_t>(open.lineStart(line) + 2), "x");
        const long screenEnd = open.lineStart(line + 60);
        state.ResumeTiming();
        open.colourise(open.endStyled(), screenEnd > 0 ? screenEnd : open.length());
    }
}

void sheets(benchmark::internal::Benchmark* b) {
    b->ArgName("sheet")->Arg(Sheet5MB)->Arg(Sheet50MB)->Arg(Minified5MB);
}

} // namespace

BENCHMARK(FirstScreen)->Apply(sheets)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeDocument)->Apply(sheets)->Unit(benchmark::kMillisecond)->Iterations(3);
// Each keystroke costs the editor an insertion that grows with the document, so these run
// a bounded number of times.
BENCHMARK(KeystrokeAtEnd)->Apply(sheets)->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(KeystrokeMidDocument)->Apply(sheets)->Unit(benchmark::kMicrosecond)->Iterations(20);
