#pragma once

#include <QString>

class QWidget;

// Command 4007: opens the colour tool over `editorWindow` and returns when it is closed.
// The tool is modal and there is only ever one; asked again while it is open, it comes to
// the front. `productName` is the caller's, kept by the tool. On the first opening in a
// run, a ".hws" file on the program's command line becomes the tool's scheme.
void ShowHuewright(QWidget* editorWindow, const QString& productName);

// The command line's scheme file for the first opening of the run, then nothing.
QString TakeStartupSchemeArgument();
