#pragma once

#include <QString>

class DocumentManager;
class QWidget;

// The page every browser test writes: test.html in the settings folder.
QString TestPagePath();
// The favourite browser's program path as stored; empty when never chosen.
QString FavoriteBrowser();

// Test with the favourite or the default browser: shows the active document in a
// browser, as a style sheet wrapped into the test page, as a page of its own, or as its
// saved file, by the document's kind. Messages and dialogs are owned by `owner`.
void TestInBrowser(DocumentManager& documents, QWidget* owner, bool useDefaultBrowser);
// Wraps the active document into the template and shows the resulting test page.
void PreviewAsStyleSheet(DocumentManager& documents, QWidget* owner, bool useDefaultBrowser);
// Writes the active document unchanged to the test page and shows it.
void PreviewAsHtml(DocumentManager& documents, QWidget* owner, bool useDefaultBrowser);
// Lets the person choose between the two previews above.
void AskPreviewType(DocumentManager& documents, QWidget* owner, bool useDefaultBrowser);

// The Preferences dialog.
void ShowPreferences(QWidget* owner);
