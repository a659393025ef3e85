/*
 * Dispatches the main window's tool and help commands by numeric code to the browser test, the
 * preferences, the sibling program launchers, the help and tutorial pages, the web pages and the
 * About box. Each handled code returns true so the caller knows it was consumed. Any other code
 * does nothing and returns false, which leaves it to other handlers. Help and tutorial paths are
 * built from the window's application folder.
 */
#include "OutsideCommands.h"

#include "TfrmCSSAbout.h"

#include "app/CommandTable.h"
#include "app/TfrmCSS.h"
#include "platform/Prompter.h"

#include <QDir>
#include <QFileInfo>

QString HelpIndexPath(const QString& applicationFolder) {
    return QDir::toNativeSeparators(applicationFolder + QStringLiteral("help/index.html"));
}

void OpenHelpContents(QWidget* owner, const QString& applicationFolder) {
    const QString path = HelpIndexPath(applicationFolder);
    if (!QFileInfo(path).isFile()) {
        prompter().error(owner, Product::kName,
                         QStringLiteral("Can't locate the Help File:\n\n") + path);
        return;
    }
    ShellOpen(path, QString(), QString(), ShellShow::Normal);
}

bool RunOutsideCommand(TfrmCSS& window, int code, const QString& text) {
    // The text plays no part in any of the cases below.
    Q_UNUSED(text);
    using namespace Command;
    switch (code) {
    case ToolsTestFavorite:
        // false asks for the favourite browser and true for the system's default one.
        TestInBrowser(window, false);
        return true;
    case ToolsTestDefault:
        TestInBrowser(window, true);
        return true;
    case ToolsOptions:
        ShowPreferences(&window);
        return true;
    case ToolsTutorial:
        // The tutorial path is built here and opened without the existence check that HelpContents
        // applies.
        OpenWithAssociatedProgram(QDir::toNativeSeparators(window.ApplicationFolderPath() +
                                                           QStringLiteral("tutorial/index.html")),
                                  &window);
        return true;
    case ToolsLaunchPagewright:
        LaunchPagewright(&window);
        return true;
    case ToolsLaunchZonecraft:
        LaunchZonecraft(&window);
        return true;
    case HelpContents:
        OpenHelpContents(&window, window.ApplicationFolderPath());
        return true;
    case HelpMoreHelpInternet:
        OpenWithAssociatedProgram(MakerPages::kOnlineHelp, &window);
        return true;
    case HelpContactUs:
        OpenWithAssociatedProgram(MakerPages::kContact, &window);
        return true;
    case HelpAbout:
        ShowAbout(&window);
        return true;
    default:
        return false;
    }
}
