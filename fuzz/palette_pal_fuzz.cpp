// Feeds arbitrary bytes to the JASC palette reader: it ends without a crash, and never
// finds more colours than the text has lines.
#include "colourtool/formats/PaletteReaders.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const ImportResult result = ReadJascPalette(buffer);
    const qsizetype lines = bytes.count('\n') + bytes.count('\r') + 1;
    if (result.colors.size() > lines)
        std::abort();
    return 0;
}
