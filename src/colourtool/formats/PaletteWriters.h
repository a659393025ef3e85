#pragma once

#include "THuewrightColor.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// The export writers. Each puts the whole export list into `out` in its format and
// reports the device's error when a write fails; none of them filters or reorders the
// list. Text formats end every line with CR LF. Writing to a file, safely, is
// ExportColors' job (PaletteExport.h).

// The HTML colour chart: `templateText` with "%title%" (any letter case) replaced by the
// chart's title and the first "%pagecontent%" by one swatch block per colour. Colour
// names are escaped, so any name shows as written and none can add markup to the page.
QString HtmlChartText(const THuewrightColorList& colors, const QString& templateText);
FormatStatus WriteHtmlChart(const THuewrightColorList& colors, const QString& templateText,
                            QIODevice& out);

// One class per colour: "." + name + " {", "  Color: #RRGGBB;", "}", an empty line. The
// name goes in exactly as it stands.
QByteArray CssStyleSheetBytes(const THuewrightColorList& colors);
FormatStatus WriteCssStyleSheet(const THuewrightColorList& colors, QIODevice& out);

// 768 bytes: the first 256 colours as red, green, blue; unused entries black.
QByteArray AdobeColorTableBytes(const THuewrightColorList& colors);
FormatStatus WriteAdobeColorTable(const THuewrightColorList& colors, QIODevice& out);

// "JASC-PAL", "0100", "256", then every colour as "R G B" (all of them, even past 256:
// the count line is fixed).
QByteArray JascPaletteBytes(const THuewrightColorList& colors);
FormatStatus WriteJascPalette(const THuewrightColorList& colors, QIODevice& out);

// The six header lines of a 12 x 22 colour set, then at most 264 "R: r, G:g, B:b" lines.
QByteArray CorelColorSetBytes(const THuewrightColorList& colors);
FormatStatus WriteCorelColorSet(const THuewrightColorList& colors, QIODevice& out);

// A GIMP palette: "GIMP Palette", "Name: " + `paletteName`, "Columns: 0", "#", then one
// "RRR GGG BBB<tab>name" line per colour, with LF line ends as the palette's readers
// expect. Line breaks in names become spaces, since a name ends its line.
QByteArray GimpPaletteBytes(const THuewrightColorList& colors, const QString& paletteName);
FormatStatus WriteGimpPalette(const THuewrightColorList& colors, const QString& paletteName,
                              QIODevice& out);

// An Adobe Swatch Exchange file, version 1.0, big-endian: one ungrouped RGB entry per
// colour with its name as UTF-16 and a closing zero unit (cut at 65,534 units).
QByteArray SwatchExchangeBytes(const THuewrightColorList& colors);
FormatStatus WriteSwatchExchange(const THuewrightColorList& colors, QIODevice& out);

// The colours' names as style sheet identifiers, one per colour and all different: every
// run of characters an identifier cannot hold becomes one "-", a name that would start
// with a digit gets "color-" before it, an empty one is "color", and a name met before gets
// "-2", "-3"... The test for "met before" takes "_" as "-", as Sass does.
QStringList CssIdentifiersFor(const THuewrightColorList& colors);

// ":root {", one "  --identifier: #rrggbb;" line per colour, "}". A name that had to
// change follows in a comment, so the original stays readable.
QByteArray CssCustomPropertiesBytes(const THuewrightColorList& colors);
FormatStatus WriteCssCustomProperties(const THuewrightColorList& colors, QIODevice& out);

// One "$identifier: #rrggbb;" line per colour, a changed name after it in a comment.
QByteArray ScssVariablesBytes(const THuewrightColorList& colors);
FormatStatus WriteScssVariables(const THuewrightColorList& colors, QIODevice& out);

// Lines joined with CR LF after each, as UTF-8: the form of every text file we write.
QByteArray CrLfText(const QStringList& lines);
// Writes all of `bytes`, or says why not.
FormatStatus WriteAll(QIODevice& out, const QByteArray& bytes);
