/*
 * Builds the list of named colours to export from the groups set in a bit mask, appending them in
 * a fixed order: scheme, history, mixer blend, wheel, then web-safe. Nothing here removes
 * duplicates between groups. Each name comes from the scheme itself, from the history text as
 * typed, or from the colour's hex value.
 */
#include "ExportList.h"

#include "colourtool/core/ColorConversions.h"

namespace {

void appendNamedByHex(THuewrightColorList& list, const QVector<TColor>& colors) {
    for (TColor color : colors)
        list.append({ColorToHashHex(color), color});
}

} // namespace

THuewrightColorList WebSafeExportColors() {
    THuewrightColorList list;
    list.reserve(216);
    // Each of the 216 web-safe colours is named by its text and parsed back from that text.
    for (int i = 0; i < 216; ++i) {
        const QString hex = WebSafeColorText(i);
        list.append({hex, ReadHtmlColor(hex)});
    }
    return list;
}

THuewrightColorList BuildExportList(int groups, const ExportSources& sources) {
    THuewrightColorList list;
    if (groups & egColorScheme)
        list += sources.scheme;
    if (groups & egColorHistory) {
        // A history entry keeps its text as its name, whatever form it was typed in.
        for (const QString& entry : sources.history)
            list.append({entry, ReadHtmlColor(entry)});
    }
    if (groups & egColorMixer)
        appendNamedByHex(list, sources.mixerBlend);
    if (groups & egColorWheel)
        appendNamedByHex(list, sources.wheel);
    if (groups & egColorWebsafe)
        list += WebSafeExportColors();
    return list;
}
