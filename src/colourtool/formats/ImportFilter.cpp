/*
 * Applies the import options to colour lists, either appending the admitted colours to a scheme or
 * filtering a list in place.
 */
#include "ImportFilter.h"

#include <algorithm>

ImportFilter::ImportFilter(int options, const QVector<TColor>& schemeColors) : m_options(options) {
    // The scheme's colours are gathered only when duplicates are to be skipped.
    if (m_options & ioNoDuplicates) {
        m_present.reserve(schemeColors.size());
        for (TColor color : schemeColors)
            m_present.insert(color);
    }
}

bool ImportFilter::admit(TColor color) {
    // A black or white turned away here is not recorded.
    if ((m_options & ioNoBlackWhite) && (color == clBlack || color == clWhite))
        return false;
    if (m_options & ioNoDuplicates) {
        if (m_present.contains(color))
            return false;
        // The colour is recorded on admission, so if red comes twice in one import, only the first
        // gets in.
        m_present.insert(color);
    }
    return true;
}

int AppendImported(THuewrightColorList& scheme, const THuewrightColorList& incoming, int options) {
    QVector<TColor> present;
    if (options & ioNoDuplicates) {
        present.reserve(scheme.size());
        for (const THuewrightColor& entry : scheme)
            present.append(entry.color);
    }
    ImportFilter filter(options, present);
    const qsizetype before = scheme.size();
    for (const THuewrightColor& record : incoming) {
        if (filter.admit(record.color))
            scheme.append(record);
    }
    return int(scheme.size() - before);
}

void KeepImported(THuewrightColorList& colors, int options) {
    ImportFilter filter(options);
    const auto end = std::remove_if(colors.begin(), colors.end(), [&](const THuewrightColor& r) {
        return !filter.admit(r.color);
    });
    // remove_if leaves the kept records at the front, and erase drops the tail.
    colors.erase(end, colors.end());
}
