#include "SchemeColors.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/HuewrightError.h"
#include "colourtool/core/TColorScheme.h"

#include <QDir>
#include <QFileInfo>

ImportResult ReadSchemeColors(const QString& path) {
    ImportResult result;
    TColorScheme scheme;
    if (!QFileInfo(path).isFile()) {
        result.error = QStringLiteral("File Not Found: %1").arg(QDir::toNativeSeparators(path));
        return result;
    }
    if (!LoadSchemeFile(scheme, path)) {
        result.error = QStringLiteral("%1 is not a Huewright scheme file, or it is damaged.")
                           .arg(QDir::toNativeSeparators(path));
        return result;
    }
    const QStringList& names = scheme.ColorNames();
    const QStringList& values = scheme.ColorValues();
    try {
        for (int i = 0; i < names.size() && i < values.size(); ++i)
            result.colors.append({names[i], StoredTextToColor(values[i])});
    } catch (const HuewrightError& error) {
        result.error = error.message();
    }
    return result;
}

FormatStatus SaveColorsAsScheme(const THuewrightColorList& colors, const QString& path) {
    TColorScheme scheme;
    scheme.SetFileName(path);
    for (const THuewrightColor& record : colors) {
        scheme.ColorNames().append(record.name);
        scheme.ColorValues().append(ColorToStoredText(record.color));
    }
    try {
        SaveSchemeFile(scheme);
    } catch (const HuewrightError& error) {
        return FormatStatus::failure(error.message());
    }
    return FormatStatus::success();
}
