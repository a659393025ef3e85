// Feeds arbitrary bytes to the one text-file format decision in pieces of many sizes: the
// verdict never depends on where the pieces are cut, it agrees with Qt's own UTF-8
// decoder about which texts are UTF-8, and a piece read without a mark decodes as Qt's
// decoder does when it keeps a leading U+FEFF.
#include "text/TextFileFormat.h"

#include <QByteArray>
#include <QStringDecoder>

#include <cstdint>
#include <cstdlib>

namespace {

struct Verdict {
    bool utf8;
    bool byteOrderMark;
    std::size_t markBytes;
    bool operator!=(const Verdict& o) const {
        return utf8 != o.utf8 || byteOrderMark != o.byteOrderMark || markBytes != o.markBytes;
    }
};

// The first piece holds the first three bytes (the loader reads far more at once); after
// it, pieces of `step` bytes.
Verdict detectInPieces(const QByteArray& bytes, qsizetype step) {
    TextFileFormat detector;
    const qsizetype first = std::min<qsizetype>(3, bytes.size());
    std::size_t mark = detector.feed(bytes.constData(), std::size_t(first));
    for (qsizetype at = first; at < bytes.size(); at += step) {
        const qsizetype piece = std::min(step, bytes.size() - at);
        mark += detector.feed(bytes.constData() + at, std::size_t(piece));
    }
    return {detector.isUtf8(), detector.byteOrderMark(), mark};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TextFileFormat whole;
    const std::size_t mark = whole.feed(bytes.constData(), std::size_t(bytes.size()));
    const Verdict expected{whole.isUtf8(), whole.byteOrderMark(), mark};
    for (qsizetype step : {1, 2, 3, 5, 7, 64})
        if (detectInPieces(bytes, step) != expected)
            std::abort();

    // Without a mark, UTF-8 means exactly what Qt's decoder takes without error.
    if (!expected.byteOrderMark) {
        QStringDecoder decoder(QStringConverter::Utf8,
                               QStringConverter::Flag::Stateless |
                                   QStringConverter::Flag::ConvertInitialBom);
        const QString text = decoder.decode(bytes);
        if (decoder.hasError() == expected.utf8)
            std::abort();
    }
    // A piece from within a file: no mark, and a valid one reads exactly as Qt reads it.
    const TextFileFormat piece = TextFileFormat::ofPiece(bytes);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder.decode(bytes);
    if (piece.byteOrderMark() || piece.isUtf8() == decoder.hasError())
        std::abort();
    if (piece.isUtf8() && piece.decode(bytes) != text)
        std::abort();
    if (!piece.isUtf8() && piece.decode(bytes) != QString::fromLatin1(bytes))
        std::abort();
    return 0;
}
