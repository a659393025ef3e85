#include "DocumentLoader.h"

#include "HeapReserve.h"
#include "SyntaxEditor.h"

#include <QDir>
#include <QElapsedTimer>

namespace {

constexpr qint64 kPieceBytes = 512 << 10;
// A slice reads pieces for this long, then the event loop has its turn: keys, paints and
// the Cancel button wait no longer than a slice.
constexpr qint64 kSliceMilliseconds = 25;
// Below this many lines the editor's line table grows by too little to matter.
constexpr qint64 kReservedLinesFrom = 1 << 15;
// Line ends put in or taken out at a time while the line table is readied.
constexpr qsizetype kLineEndStep = 1 << 14;

} // namespace

DocumentLoader::DocumentLoader(SyntaxEditor* editor, QString path, QObject* parent)
    : QObject(parent), m_editor(editor), m_path(std::move(path)), m_file(m_path) {
    m_slices.setInterval(0);
    connect(&m_slices, &QTimer::timeout, this, &DocumentLoader::runSlice);
}

// The editor may already be gone (it belongs to a window), so it is not touched here.
DocumentLoader::~DocumentLoader() = default;

bool DocumentLoader::open(QString* error) {
    if (m_file.open(QIODevice::ReadOnly))
        return true;
    if (error)
        *error = QStringLiteral("Cannot open file \"%1\". %2")
                     .arg(QDir::toNativeSeparators(m_path), m_file.errorString());
    return false;
}

int DocumentLoader::percent() const {
    // Counting the lines and making the memory ready count as part of the way, by the
    // bytes they go through.
    qint64 prepared = 0;
    if (m_phase == Phase::Preparing)
        prepared = m_reserve->prepared();
    else if (m_phase == Phase::Reading)
        prepared = m_reserveSize;
    const qint64 total = 2 * m_file.size() + m_reserveSize;
    return total > 0 ? static_cast<int>(100 * (m_counted + prepared + m_done) / total) : 0;
}

qint64 DocumentLoader::readNext(QString* error) {
    // Every piece goes through the same buffer: a new one for each would be fresh memory
    // each time, and the system's first touch of fresh pages costs more than the copy.
    m_buffer.resize(kPieceBytes);
    const qint64 read = m_file.read(m_buffer.data(), kPieceBytes);
    if (read < 0 && error)
        *error = QStringLiteral("Cannot read file \"%1\". %2")
                     .arg(QDir::toNativeSeparators(m_path), m_file.errorString());
    return read;
}

bool DocumentLoader::readPiece(QString* error) {
    const qint64 read = readNext(error);
    if (read < 0)
        return false;
    const char* piece = m_buffer.constData();
    const auto mark = static_cast<qint64>(m_format.feed(piece, static_cast<std::size_t>(read)));
    m_editor->appendLoaded(piece + mark, read - mark);
    if (read > mark)
        dropSpareLineEnd();
    m_done += read;
    return true;
}

bool DocumentLoader::loadAll(QString* error) {
    m_editor->beginLoad(m_file.size());
    while (!m_file.atEnd()) {
        if (!readPiece(error)) {
            m_editor->abandonLoad();
            return false;
        }
    }
    m_editor->finishLoad(m_format, m_path);
    return true;
}

void DocumentLoader::start() {
    m_running = true;
    m_wasReadOnly = m_editor->isReadOnly();
    m_editor->setReadOnly(true);
    for (const qint64 bytes : SyntaxEditor::loadBufferSizes(m_file.size()))
        m_reserveSize += bytes;
    m_phase = Phase::Counting;
    m_slices.start();
}

bool DocumentLoader::countLines(QString* error) {
    QElapsedTimer clock;
    clock.start();
    while (!m_file.atEnd() && clock.elapsed() < kSliceMilliseconds) {
        const qint64 read = readNext(error);
        if (read < 0)
            return false;
        m_lines.feed(QByteArrayView(m_buffer.constData(), read));
        m_counted += read;
    }
    if (!m_file.atEnd())
        return true;
    m_buffer = QByteArray(); // not held while the memory is made ready
    if (!m_file.seek(0)) {
        *error = QStringLiteral("Cannot read file \"%1\". %2")
                     .arg(QDir::toNativeSeparators(m_path), m_file.errorString());
        return false;
    }
    if (m_lines.lines() < kReservedLinesFrom) {
        makeReserve(0);
        return true;
    }
    // Room for one more: the editor makes its buffer larger when the text fills it.
    m_editor->SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, 0UL);
    m_editor->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0UL);
    m_editor->SendScintilla(QsciScintillaBase::SCI_ALLOCATE,
                            static_cast<unsigned long>(m_lines.lines() + 1));
    m_spareLineEnd = true;
    m_phase = Phase::ReservingLines;
    return true;
}

void DocumentLoader::reserveLines() {
    // The editor keeps where each line starts in one table, which it makes a sixth to a
    // third larger whenever it is full, holding the old table and the new one at once: for
    // a file of a million lines megabytes more, just when the process holds the most. Line
    // ends put in before the text and taken out again leave the table at its full size, and
    // the text then fills it without a move. One of them stays until some text is in, as
    // emptying the document gives the table back; the load's start, while the editor is
    // read-only, leaves it alone. Both ways go a slice at a time.
    static const QByteArray lineEnds(kLineEndStep, '\n');
    const qint64 lines = m_lines.lines();
    QElapsedTimer clock;
    clock.start();
    m_editor->setReadOnly(false);
    while (m_lineEndsIn < lines && clock.elapsed() < kSliceMilliseconds) {
        const qint64 step = std::min<qint64>(kLineEndStep, lines - m_lineEndsIn);
        m_editor->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<unsigned long>(step),
                                lineEnds.constData());
        m_lineEndsIn += step;
    }
    long length = m_editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    while (m_lineEndsIn == lines && length > 1 && clock.elapsed() < kSliceMilliseconds) {
        // From the end: the first line end stays.
        const long step = std::min<long>(4 * kLineEndStep, length - 1);
        m_editor->SendScintilla(QsciScintillaBase::SCI_DELETERANGE,
                                static_cast<unsigned long>(length - step), step);
        length -= step;
    }
    m_editor->setReadOnly(true);
    // The editor's text and styles for the line ends go as it takes its large blocks.
    if (m_lineEndsIn == lines && length == 1)
        makeReserve(2 * (lines + 1));
}

void DocumentLoader::makeReserve(qint64 heldByEditor) {
    m_reserve =
        std::make_unique<HeapReserve>(SyntaxEditor::loadBufferSizes(m_file.size()), heldByEditor);
    m_phase = Phase::Preparing;
}

bool DocumentLoader::prepareMemory() {
    if (!m_reserve->prepare(kSliceMilliseconds))
        return false;
    m_reserve->handOver([this] { m_editor->beginLoad(m_file.size()); });
    m_reserve.reset();
    m_phase = Phase::Reading;
    return true;
}

void DocumentLoader::runSlice() {
    QString error;
    if (m_phase == Phase::Counting) {
        if (!countLines(&error)) {
            stop();
            emit failed(error);
        } else {
            emit progressed(percent());
        }
        return;
    }
    if (m_phase == Phase::ReservingLines) {
        reserveLines();
        emit progressed(percent());
        return;
    }
    if (m_phase == Phase::Preparing && !prepareMemory()) {
        emit progressed(percent());
        return;
    }
    QElapsedTimer clock;
    clock.start();
    // The editor refuses text while read-only, and it is read-only to everyone else.
    m_editor->setReadOnly(false);
    bool ok = true;
    while (ok && !m_file.atEnd() && clock.elapsed() < kSliceMilliseconds)
        ok = readPiece(&error);
    m_editor->setReadOnly(true);
    if (!ok) {
        stop();
        emit failed(error);
    } else if (m_file.atEnd()) {
        finish();
    } else {
        emit progressed(percent());
    }
}

void DocumentLoader::dropSpareLineEnd() {
    if (!m_spareLineEnd)
        return;
    m_editor->SendScintilla(QsciScintillaBase::SCI_DELETERANGE, 0UL, 1L);
    m_spareLineEnd = false;
}

void DocumentLoader::finish() {
    m_slices.stop();
    m_running = false;
    m_file.close();
    m_buffer = QByteArray();
    m_editor->setReadOnly(false);
    dropSpareLineEnd(); // a file with nothing after its mark brought no text to make way
    m_editor->setReadOnly(m_wasReadOnly);
    m_editor->finishLoad(m_format, m_path);
    emit progressed(100);
    emit finished();
}

void DocumentLoader::stop() {
    m_slices.stop();
    m_reserve.reset();
    m_running = false;
    m_file.close();
    m_buffer = QByteArray();
    m_spareLineEnd = false;
    m_editor->setReadOnly(m_wasReadOnly);
    m_editor->abandonLoad();
}

void DocumentLoader::cancel() {
    if (!m_running)
        return;
    stop();
    emit cancelled();
}
