/*
 * Writes an export list to a file in a chosen palette or chart format. ExportColors first replaces
 * system colours by what they show here. It reads the HTML template when the chart needs it and
 * picks a writer by export type. The writer runs on a save file that is committed only when the
 * writer succeeds and cancelled otherwise.
 */
#include "PaletteExport.h"

#include "PaletteTypes.h"
#include "PaletteWriters.h"
#include "SwatchStrip.h"
#include "colourtool/core/SystemColors.h"
#include "platform/AppPaths.h"
#include "platform/CheckedSaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace {

using Writer = std::function<FormatStatus(QIODevice&)>;

QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Palette files hold plain RGB: a system colour goes out as the colour it shows here,
// not as the low bytes of its number.
THuewrightColorList withSystemColorsResolved(const THuewrightColorList& colors) {
    // Copies the list; holdsSystemColor lets ExportColors skip the copy when there is nothing to
    // resolve.
    THuewrightColorList resolved = colors;
    for (THuewrightColor& record : resolved)
        record.color = ResolveSystemColor(record.color);
    return resolved;
}

bool holdsSystemColor(const THuewrightColorList& colors) {
    return std::any_of(colors.cbegin(), colors.cend(),
                       [](const THuewrightColor& record) { return IsSystemColor(record.color); });
}

FormatStatus readTemplate(const QString& templatePath, QString* text) {
    // The whole template is read as UTF-8.
    QFile file(templatePath);
    if (!file.open(QIODevice::ReadOnly))
        return FormatStatus::failure(QStringLiteral("Cannot open file %1. %2")
                                         .arg(nativePath(templatePath), file.errorString()));
    *text = QString::fromUtf8(file.readAll());
    return FormatStatus::success();
}

// A palette that keeps a name of its own is named after its file.
QString paletteNameFor(const QString& path) {
    // completeBaseName keeps all but the last suffix, so "my.colors.gpl" names the palette
    // "my.colors".
    return QFileInfo(path).completeBaseName();
}

Writer writerFor(int exportType, const THuewrightColorList& colors, const QString& templateText,
                 const QString& path) {
    // Each writer captures `colors`, `templateText` and `path` by reference, so it must run while
    // they live, as it does inside ExportColors.
    switch (exportType) {
    case etHtmlChart:
        return [&](QIODevice& out) { return WriteHtmlChart(colors, templateText, out); };
    case etCssStyleSheet:
        return [&](QIODevice& out) { return WriteCssStyleSheet(colors, out); };
    case etGifImage:
        return [&](QIODevice& out) { return WriteGifStrip(colors, out); };
    case etBitmapImage:
        return [&](QIODevice& out) { return WriteBmpStrip(colors, out); };
    case etAdobeColorTable:
        return [&](QIODevice& out) { return WriteAdobeColorTable(colors, out); };
    case etJascPalette:
        return [&](QIODevice& out) { return WriteJascPalette(colors, out); };
    case etCorelColorSet:
        return [&](QIODevice& out) { return WriteCorelColorSet(colors, out); };
    case etGimpPalette:
        return [&](QIODevice& out) { return WriteGimpPalette(colors, paletteNameFor(path), out); };
    case etSwatchExchange:
        return [&](QIODevice& out) { return WriteSwatchExchange(colors, out); };
    case etCssCustomProperties:
        return [&](QIODevice& out) { return WriteCssCustomProperties(colors, out); };
    case etScssVariables:
        return [&](QIODevice& out) { return WriteScssVariables(colors, out); };
    default:
        // An empty function tells ExportColors that the type has no writer here.
        return {};
    }
}

} // namespace

QString HtmlTemplatePath() {
    return AppPaths::applicationFolder() + QStringLiteral("htmlfile.dat");
}

FormatStatus ExportColors(int exportType, const THuewrightColorList& given, const QString& path,
                          const QString& templatePath) {
    // The colours are resolved before any writer is picked, since the writers hold a reference to
    // this list.
    const THuewrightColorList colors =
        holdsSystemColor(given) ? withSystemColorsResolved(given) : given;
    QString templateText;
    // The template is read before the target is opened, so a missing template leaves the target as
    // it was.
    if (exportType == etHtmlChart) {
        const FormatStatus read = readTemplate(templatePath, &templateText);
        if (!read.ok())
            return read;
    }
    const Writer write = writerFor(exportType, colors, templateText, path);
    // An unknown type fails before the file is opened.
    if (!write)
        return FormatStatus::failure(
            QStringLiteral("Export type %1 is not written by the palette writers.")
                .arg(exportType));

    CheckedSaveFile file(path);
    if (!file.open())
        return FormatStatus::failure(
            QStringLiteral("Cannot create file %1. %2").arg(nativePath(path), file.errorString()));
    const FormatStatus written = write(file.device());
    if (!written.ok()) {
        // Cancelling throws away what the writer put out, and the writer's own error is reported.
        file.cancel();
        return FormatStatus::failure(
            QStringLiteral("Cannot write file %1. %2").arg(nativePath(path), written.error));
    }
    // Even after a successful writer, the commit can fail; that error comes from the save file.
    if (!file.commit())
        return FormatStatus::failure(
            QStringLiteral("Cannot write file %1. %2").arg(nativePath(path), file.errorString()));
    return FormatStatus::success();
}
