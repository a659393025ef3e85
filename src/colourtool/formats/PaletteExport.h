#pragma once

#include "THuewrightColor.h"

#include <QString>

// The chart template beside the program: the application folder + "htmlfile.dat".
QString HtmlTemplatePath();

// Writes the export list to `path` in the format of `exportType` (PaletteTypes.h),
// through a save file: on any failure the previous file, if there was one, is left as it
// was, no partial file is left behind, and the error names the system's reason. The HTML
// chart reads its template from `templatePath`. The PDF chart is drawn by the printed
// report and is not written here. A system colour is written as the colour it stands
// for on this desktop.
FormatStatus ExportColors(int exportType, const THuewrightColorList& colors, const QString& path,
                          const QString& templatePath = HtmlTemplatePath());
