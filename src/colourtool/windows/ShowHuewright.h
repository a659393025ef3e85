#pragma once

#include "colourtool/core/HuewrightSession.h"

#include <QString>
#include <QVector>

#include <functional>

class QWidget;

// Command 4007: opens the colour tool over `editorWindow` and returns when it is closed.
// The tool is modal and there is only ever one; asked again while it is open, it comes to
// the front. `productName` is the caller's, kept by the tool. On the first opening in a
// run, a ".hws" file on the program's command line becomes the tool's scheme.
void ShowHuewright(QWidget* editorWindow, const QString& productName);

// What a document asks of the tool when it opens it for its colours (all optional).
struct HuewrightDocumentLink {
    TColor baseColor = clNone;                 // the base colour to start from
    std::function<void(TColor)> useInDocument; // shows "Use in Document", given the colour
    QVector<SchemeEntry> scheme;               // a new untitled scheme of these entries
};

// Opens the tool as ShowHuewright does, for a document. Returns the scheme's entries as
// they were when the tool closed; nothing when the tool was open already.
QVector<SchemeEntry> ShowHuewrightForDocument(QWidget* editorWindow, const QString& productName,
                                              const HuewrightDocumentLink& link);

// The command line's scheme file for the first opening of the run, then nothing.
QString TakeStartupSchemeArgument();
