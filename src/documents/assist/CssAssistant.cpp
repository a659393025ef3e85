#include "CssAssistant.h"

#include "documents/SyntaxEditor.h"
#include "documents/SyntaxLexer.h"

#include "css/CssCompletion.h"
#include "css/CssVocabulary.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace {

constexpr int kCompletionList = 20;

bool isNameChar(int c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c >= 0x80;
}

} // namespace

CssAssistant::CssAssistant(SyntaxEditor* editor, QObject* parent)
    : QObject(parent), m_editor(editor) {
    m_checkTimer.setSingleShot(true);
    m_checkTimer.setInterval(CheckDelayMs);
    m_completionTimer.setSingleShot(true);
    m_completionTimer.setInterval(0);
    m_errorIndicator = editor->indicatorDefine(QsciScintilla::SquiggleIndicator);
    editor->setIndicatorForegroundColor(QColor(0xD0, 0x20, 0x20), m_errorIndicator);
    m_warningIndicator = editor->indicatorDefine(QsciScintilla::SquiggleIndicator);
    editor->setIndicatorForegroundColor(QColor(0xC8, 0x8A, 0x00), m_warningIndicator);
    editor->setAutoCompletionCaseSensitivity(false);
    editor->SendScintilla(QsciScintillaBase::SCI_AUTOCSETORDER, 2 /* custom order */);
    editor->SendScintilla(QsciScintillaBase::SCI_AUTOCSETMAXHEIGHT, 12);

    connect(&m_checkTimer, &QTimer::timeout, this, &CssAssistant::startAnalysis);
    connect(&m_completionTimer, &QTimer::timeout, this, [this] { showCompletions(false); });
    // The editor keeps insertion and deletion notices off for speed; the notices sent
    // before each change stay on and are all a pause-then-check needs.
    connect(editor, &QsciScintillaBase::SCN_MODIFIED, this, [this](int, int type) {
        if (type &
            (QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE |
             QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT))
            scheduleAnalysis();
    });
    // A load brings its text in with those notices off.
    connect(editor, &SyntaxEditor::textLoaded, this, &CssAssistant::analyseSoon);
    connect(editor, &QsciScintillaBase::SCN_CHARADDED, this, &CssAssistant::charAdded);
    connect(editor, &QsciScintilla::userListActivated, this, &CssAssistant::listActivated);
}

bool CssAssistant::isPage() const {
    return m_editor->syntaxLexer()->mode() == SyntaxLexer::Mode::Html;
}

QByteArrayView CssAssistant::documentBytes() const {
    const auto length = m_editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const auto* bytes = reinterpret_cast<const char*>(
        m_editor->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return QByteArrayView(bytes, bytes ? length : 0);
}

void CssAssistant::scheduleAnalysis() {
    m_pending = true;
    if (!m_suspended)
        m_checkTimer.start();
}

void CssAssistant::setSuspended(bool suspended) {
    m_suspended = suspended;
    if (suspended) {
        m_checkTimer.stop();
        ++m_generation; // a check of part of the text would be wrong about the whole
        m_pending = true;
    } else {
        analyseSoon();
    }
}

void CssAssistant::analyseSoon() {
    m_pending = true;
    if (m_suspended)
        return;
    // Started here rather than from the event loop: the first drawing of a minified file
    // is queued already and would hold the check back until it is done.
    startAnalysis();
}

void CssAssistant::analyseNow() {
    m_checkTimer.stop();
    // Asking for the text's bytes moves the whole text inside the editor's buffer, so
    // the size is judged first.
    m_tooLarge = m_editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH) > MaxCheckedBytes;
    if (m_tooLarge) {
        apply(++m_generation, CssAnalysis());
        return;
    }
    apply(++m_generation, AnalyseStyleText(documentBytes(), isPage(), CssVocabulary::standard()));
}

void CssAssistant::startAnalysis() {
    const long length = m_editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    if (length < BackgroundBytes || length > MaxCheckedBytes) {
        analyseNow();
        return;
    }
    m_tooLarge = false;
    const QByteArrayView bytes = documentBytes();
    const quint64 generation = ++m_generation;
    QPointer<CssAssistant> self(this);
    // The worker reads its own copy; the result comes back through the application
    // object, which outlives any document, and is dropped if the document went away.
    QThreadPool::globalInstance()->start(
        [self, generation, text = bytes.toByteArray(), page = isPage()] {
            CssAnalysis analysis = AnalyseStyleText(text, page, CssVocabulary::standard());
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, generation, analysis = std::move(analysis)]() mutable {
                    if (self)
                        self->apply(generation, std::move(analysis));
                },
                Qt::QueuedConnection);
        });
}

void CssAssistant::apply(quint64 generation, CssAnalysis analysis) {
    if (generation != m_generation)
        return; // a newer check is on its way
    m_pending = m_checkTimer.isActive();
    m_analysis = std::move(analysis);
    markProblems();
    emit analysed();
}

void CssAssistant::markProblems() {
    const auto length = m_editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    for (int indicator : {m_errorIndicator, m_warningIndicator}) {
        m_editor->SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, indicator);
        m_editor->SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0, length);
    }
    int marked = 0;
    for (const CssProblem& problem : m_analysis.problems) {
        if (++marked > MaxMarks || problem.start >= length)
            break;
        const int indicator =
            problem.severity == CssProblem::Error ? m_errorIndicator : m_warningIndicator;
        m_editor->SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, indicator);
        const qsizetype end = std::min<qsizetype>(std::max(problem.end, problem.start + 1), length);
        m_editor->SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE, problem.start,
                                end - problem.start);
    }
}

void CssAssistant::showProblem(int index) {
    if (index < 0 || index >= int(m_analysis.problems.size()))
        return;
    const CssProblem& problem = m_analysis.problems[index];
    const auto length = m_editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const long start = long(std::min<qsizetype>(problem.start, length));
    const long end = long(std::min<qsizetype>(problem.end, length));
    m_editor->SendScintilla(QsciScintillaBase::SCI_SETSEL, start, end);
    m_editor->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
    m_editor->setFocus();
}

void CssAssistant::charAdded(int character) {
    // Completion waits for the key to finish, so the list it opens is not closed again by
    // the rest of the key's handling.
    m_typed = character;
    if (isNameChar(character) || character == ':' || character == '.' || character == '#' ||
        character == '@' || character == '(')
        m_completionTimer.start();
    else if (m_editor->isListActive())
        m_editor->cancelList();
}

bool CssAssistant::showCompletions(bool asked) {
    const int typed = asked ? 0 : m_typed;
    m_typed = 0;
    const QByteArrayView text = documentBytes();
    const qsizetype caret =
        qsizetype(m_editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    CssRegion region{0, text.size()};
    if (isPage() && !StyleBlockAt(text, caret, &region))
        return false;
    const CssVocabulary& vocabulary = CssVocabulary::standard();
    const CssCompletionContext context =
        FindCompletionContext(text, region.start, caret, vocabulary);
    // Unasked, a list opens for a word being typed or right after the character that
    // starts one; never for a number.
    const bool started =
        !context.word.isEmpty() && !(context.word[0] >= '0' && context.word[0] <= '9');
    const bool trigger = typed == ':' || typed == '.' || typed == '#' || typed == '@';
    if (!asked && !started && !(trigger && context.kind != CssCompletionContext::Property)) {
        if (m_editor->isListActive())
            m_editor->cancelList();
        return false;
    }
    CssNames names = m_analysis.names;
    if (m_names)
        names.add(m_names());
    names.sortUnique();
    const QStringList candidates = CompletionCandidates(context, vocabulary, names);
    const bool done =
        candidates.size() == 1 &&
        candidates.first().compare(QString::fromUtf8(context.word), Qt::CaseInsensitive) == 0;
    if (candidates.isEmpty() || (done && !asked)) {
        if (m_editor->isListActive())
            m_editor->cancelList();
        return false;
    }
    m_shown = candidates;
    m_editor->showUserList(kCompletionList, candidates);
    return true;
}

void CssAssistant::listActivated(int id, const QString& chosen) {
    if (id != kCompletionList)
        return;
    const QByteArrayView text = documentBytes();
    const qsizetype caret =
        qsizetype(m_editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    CssRegion region{0, text.size()};
    if (isPage() && !StyleBlockAt(text, caret, &region))
        return;
    const CssCompletionContext context =
        FindCompletionContext(text, region.start, caret, CssVocabulary::standard());
    QString insert = chosen;
    int back = 0; // characters to step back into the inserted text
    if (context.kind == CssCompletionContext::Property) {
        const char next = caret < text.size() ? text[caret] : '\0';
        if (next != ':')
            insert += QStringLiteral(": ");
    } else if (insert.endsWith(QStringLiteral("()"))) {
        back = 1;
    }
    const QByteArray bytes = insert.toUtf8();
    m_editor->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, context.wordStart, caret);
    m_editor->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, bytes.size(), bytes.constData());
    m_editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS,
                            long(context.wordStart + bytes.size() - back));
    // A property chosen goes on to its values.
    if (context.kind == CssCompletionContext::Property)
        QTimer::singleShot(0, this, [this] { showCompletions(true); });
}
