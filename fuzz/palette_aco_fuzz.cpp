// Feeds arbitrary bytes to the Adobe swatch reader: whatever they claim, reading ends
// without a crash, a failure returns no colours, and names, when present, pair with the
// colours one to one.
#include "colourtool/formats/PaletteReaders.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    AcoColors swatches;
    QString error;
    if (ReadAcoColors(buffer, &swatches, &error)) {
        if (swatches.hasNames ? swatches.names.size() != swatches.colors.size()
                              : !swatches.names.isEmpty())
            std::abort();
    } else if (error.isEmpty()) {
        std::abort();
    }
    buffer.seek(0);
    const ImportResult result = ReadAdobeSwatches(buffer);
    if (!result.ok() && !result.colors.isEmpty())
        std::abort();
    return 0;
}
