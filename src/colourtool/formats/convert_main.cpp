// huewright-convert: palette files from one format to another, without the colour tool's
// windows. Run with --help for its use.
#include "colourtool/formats/ConvertCommand.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunHuewrightConvert(app.arguments().mid(1), out, err);
}
