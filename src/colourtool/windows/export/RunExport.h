#pragma once

#include "colourtool/formats/ExportList.h"

class HuewrightSession;
class QWidget;

// Command 10105: the export wizard over the session's scheme, history, mixer blend, wheel
// and web-safe colours; then the chosen file is written, and a failure is shown with its
// reason.
void RunExport(HuewrightSession& session, QWidget* owner);

// What each export group of the session holds right now.
ExportSources ExportSourcesOf(const HuewrightSession& session);
// The groups that can be ticked: the wheel and the web-safe colours always, the mixer
// while it offers a blend, the history and the scheme when they hold anything.
int AvailableExportGroups(const HuewrightSession& session);
// Writes `colors` in the format of `exportType` to `path`; the PDF chart goes through
// the printed chart's renderer, every other type through the palette writers.
FormatStatus WriteExport(int exportType, const THuewrightColorList& colors, const QString& path);
