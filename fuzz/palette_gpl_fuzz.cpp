// Feeds arbitrary bytes to the GIMP palette reader: it ends without a crash, a failure
// brings no colours, and it never finds more colours than the text has lines, each
// with a name.
#include "colourtool/formats/PaletteReaders.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const ImportResult result = ReadGimpPalette(buffer);
    const qsizetype lines = bytes.count('\n') + bytes.count('\r') + 1;
    if (result.colors.size() > lines || (!result.ok() && !result.colors.isEmpty()))
        std::abort();
    for (const THuewrightColor& record : result.colors) {
        if (record.name.isEmpty() || IsSystemColor(record.color))
            std::abort();
    }
    return 0;
}
