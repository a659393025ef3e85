#pragma once

#include "TColor.h"

#include <QByteArray>
#include <QString>

#include <array>

// The page preview's mock web page: its nine coloured parts and the page it saves.

// A part shows its colour as text colour or as background.
enum class PreviewItemKind { Text = 1, Area = 2 };

// The parts, in the order of their table.
enum PreviewItem {
    PreviewPageBackground,
    PreviewPageHeader,
    PreviewTableHeaderBg,
    PreviewTableHeaderText,
    PreviewNavBg,
    PreviewLinks,
    PreviewBodyBg,
    PreviewBodyCaption,
    PreviewBodyText,
    PreviewItemCount
};

struct PreviewItemInfo {
    const char* name; // the control's name, e.g. "pnlHeader"
    PreviewItemKind kind;
    TColor start;      // when the window is made; may be a system colour
    TColor reset;      // after Reset
    const char* label; // what assistive technology calls it, e.g. "Table header background"
};

const PreviewItemInfo& PreviewItemAt(int item);

using PreviewColors = std::array<TColor, PreviewItemCount>;

// The colours of a new window, system colours resolved to RGB.
PreviewColors PreviewStartColors();
// The colours Reset gives.
PreviewColors PreviewResetColors();

// The saved page for `colors`: single-byte text, CR LF after every line, ending with an
// empty line.
QByteArray PreviewPageText(const PreviewColors& colors);

// Writes the page to `path`, replacing the file only once it is complete. Raises
// HuewrightError "Cannot create file <path>. <reason>" or "Cannot write file ..." when the
// file cannot be written; an older file of that name then stays as it was.
void SavePreviewPage(const QString& path, const PreviewColors& colors);
