// Feeds arbitrary bytes to the swatch exchange reader: whatever counts and lengths the
// file claims, reading ends without a crash, a failure brings no colours, and every
// colour is a plain RGB colour with a name.
#include "colourtool/formats/PaletteReaders.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const ImportResult result = ReadSwatchExchange(buffer);
    if (!result.ok() && !result.colors.isEmpty())
        std::abort();
    // Each colour takes a block of at least 16 bytes after the 12 of the header.
    if (result.colors.size() > qMax<qsizetype>(0, (bytes.size() - 12) / 16))
        std::abort();
    for (const THuewrightColor& record : result.colors) {
        if (record.name.isEmpty() || (record.color & 0xFF000000u) != 0)
            std::abort();
    }
    return 0;
}
