#pragma once

#include "BrowserTest.h"
#include "MakerPages.h"
#include "ShellOpen.h"
#include "SiblingPrograms.h"

#include <QString>

class QWidget;
class TfrmCSS;

// Runs commands 4001-4006 and 6001-6006 for the main window; false for any other code.
bool RunOutsideCommand(TfrmCSS& window, int code, const QString& text);

// Command 6001: opens the help pages of `applicationFolder` in the browser, or says
// where they were expected.
void OpenHelpContents(QWidget* owner, const QString& applicationFolder);
// The help's first page below `applicationFolder`.
QString HelpIndexPath(const QString& applicationFolder);
