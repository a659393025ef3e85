/*
 * Scans the arguments in order and stops at the first help or version option.
 */
#include "EarlyOptions.h"

#include <QByteArray>

#include <cstdio>

bool AnswerHelpOrVersion(int argc, char** argv, const char* usage, const QString& name,
                         const QString& version) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--settings-dir") {
            // Skips the folder name, so a folder called --help is taken as a folder rather than
            // answered.
            ++i;
        } else if (argument == "--help" || argument == "-h") {
            std::fputs(usage, stdout);
            return true;
        } else if (argument == "--version") {
            std::printf("%s %s\n", qPrintable(name), qPrintable(version));
            return true;
        }
    }
    return false;
}
