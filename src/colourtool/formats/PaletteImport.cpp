/*
 * Dispatches an import by type code. Scheme files go straight to ReadSchemeColors by path. Every
 * other known type opens the file read-only and hands the device to its reader. Unknown codes,
 * missing swatch files and open failures come back as an ImportResult that holds only an error.
 */
#include "PaletteImport.h"

#include "PaletteReaders.h"
#include "PaletteTypes.h"
#include "SchemeColors.h"

#include <QDir>
#include <QFile>

namespace {

// An ImportResult with only its error set and its colour list left empty.
ImportResult failed(const QString& message) {
    ImportResult result;
    result.error = message;
    return result;
}

} // namespace

ImportResult ImportPaletteFile(int importType, const QString& path) {
    // This is checked before FindImportType and before opening, because ReadSchemeColors takes the
    // path and tests the file itself.
    if (importType == itHuewrightScheme)
        return ReadSchemeColors(path);
    if (!FindImportType(importType))
        return failed(QStringLiteral("Import type %1 is not known.").arg(importType));

    QFile file(path);
    if (importType == itAdobeSwatches && !file.exists())
        return failed(QStringLiteral("File not found"));
    if (!file.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("Cannot open file %1. %2")
                          .arg(QDir::toNativeSeparators(path), file.errorString()));
    switch (importType) {
    case itGifImage:
        return ReadGifColors(file);
    case itAdobeColorTable:
        return ReadAdobeColorTable(file);
    case itAdobeSwatches:
        return ReadAdobeSwatches(file);
    case itGimpPalette:
        return ReadGimpPalette(file);
    case itSwatchExchange:
        return ReadSwatchExchange(file);
    case itCssCustomProperties:
        return ReadCssCustomProperties(file);
    case itScssVariables:
        return ReadScssVariables(file);
    default:
        return ReadJascPalette(file);
    }
}
