// Feeds arbitrary bytes to the component stream reader and to the two objects stored in
// that format. Whatever the bytes, reading must end without a crash, and a scheme that
// was read must write out again into a stream that reads back.
#include "colourtool/core/ComponentStream.h"
#include "colourtool/core/TColorScheme.h"
#include "colourtool/core/TQuilloHuewrightSettings.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The settings' default folders are named after the program's folder.
    if (!QCoreApplication::instance())
        new QCoreApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    ReadComponentStream(bytes);

    TColorScheme scheme;
    if (SchemeFromStream(scheme, bytes)) {
        if (scheme.ColorNames().size() != scheme.ColorValues().size())
            std::abort();
        TColorScheme again;
        if (!SchemeFromStream(again, SchemeToStream(scheme)) ||
            again.ColorNames().size() != scheme.ColorNames().size())
            std::abort();
    }

    static const TQuilloHuewrightSettings defaults;
    TQuilloHuewrightSettings settings = defaults;
    ReadSettingsStream(settings, bytes);
    return 0;
}
