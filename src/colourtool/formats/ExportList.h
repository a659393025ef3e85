#pragma once

#include "THuewrightColor.h"

#include <QStringList>
#include <QVector>

// The colour groups of an export, as the bit set the export wizard passes around.
enum ExportGroup {
    egColorScheme = 1,
    egColorHistory = 2,
    egColorMixer = 4,
    egColorWebsafe = 8,
    egColorWheel = 16,
};

// Everything an export can draw colours from, as plain data so the list can be built
// (and tested) without any window.
struct ExportSources {
    THuewrightColorList scheme; // the scheme's entries, in scheme order
    QStringList history;        // the history list's entry texts, in list order
    QVector<TColor> mixerBlend; // the mixer's blend list; empty when it has no window
    QVector<TColor> wheel;      // outer, middle and inner colour of each segment, in order
};

// The export list for the ticked groups. Groups follow in the fixed order scheme,
// history, mixer, wheel, web-safe (the wheel before the web-safe colours, unlike the bit
// order); nothing is removed as a duplicate. The export wizard's preview grid shows the
// same colours.
THuewrightColorList BuildExportList(int groups, const ExportSources& sources);

// The 216 web-safe colours, each named by its six lower-case hex digits without "#".
THuewrightColorList WebSafeExportColors();
