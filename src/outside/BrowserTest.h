#pragma once

#include "app/WindowPlacement.h" // SettingsFilePath

#include <QString>

class QWidget;
class TfrmCSS;

// The page every browser test writes: test.html in the settings folder.
QString TestPagePath();
// The favourite browser's program path as stored; empty when never chosen.
QString FavoriteBrowser();

// Commands 4001 (favourite browser) and 4002 (default browser): shows the active
// document in a browser, as a style sheet wrapped into the test page, as a page of its
// own, or as its saved file, by the document's kind.
void TestInBrowser(TfrmCSS& window, bool useDefaultBrowser);
// Wraps the active document into the template and shows the resulting test page.
void PreviewAsStyleSheet(TfrmCSS& window, bool useDefaultBrowser);
// Writes the active document unchanged to the test page and shows it.
void PreviewAsHtml(TfrmCSS& window, bool useDefaultBrowser);
// Lets the person choose between the two previews above.
void AskPreviewType(TfrmCSS& window, bool useDefaultBrowser);

// Command 4003: the Preferences dialog.
void ShowPreferences(QWidget* owner);
