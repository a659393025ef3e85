#pragma once

#include <QString>
#include <QStringList>

struct TQuilloHuewrightSettings;

// The command-line argument the colour tool opens as its scheme: the first FILE argument
// (options such as --settings-dir and their values are skipped), and only when it ends in
// ".hws" (any letter case). An empty text when there is none.
QString StartupSchemeArgument(const QStringList& arguments);

// What the tool opens when it starts.
struct StartupScheme {
    QString path;              // empty: start with a new, untitled scheme
    bool fromArgument = false; // a missing argument is reported; a missing last scheme is not
};

// `argument` is StartupSchemeArgument's answer (or empty on later openings in a run).
// Without one, LastSchemeFile when StartSchemePref is sspLast and the file exists.
StartupScheme ChooseStartupScheme(const QString& argument,
                                  const TQuilloHuewrightSettings& settings);
