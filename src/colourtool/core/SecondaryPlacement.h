#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a secondary window of the tool opens when no placement is stored for it: to the
// right of the main window at the same top when it then ends left of the work area's right
// edge, else to its left when it then starts right of the work area's left edge. False when
// neither fits; the caller centres the window on the work area then.
// `mainFrame` is the main window's frame; `workArea` the work area of its monitor.
bool PlaceBesideMainWindow(const QRect& mainFrame, const QSize& ownSize, const QRect& workArea,
                           QPoint* topLeft);
