// Feeds arbitrary bytes to the editor's encoding detection in pieces of many sizes: the
// verdict never depends on where the pieces are cut, and it agrees with Qt's own UTF-8
// decoder about which texts are UTF-8.
#include "documents/EncodingDetector.h"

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
    EncodingDetector detector;
    const qsizetype first = std::min<qsizetype>(3, bytes.size());
    std::size_t mark = detector.feed(bytes.constData(), std::size_t(first));
    for (qsizetype at = first; at < bytes.size(); at += step) {
        const qsizetype piece = std::min(step, bytes.size() - at);
        mark += detector.feed(bytes.constData() + at, std::size_t(piece));
    }
    return {detector.utf8(), detector.byteOrderMark(), mark};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    EncodingDetector whole;
    const std::size_t mark = whole.feed(bytes.constData(), std::size_t(bytes.size()));
    const Verdict expected{whole.utf8(), whole.byteOrderMark(), mark};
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
    return 0;
}
