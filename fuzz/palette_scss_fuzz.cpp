// Feeds arbitrary bytes to the Sass variable reader: unbalanced comments, strings and
// brackets, escapes and references that go round in circles end without a crash or a
// hang; a failure brings no colours, and every colour is a plain RGB colour with a name.
#include "colourtool/formats/PaletteReaders.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const ImportResult result = ReadScssVariables(buffer);
    if (result.ok() == result.colors.isEmpty())
        std::abort();
    for (const THuewrightColor& record : result.colors) {
        if (record.name.isEmpty() || (record.color & 0xFF000000u) != 0)
            std::abort();
    }
    return 0;
}
