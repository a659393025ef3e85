#pragma once

#include <QIcon>
#include <QString>

#include <functional>

// An icon that is made only when something first draws or measures it. Making an icon
// reads and parses its picture; the commands of a menu nobody has opened yet, or a button
// on a page nobody has shown, would otherwise pay for theirs at every start. `make` runs
// once, on the first use; it must give an icon that is not null, since the deferred one
// says it is not null without asking.
QIcon DeferredIcon(std::function<QIcon()> make);

// The picture in `file`, deferred.
QIcon DeferredFileIcon(const QString& file);

// The desktop theme's icon `name`, or else our own picture ":/icons/<name>.svg", deferred.
QIcon DeferredThemedIcon(const QString& name);
