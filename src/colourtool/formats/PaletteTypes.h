#pragma once

#include <QString>
#include <QVector>

// The export file types, by the code the export wizard hands back (its list index + 1).
enum ExportType {
    etNone = 0,
    etHtmlChart = 1,
    etCssStyleSheet = 2,
    etGifImage = 3,
    etBitmapImage = 4,
    etPdfChart = 5,
    etAdobeColorTable = 6,
    etJascPalette = 7,
    etCorelColorSet = 8,
    // The palette formats of other tools, after the tool's own types.
    etGimpPalette = 9,
    etSwatchExchange = 10,
    etCssCustomProperties = 11,
    etScssVariables = 12,
};

// The import file types, by the code the import wizard hands back.
enum ImportType {
    itNone = 0,
    itGifImage = 2,
    itAdobeColorTable = 3,
    itAdobeSwatches = 4,
    itJascPalette = 5,
    itHuewrightScheme = 6,
    itGimpPalette = 7,
    itSwatchExchange = 8,
    itCssCustomProperties = 9,
    itScssVariables = 10,
};

// One row of a wizard's file-type list: what the list shows, the extension the proposed
// file name gets (empty: left as typed), the file dialog's filter and the description.
struct PaletteTypeInfo {
    int code;
    QString listItem;
    QString extension;
    QString filter;
    QString description;
};

// The export types in list order: the tool's own eight, then the other tools' formats.
const QVector<PaletteTypeInfo>& ExportTypeTable();
// The import types in list order (which is not code order for the first five).
const QVector<PaletteTypeInfo>& ImportTypeTable();

// The row for a code, or nullptr for 0 and unknown codes.
const PaletteTypeInfo* FindExportType(int code);
const PaletteTypeInfo* FindImportType(int code);

// The extension of scheme files, with its full stop.
inline QString SchemeFileExtension() {
    return QStringLiteral(".hws");
}

// Type codes by a file name's extension, ignoring case, for callers without a wizard.
// ".htm" counts as HTML, as the save dialog's filter allows; ".hws" is no export type
// here because scheme files are written by the scheme object. ".css" names the style
// sheet with one class per colour, the first of the two types that write it; on import it
// can only be custom properties. 0 when none fits.
int ExportTypeForFileName(const QString& fileName);
int ImportTypeForFileName(const QString& fileName);
