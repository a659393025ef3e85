/*
 * Runs the command-line palette converter. The arguments are parsed into a request, and the input
 * palette is read by its extension. The colours are filtered with the import options the colour
 * tool uses, then printed as name and hex lines, written in the format the output extension
 * chooses, or both. Every check that needs no file access, extension support included, happens in
 * parseArguments before any file is opened, so usage errors exit with 1 without touching the disk.
 * Read and write failures exit with 2 and the message from the importer or exporter.
 */
#include "ConvertCommand.h"

#include "ImportFilter.h"
#include "PaletteExport.h"
#include "PaletteImport.h"
#include "PaletteTypes.h"
#include "SchemeColors.h"
#include "colourtool/core/ColorConversions.h"

#include <QDir>
#include <QTextStream>

namespace {

// The exit statuses promised by the usage text; 0 is success.
constexpr int kExitUsage = 1;
constexpr int kExitFailure = 2;
const char* const kProgram = "huewright-convert";

struct ConvertRequest {
    // Both filters are on unless an option clears its bit.
    int importOptions = ioNoBlackWhite | ioNoDuplicates; // as the import wizard starts
    bool list = false;
    bool help = false;
    bool customProperties = false; // a .css output as custom properties of :root
    QString input;
    QString output;
};

// Reads the arguments into `request`; on wrong usage returns false with the reason.
bool parseArguments(const QStringList& arguments, ConvertRequest* request, QString* problem) {
    QStringList positional;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        // A lone "-" and anything after "--" count as file names, so a file whose name starts with
        // a dash can be given after "--".
        if (optionsEnded || !argument.startsWith(u'-') || argument == QLatin1String("-")) {
            positional << argument;
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--keep-black-white")) {
            // Clearing a bit twice changes nothing, so repeating an option is accepted.
            request->importOptions &= ~ioNoBlackWhite;
        } else if (argument == QLatin1String("--keep-duplicates")) {
            request->importOptions &= ~ioNoDuplicates;
        } else if (argument == QLatin1String("--list")) {
            request->list = true;
        } else if (argument == QLatin1String("--custom-properties")) {
            request->customProperties = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            // Help stops the scan at once: later arguments, even unknown options, and all file
            // checks are skipped. It fails only if a bad option comes before it.
            request->help = true;
            return true;
        } else {
            *problem = QStringLiteral("unknown option %1").arg(argument);
            return false;
        }
    }
    // One or two file names: the input and an optional output.
    if (positional.isEmpty() || positional.size() > 2) {
        *problem = positional.isEmpty() ? QStringLiteral("no input file given")
                                        : QStringLiteral("too many files given");
        return false;
    }
    request->input = positional.value(0);
    request->output = positional.value(1);
    // Without an output the run must at least list, or it would do nothing.
    if (request->output.isEmpty() && !request->list) {
        *problem = QStringLiteral("give an output file, --list, or both");
        return false;
    }
    // The hand-written list of extensions in this message has to follow ImportTypeForFileName.
    if (ImportTypeForFileName(request->input) == itNone) {
        *problem = QStringLiteral("%1: cannot read this kind of file (use .gif, .act, .aco, "
                                  ".pal, .hws, .gpl, .ase, .css or .scss)")
                       .arg(request->input);
        return false;
    }
    const int exportType = ExportTypeForFileName(request->output);
    // A .hws output is a scheme file with its own writer, so it is accepted whatever
    // ExportTypeForFileName returns; a PDF chart is refused.
    const bool scheme = ImportTypeForFileName(request->output) == itHuewrightScheme;
    if (!request->output.isEmpty() && !scheme &&
        (exportType == etNone || exportType == etPdfChart)) {
        *problem = QStringLiteral("%1: cannot write this kind of file (use .html, .css, .gif, "
                                  ".bmp, .act, .pal, .txt, .hws, .gpl, .ase or .scss)")
                       .arg(request->output);
        return false;
    }
    return true;
}

// Chooses the writer in the same order that parseArguments checked: scheme files first, then the
// exporter by extension. --custom-properties changes only the CSS style sheet type and has no
// effect on other outputs.
FormatStatus writeOutput(const THuewrightColorList& colors, const ConvertRequest& request) {
    const QString& output = request.output;
    if (ImportTypeForFileName(output) == itHuewrightScheme)
        return SaveColorsAsScheme(colors, output);
    int type = ExportTypeForFileName(output);
    if (type == etCssStyleSheet && request.customProperties)
        type = etCssCustomProperties;
    return ExportColors(type, colors, output);
}

} // namespace

// The extensions and limits in this text are plain text, kept in step by hand with the type
// lookups and the exporters.
QString HuewrightConvertUsage() {
    return QStringLiteral(
        "Usage: huewright-convert [--keep-black-white] [--keep-duplicates] [--list]\n"
        "                         [--custom-properties] INPUT [OUTPUT]\n"
        "\n"
        "Reads the colours of a palette file, filters them as the colour tool's import\n"
        "does, and writes them in another format, lists them, or both.\n"
        "\n"
        "INPUT is read by its extension:\n"
        "  .gif    the colours the GIF image shows\n"
        "  .act    Adobe colour table\n"
        "  .aco    Adobe colour swatches (versions 0, 1 and 2)\n"
        "  .pal    JASC palette\n"
        "  .hws    Huewright scheme\n"
        "  .gpl    GIMP palette\n"
        "  .ase    Adobe swatch exchange (RGB, CMYK, Lab and grey swatches)\n"
        "  .css    the custom properties of a style sheet whose values are colours\n"
        "  .scss   the variables of a Sass file whose values are colours\n"
        "\n"
        "OUTPUT is written by its extension:\n"
        "  .html   colour chart page (also .htm)\n"
        "  .css    style sheet with one class per colour (see --custom-properties)\n"
        "  .gif    swatch strip, at most 2259 colours\n"
        "  .bmp    swatch strip\n"
        "  .act    Adobe colour table, the first 256 colours\n"
        "  .pal    JASC palette\n"
        "  .txt    Corel Painter colour set, the first 264 colours\n"
        "  .hws    Huewright scheme\n"
        "  .gpl    GIMP palette\n"
        "  .ase    Adobe swatch exchange, RGB swatches\n"
        "  .scss   Sass variables, $name: #rrggbb;\n"
        "\n"
        "Options:\n"
        "  --keep-black-white  keep black and white colours (left out by default)\n"
        "  --keep-duplicates   keep colours read before (left out by default)\n"
        "  --list              print each colour: its name, a tab, its #RRGGBB value\n"
        "  --custom-properties write a .css OUTPUT as custom properties of :root\n"
        "                      (--name: #rrggbb;) instead of one class per colour\n"
        "  -h, --help          show this help and stop\n"
        "\n"
        "Exit status: 0 when done, 1 for wrong usage, 2 when a file could not be read\n"
        "or written.\n");
}

int RunHuewrightConvert(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    ConvertRequest request;
    QString problem;
    // On wrong usage, the reason and a pointer to --help go to err, and no file is read.
    if (!parseArguments(arguments, &request, &problem)) {
        err << kProgram << ": " << problem << "\n"
            << "Try '" << kProgram << " --help' for more information.\n";
        err.flush();
        return kExitUsage;
    }
    // Help is printed on out and only after parsing has succeeded.
    if (request.help) {
        out << HuewrightConvertUsage();
        out.flush();
        return 0;
    }
    // parseArguments already refused itNone for this name, so a readable type is passed.
    ImportResult read = ImportPaletteFile(ImportTypeForFileName(request.input), request.input);
    if (!read.ok()) {
        err << kProgram << ": " << QDir::toNativeSeparators(request.input) << ": " << read.error
            << "\n";
        err.flush();
        return kExitFailure;
    }
    // Filtered where they stand: a large palette is held once.
    THuewrightColorList colors = std::move(read.colors);
    // Filtering comes before listing and writing, so both see the same colours.
    KeepImported(colors, request.importOptions);
    // The listing is printed before writing, so it appears even when the write then fails with
    // status 2.
    if (request.list) {
        for (const THuewrightColor& record : colors)
            out << record.name << '\t' << ColorToHashHex(record.color) << '\n';
        out.flush();
    }
    // With only --list given, nothing is written.
    if (!request.output.isEmpty()) {
        const FormatStatus written = writeOutput(colors, request);
        if (!written.ok()) {
            err << kProgram << ": " << written.error << "\n";
            err.flush();
            return kExitFailure;
        }
    }
    return 0;
}
