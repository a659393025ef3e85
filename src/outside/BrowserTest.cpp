#include "BrowserTest.h"

#include "TestPage.h"
#include "TfrmCSSPreferences.h"
#include "TfrmCSSPreviewType.h"

#include "documents/DocumentManager.h"
#include "documents/SyntaxEditor.h"
#include "platform/AppPaths.h"
#include "platform/DialogRunner.h"
#include "platform/IniFile.h"
#include "platform/Prompter.h"
#include "platform/ShellOpen.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace {

bool favoriteBrowserSet() {
    const QString path = FavoriteBrowser();
    return !path.isEmpty() && QFileInfo(path).isFile();
}

void startBrowser(QWidget* owner, bool useDefaultBrowser, const QString& page) {
    // A relative path starting with "-" would reach a browser as an option.
    const QString path = QDir::toNativeSeparators(QFileInfo(page).absoluteFilePath());
    if (useDefaultBrowser) {
        OpenWithAssociatedProgram(path, owner);
        return;
    }
    // A browser that fails to start shows nothing of its own; neither do we.
    ShellOpen(FavoriteBrowser(), path, QString(), ShellShow::Normal);
}

// Writes the test page and starts the browser on it; a page that cannot be written is
// reported and no browser starts.
void showTestPage(QWidget* owner, bool useDefaultBrowser, const QByteArray& bytes) {
    const QString page = TestPagePath();
    QString error;
    if (!WriteTestPage(page, bytes, &error)) {
        prompter().error(owner, Product::kName, error);
        return;
    }
    startBrowser(owner, useDefaultBrowser, page);
}

} // namespace

QString TestPagePath() {
    return AppPaths::settingsFolder() + QStringLiteral("test.html");
}

QString FavoriteBrowser() {
    return ReadIniString(AppPaths::settingsFile(), QStringLiteral("Browsers"),
                         QStringLiteral("Favorite"), QString());
}

void TestInBrowser(DocumentManager& documents, QWidget* owner, bool useDefaultBrowser) {
    TfrmCSSEdit* document = documents.ActiveDocument();
    if (!document)
        return;
    if (!useDefaultBrowser && !favoriteBrowserSet()) {
        prompter().information(owner, Product::kName,
                               QStringLiteral("Please specify your Favorite browser."));
        ShowPreferences(owner);
        if (!favoriteBrowserSet())
            return;
    }
    const QString fileName = documents.DocumentFileName(document);
    switch (ChoosePreview(fileName, documents.activeEditor()->text())) {
    case PreviewKind::StyleSheet:
        PreviewAsStyleSheet(documents, owner, useDefaultBrowser);
        break;
    case PreviewKind::Html:
        PreviewAsHtml(documents, owner, useDefaultBrowser);
        break;
    case PreviewKind::SavedPage:
        // The browser shows the file as last saved; unsaved changes are not in it.
        startBrowser(owner, useDefaultBrowser, fileName);
        break;
    case PreviewKind::Ask:
        AskPreviewType(documents, owner, useDefaultBrowser);
        break;
    }
}

void PreviewAsStyleSheet(DocumentManager& documents, QWidget* owner, bool useDefaultBrowser) {
    SyntaxEditor* editor = documents.activeEditor();
    if (!editor)
        return;
    const QString templatePath = AppPaths::applicationFolder() + QStringLiteral("template.dat");
    QString templateText;
    QString error;
    if (!ReadTestPageTemplate(templatePath, &templateText, &error)) {
        prompter().error(owner, Product::kName, error);
        return;
    }
    // The template declares UTF-8, so the page is written in it whatever the sheet's own
    // encoding on disk.
    showTestPage(owner, useDefaultBrowser,
                 StyleSheetTestPage(templateText, editor->text()).toUtf8());
}

void PreviewAsHtml(DocumentManager& documents, QWidget* owner, bool useDefaultBrowser) {
    SyntaxEditor* editor = documents.activeEditor();
    if (!editor)
        return;
    // The page goes out in the encoding its own file uses, so a charset it declares
    // still holds.
    const QString page = CrLfLines(editor->text());
    showTestPage(owner, useDefaultBrowser, editor->isLatin1() ? page.toLatin1() : page.toUtf8());
}

void AskPreviewType(DocumentManager& documents, QWidget* owner, bool useDefaultBrowser) {
    TfrmCSSPreviewType dialog(owner);
    switch (runDialog(dialog)) {
    case QMessageBox::Yes:
        PreviewAsStyleSheet(documents, owner, useDefaultBrowser);
        break;
    case QMessageBox::No:
        PreviewAsHtml(documents, owner, useDefaultBrowser);
        break;
    default:
        break;
    }
}

void ShowPreferences(QWidget* owner) {
    TfrmCSSPreferences dialog(owner);
    runDialog(dialog);
}
