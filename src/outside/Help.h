#pragma once

#include <QString>

class QWidget;

// Opens the help pages of `applicationFolder` in the browser, or says where they were
// expected.
void OpenHelpContents(QWidget* owner, const QString& applicationFolder);
// The help's first page below `applicationFolder`.
QString HelpIndexPath(const QString& applicationFolder);
// Opens the tutorial's first page below `applicationFolder` in the browser.
void OpenTutorial(QWidget* owner, const QString& applicationFolder);
