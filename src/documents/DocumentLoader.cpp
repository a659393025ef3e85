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
    // Making the memory ready counts as part of the way, by its bytes.
    const qint64 reserved = m_reserve ? m_reserve->size() : m_reserveSize;
    const qint64 prepared = m_reserve ? m_reserve->prepared() : m_reserveSize;
    const qint64 total = m_file.size() + reserved;
    return total > 0 ? static_cast<int>(100 * (m_done + prepared) / total) : 0;
}

bool DocumentLoader::readPiece(QString* error) {
    // Every piece goes through the same buffer: a new one for each would be fresh memory
    // each time, and the system's first touch of fresh pages costs more than the copy.
    m_buffer.resize(kPieceBytes);
    const qint64 read = m_file.read(m_buffer.data(), kPieceBytes);
    if (read < 0) {
        if (error)
            *error = QStringLiteral("Cannot read file \"%1\". %2")
                         .arg(QDir::toNativeSeparators(m_path), m_file.errorString());
        return false;
    }
    const char* piece = m_buffer.constData();
    const auto mark = static_cast<qint64>(m_format.feed(piece, static_cast<std::size_t>(read)));
    m_editor->appendLoaded(piece + mark, read - mark);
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
    m_reserve = std::make_unique<HeapReserve>(SyntaxEditor::loadBufferSizes(m_file.size()));
    m_reserveSize = m_reserve->size();
    m_slices.start();
}

bool DocumentLoader::prepareMemory() {
    if (!m_reserve)
        return true;
    if (!m_reserve->prepare(kSliceMilliseconds))
        return false;
    m_reserve->handOver([this] { m_editor->beginLoad(m_file.size()); });
    m_reserve.reset();
    return true;
}

void DocumentLoader::runSlice() {
    if (!prepareMemory()) {
        emit progressed(percent());
        return;
    }
    QElapsedTimer clock;
    clock.start();
    // The editor refuses text while read-only, and it is read-only to everyone else.
    m_editor->setReadOnly(false);
    QString error;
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

void DocumentLoader::finish() {
    m_slices.stop();
    m_running = false;
    m_file.close();
    m_buffer = QByteArray();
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
    m_editor->setReadOnly(m_wasReadOnly);
    m_editor->abandonLoad();
}

void DocumentLoader::cancel() {
    if (!m_running)
        return;
    stop();
    emit cancelled();
}
