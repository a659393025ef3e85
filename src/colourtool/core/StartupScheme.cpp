/*
 * Picks the scheme the tool opens at start. A .hws command-line argument comes first; otherwise
 * the last scheme is used when the settings ask for it and the file still exists.
 */
#include "StartupScheme.h"

#include "TQuilloHuewrightSettings.h"

#include <QFileInfo>

QString StartupSchemeArgument(const QStringList& arguments) {
    // The options both programs take; the one with a value skips it as well.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--settings-dir")) {
            // Together with the loop's own increment, this skips the option's value. If the option
            // comes last, the loop simply ends.
            ++i;
            continue;
        }
        if (argument.startsWith(u'-'))
            continue;
        // Only the first non-option argument is looked at, so "a.txt b.hws" gives an empty text,
        // not b.hws.
        return argument.endsWith(QLatin1String(".hws"), Qt::CaseInsensitive) ? argument : QString();
    }
    return QString();
}

StartupScheme ChooseStartupScheme(const QString& argument,
                                  const TQuilloHuewrightSettings& settings) {
    if (!argument.isEmpty())
        return {argument, true};
    if (settings.StartSchemePref == TStartSchemePref::sspLast &&
        !settings.LastSchemeFile.isEmpty() && QFileInfo(settings.LastSchemeFile).isFile())
        return {settings.LastSchemeFile, false};
    return {};
}
