/*
 * Builds the help and tutorial page paths below the application folder and opens them through the
 * shell. A missing help page is reported by its full path; the tutorial path is handed on without
 * a check.
 */
#include "Help.h"

#include "platform/Product.h"
#include "platform/Prompter.h"
#include "platform/ShellOpen.h"

#include <QDir>
#include <QFileInfo>

QString HelpIndexPath(const QString& applicationFolder) {
    // The folder text is joined directly, so it must already end in a separator; "C:\App\" gives
    // "C:\App\help\index.html".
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

void OpenTutorial(QWidget* owner, const QString& applicationFolder) {
    OpenWithAssociatedProgram(
        QDir::toNativeSeparators(applicationFolder + QStringLiteral("tutorial/index.html")), owner);
}
