#pragma once

#include <QString>
#include <QStringList>

class PreviewSurfaceFactory;

// The file names the preview plugin may have, in the order they are tried: in the
// "plugins" folder beside the program (the build tree, a copy kept in one folder), then
// in the library folder of an installed copy, named relative to the program's folder.
QStringList PreviewPluginFiles(const QString& programFolder);

// The files this program tries: the override when one is set, else the list above for
// the program's own folder.
QStringList PreviewPluginFilesInUse();
// Set by tests; an empty list removes the override.
void SetPreviewPluginFilesOverride(const QStringList& files);

// Loads the plugin from the first of `files` that exists; nullptr with `error` in plain
// words when none exists or it cannot be loaded. A loaded plugin stays loaded for the
// rest of the run: a web engine cannot be unloaded safely.
PreviewSurfaceFactory* LoadPreviewPlugin(const QStringList& files, QString* error);
