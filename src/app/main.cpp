/*
 * Starts the editor. It answers --help and --version, sets up the application and its style, and
 * reads --settings-dir and the file names from the command line. It then shows the splash and the
 * main window and runs the event loop.
 */
#include "DeferredIconStyle.h"
#include "StartUp.h"
#include "TfrmCSS.h"

#include "platform/AppPaths.h"
#include "platform/EarlyOptions.h"
#include "platform/Product.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

#include <cstdio>

namespace {

const char kUsage[] = "Usage: ruleforge [--settings-dir DIR] [FILE...]\n"
                      "\n"
                      "Quillmoor Ruleforge edits style sheets and web pages.\n"
                      "\n"
                      "  FILE                 open each existing file as a document, in order\n"
                      "  --settings-dir DIR   keep the settings files in DIR\n"
                      "  --help               show this text\n"
                      "  --version            show the version\n";

} // namespace

int main(int argc, char** argv) {
    // Checked on the raw argv, before any QApplication exists.
    if (AnswerHelpOrVersion(argc, argv, kUsage, Product::kName, Product::kVersion))
        return 0;
    QApplication app(argc, argv);
    // Over whichever style was chosen, on the command line or by the desktop.
    QApplication::setStyle(new DeferredIconStyle(QApplication::style()->name()));
    QApplication::setOrganizationName(QStringLiteral("Quillmoor"));
    QApplication::setApplicationName(Product::kName);
    QApplication::setApplicationVersion(Product::kVersion);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/ruleforge.svg")));

    QStringList files;
    // mid(1) drops the program's own name.
    const QStringList arguments = QApplication::arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--settings-dir")) {
            // A trailing --settings-dir with no folder after it ends the program with status 1.
            if (i + 1 >= arguments.size()) {
                std::fputs("ruleforge: --settings-dir needs a folder\n", stderr);
                return 1;
            }
            AppPaths::setSettingsFolderOverride(arguments[++i]);
            continue;
        }
        // Everything else is offered as a file; what is not one is skipped silently.
        files << argument;
    }

    // Holding the window here keeps it alive for the whole event loop; it is destroyed when main
    // returns, before app.
    const std::unique_ptr<TfrmCSS> window = ShowSplashAndMainWindow(files);
    return QApplication::exec();
}
