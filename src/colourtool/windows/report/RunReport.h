#pragma once

#include "colourtool/formats/THuewrightColor.h"

class HuewrightSession;
class QWidget;

// Command 10107: prints the colour chart of the scheme's colours, after the printer
// set-up dialog.
void RunPrint(HuewrightSession& session, QWidget* owner);
// Command 10106: the print preview of the same chart.
void RunPrintPreview(HuewrightSession& session, QWidget* owner);

// The scheme's entries as the chart shows them: name and colour, in scheme order.
THuewrightColorList SchemeChartColors(const HuewrightSession& session);

// The message Print and Print Preview give for a scheme without colours.
inline const QString kNoColorsText = QStringLiteral("No colors to Print or Export.");
