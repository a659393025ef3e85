#pragma once

#include "THuewrightColor.h"

#include <QSet>
#include <QVector>

// The import options, as the bit set the import wizard passes around.
enum ImportOption {
    ioNoBlackWhite = 1, // "Do not import black or white colors"
    ioNoDuplicates = 2, // "Do not import duplicate colors"
};

// The filter every import applies to each colour, in file order, before it is added:
// black and white are skipped when asked, and so is any colour the scheme already holds,
// counting the colours this import added before it. Each test is a hash lookup, so an
// import stays linear in the number of colours.
class ImportFilter {
public:
    // `schemeColors`: the colours of the scheme as it stands before the import.
    explicit ImportFilter(int options, const QVector<TColor>& schemeColors = {});

    // True when `color` is to be added; it then counts as part of the scheme.
    bool admit(TColor color);

private:
    int m_options;
    QSet<TColor> m_present;
};

// Appends to `scheme` every colour of `incoming` that the filter admits, in order, with
// its name; returns how many were added.
int AppendImported(THuewrightColorList& scheme, const THuewrightColorList& incoming, int options);
// The same for an empty scheme, in place: keeps the colours of `colors` the filter admits,
// in order, without a second list.
void KeepImported(THuewrightColorList& colors, int options);
