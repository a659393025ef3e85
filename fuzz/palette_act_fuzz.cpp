// Feeds arbitrary bytes to the Adobe colour table reader: it must take at most 256
// colours, and fail exactly when the bytes cannot hold the whole table.
#include "colourtool/formats/PaletteReaders.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const ImportResult result = ReadAdobeColorTable(buffer);
    if (result.colors.size() > 256 || result.ok() != (size >= 768))
        std::abort();
    return 0;
}
