/*
 * Holds one row per wizard entry for every export and import type, in function-local static tables
 * built on first call and returned by reference. It answers lookups on those tables by type code,
 * through a linear scan, and by a file name's lower-cased dotted extension. The extension lookups
 * walk the tables in list order, so where two rows share an extension the earlier row wins. Each
 * extension lookup also tests one extension before its scan: ".htm" on export and the scheme
 * extension on import. Codes are compared exactly; only the extension is case-folded.
 */
#include "PaletteTypes.h"

#include <QFileInfo>

namespace {

// Wraps an 8-bit literal as a QString read as Latin-1; every table text goes through it.
QString latin(const char* text) {
    return QString::fromLatin1(text);
}

} // namespace

// Each row gives the code, the list text (a label, a tab, then the short type name), the extension
// with its full stop, the dialog filter as "description|patterns", and the description. C++
// initialises the static once, even under concurrent first calls, and it lives for the rest of the
// program, so pointers into it stay valid.
const QVector<PaletteTypeInfo>& ExportTypeTable() {
    static const QVector<PaletteTypeInfo> table = {
        {etHtmlChart, latin("HTML Color Chart\tHTML"), latin(".html"),
         latin("HTML files (*.html, *.htm)|*.html;*.htm"),
         latin("Creates an HTML page with a chart of colors, color names and values.\n\n"
               "Perfect for showing color palettes to clients or using for reference when "
               "working with pages.")},
        {etCssStyleSheet, latin("CSS Style Sheet\tCSS"), latin(".css"),
         latin("CSS Style Sheet (*.css)|*.css"),
         latin("Creates a CSS Style Sheet containing a separate class for each color.\n\n"
               "Works best when you have named your colors something other than the hex value.")},
        {etGifImage, latin("GIF Image\tGIF"), latin(".gif"), latin("GIF files (*.gif)|*.gif"),
         latin("Creates a GIF image containing all exported colors that can be opened in a "
               "graphics program or included in a website page.")},
        {etBitmapImage, latin("Bitmap Image\tBMP"), latin(".bmp"),
         latin("Bitmap files (*.bmp)|*.bmp"),
         latin("Creates a Bitmap image containing all exported colors that can be opened in a "
               "graphics program.")},
        {etPdfChart, latin("Portable Document Format\tPDF"), latin(".pdf"),
         latin("PDF files (*.pdf)|*.pdf"),
         latin("Creates a Portable Document Format (PDF) file with a chart of colors, color names "
               "and values.\n\nSimular to the printed chart.")},
        {etAdobeColorTable, latin("Adobe Photoshop Color Table\tACT"), latin(".act"),
         latin("Color Table files (*.act)|*.act"),
         latin("Creates a Color Table File that is compatible with many popular graphics "
               "programs, including Adobe Photoshop and Macromedia Fireworks.")},
        {etJascPalette, latin("JASC Paint Shop Pro Palette\tJASC"), latin(".pal"),
         latin("JASC Palette files (*.pal)|*.pal"),
         latin("Creates a Color Palette file that is compatible with JASC Paint Shop Pro.")},
        {etCorelColorSet, latin("Corel Painter Color Set\tTXT"), latin(".txt"),
         latin("Color Set files (*.txt)|*.txt"),
         latin("Creates a Color Set that is compatible with Corel Painter.")},
        {etGimpPalette, latin("GIMP Palette\tGPL"), latin(".gpl"),
         latin("GIMP Palette files (*.gpl)|*.gpl"),
         latin("Creates a palette with every color and its name that GIMP, Inkscape, Krita and "
               "other programs that read GIMP palettes can open.")},
        {etSwatchExchange, latin("Adobe Swatch Exchange\tASE"), latin(".ase"),
         latin("Swatch Exchange files (*.ase)|*.ase"),
         latin("Creates a Swatch Exchange file with every color and its name as an RGB swatch, "
               "for Adobe Illustrator, InDesign, Photoshop and other programs that read "
               "swatch exchange files.")},
        {etCssCustomProperties, latin("CSS Custom Properties\tCSS"), latin(".css"),
         latin("CSS Style Sheet (*.css)|*.css"),
         latin("Creates a CSS Style Sheet that defines each color as a custom property of "
               ":root, ready for var(--name) in your rules.\n\nColor names become valid "
               "property names.")},
        {etScssVariables, latin("SCSS Variables\tSCSS"), latin(".scss"),
         latin("SCSS files (*.scss)|*.scss"),
         latin("Creates a Sass file that defines each color as a variable ($name) for your "
               "SCSS style sheets.\n\nColor names become valid variable names.")},
    };
    return table;
}

// Rows are in list order, not code order: itAdobeSwatches (4) comes before itAdobeColorTable (3),
// and the codes start at 2. The scheme row has an empty extension. Its list text takes the short
// name from SchemeFileExtension: ".hws" without its full stop, upper-cased, gives "HWS".
const QVector<PaletteTypeInfo>& ImportTypeTable() {
    static const QVector<PaletteTypeInfo> table = {
        {itGifImage, latin("GIF Image\tGIF"), latin(".gif"), latin("GIF files (*.gif)|*.gif"),
         latin("Import all of the colors found in a GIF image.")},
        {itAdobeSwatches, latin("Adobe Photoshop Color Palette\tACO"), latin(".aco"),
         latin("Color Palette files (*.aco)|*.aco"),
         latin("Import all of the color swatches from an Adobe Color Palette File.")},
        {itAdobeColorTable, latin("Adobe Photoshop Color Table\tACT"), latin(".act"),
         latin("Color Table files (*.act)|*.act"),
         latin("Import all of the color swatches from an Adobe Color Table File.")},
        {itJascPalette, latin("JASC Paint Shop Pro Palette\tPAL"), latin(".pal"),
         latin("JASC Palette files (*.pal)|*.pal"),
         latin("Import all of the color swatches from a Paint Shop Pro Color Palette File.")},
        // The scheme type leaves the typed extension alone: schemes may be named freely.
        {itHuewrightScheme, latin("Quillmoor Huewright\t") + SchemeFileExtension().mid(1).toUpper(),
         QString(), latin("Huewright files (*.hws)|*.hws"),
         latin("Import all of the color swatches from a Quillmoor Huewright File.")},
        {itGimpPalette, latin("GIMP Palette\tGPL"), latin(".gpl"),
         latin("GIMP Palette files (*.gpl)|*.gpl"),
         latin("Import all of the colors and their names from a GIMP Palette File.")},
        {itSwatchExchange, latin("Adobe Swatch Exchange\tASE"), latin(".ase"),
         latin("Swatch Exchange files (*.ase)|*.ase"),
         latin("Import all of the color swatches from an Adobe Swatch Exchange File: RGB, CMYK, "
               "Lab and gray swatches, from every group.")},
        {itCssCustomProperties, latin("CSS Custom Properties\tCSS"), latin(".css"),
         latin("CSS Style Sheet (*.css)|*.css"),
         latin("Import every custom property of a CSS Style Sheet whose value is a color "
               "(--name: #3A7FC0, rgb(), hsl(), a color name...), named after the property.")},
        {itScssVariables, latin("SCSS Variables\tSCSS"), latin(".scss"),
         latin("SCSS files (*.scss)|*.scss"),
         latin("Import every variable of a Sass file whose value is a color ($name: #3A7FC0), "
               "named after the variable.")},
    };
    return table;
}

namespace {

// A linear scan over at most twelve rows. It returns a pointer into the static table, never a
// copy, so it stays valid for the program's life. It returns nullptr when no row has the code;
// that includes 0, which no row uses.
const PaletteTypeInfo* findCode(const QVector<PaletteTypeInfo>& table, int code) {
    for (const PaletteTypeInfo& row : table) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

// QFileInfo::suffix is the text after the last full stop, so "chart.old.HTM" gives ".htm". A name
// with no full stop, or one ending in a full stop, gives an empty string rather than ".", so it
// matches no row that has an extension.
QString dottedSuffix(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.isEmpty() ? QString() : u'.' + suffix.toLower();
}

} // namespace

// Both callers hand back the table's own row, which must not be deleted or outlive nothing; it is
// static.
const PaletteTypeInfo* FindExportType(int code) {
    return findCode(ExportTypeTable(), code);
}
const PaletteTypeInfo* FindImportType(int code) {
    return findCode(ImportTypeTable(), code);
}

// ".htm" is tested first because no export row carries it. "Chart.HTML" lowers to ".html" and
// matches etHtmlChart. "notes.txt" gives etCorelColorSet. A name with no suffix falls through to
// etNone.
int ExportTypeForFileName(const QString& fileName) {
    const QString suffix = dottedSuffix(fileName);
    if (suffix == QLatin1String(".htm"))
        return etHtmlChart;
    for (const PaletteTypeInfo& row : ExportTypeTable()) {
        if (row.extension == suffix)
            return row.code;
    }
    return etNone;
}

// The scheme extension is tested first because its row stores an empty extension and so can never
// match in the loop below.
int ImportTypeForFileName(const QString& fileName) {
    const QString suffix = dottedSuffix(fileName);
    if (suffix == SchemeFileExtension())
        return itHuewrightScheme;
    for (const PaletteTypeInfo& row : ImportTypeTable()) {
        // Without the empty-extension test, a file name with no suffix would give an empty suffix,
        // equal to the scheme row's extension, and would be read as a scheme.
        if (!row.extension.isEmpty() && row.extension == suffix)
            return row.code;
    }
    return itNone;
}
