// The colour tool as a program of its own.
#include "ShowHuewright.h"
#include "TfrmQuilloHuewrightMain.h"

#include "colourtool/core/HuewrightProduct.h"
#include "colourtool/core/StartupScheme.h"
#include "platform/AppPaths.h"
#include "platform/EarlyOptions.h"
#include "platform/Product.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

namespace {

// The text AnswerHelpOrVersion prints for --help.
const char kUsage[] = "Usage: huewright [--settings-dir DIR] [SCHEME.hws]\n"
                      "\n"
                      "Quillmoor Huewright designs colour schemes.\n"
                      "\n"
                      "  SCHEME.hws           open this scheme file\n"
                      "  --settings-dir DIR   keep the settings files in DIR\n"
                      "  --help               show this text\n"
                      "  --version            show the version\n";

} // namespace

int main(int argc, char** argv) {
    // --help and --version are answered before the QApplication is created.
    if (AnswerHelpOrVersion(argc, argv, kUsage, HuewrightProduct::kName,
                            HuewrightProduct::kVersion))
        return 0;
    QApplication app(argc, argv);
    // The same names as the editor's, so both find the same settings folder.
    QApplication::setOrganizationName(QStringLiteral("Quillmoor"));
    QApplication::setApplicationName(Product::kName);
    QApplication::setApplicationVersion(HuewrightProduct::kVersion);
    QApplication::setDesktopFileName(QStringLiteral("quillmoor-huewright"));

    // The list starts after the program's own name.
    const QStringList arguments = QApplication::arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--settings-dir")) {
            // A trailing --settings-dir with no folder ends the program with status 1.
            if (i + 1 >= arguments.size()) {
                std::fputs("huewright: --settings-dir needs a folder\n", stderr);
                return 1;
            }
            // The pre-increment consumes the folder, so the loop does not treat it as an argument
            // of its own.
            AppPaths::setSettingsFolderOverride(arguments[++i]);
        }
    }
    const QString scheme = TakeStartupSchemeArgument();
    TfrmQuilloHuewrightMain window({HuewrightProduct::kName, scheme, nullptr});
    // The whole application takes the main window's icon.
    QApplication::setWindowIcon(window.windowIcon());
    window.show();
    return QApplication::exec();
}
