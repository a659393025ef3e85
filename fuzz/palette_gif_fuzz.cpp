// Feeds arbitrary bytes to the GIF colour reader: it ends without a crash, a failure
// returns no colours, and a success returns each colour once.
#include "colourtool/formats/PaletteReaders.h"

#include <QBuffer>
#include <QSet>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const ImportResult result = ReadGifColors(buffer);
    if (!result.ok() && !result.colors.isEmpty())
        std::abort();
    QSet<TColor> seen;
    for (const THuewrightColor& record : result.colors) {
        if (seen.contains(record.color))
            std::abort();
        seen.insert(record.color);
    }
    return 0;
}
