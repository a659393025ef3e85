#pragma once

#include "colourtool/core/ColorDragData.h"

#include <QPoint>

class HuewrightSession;
class QWidget;

// The colour tool's drags start after the pointer moved this far with a button held.
constexpr int kColorDragDistance = 4;

inline bool ColorDragDistanceReached(const QPoint& press, const QPoint& now) {
    return (now - press).manhattanLength() >= kColorDragDistance;
}

// Runs a colour drag from `source` to its end: the session's drag colour is set while it
// runs (secondary windows read it), the pointer is the colour drag pointer and the drag
// image a swatch of the colour. Returns the drop action (Qt::IgnoreAction when refused).
Qt::DropAction RunColorDrag(QWidget* source, HuewrightSession& session, const ColorDrag& drag);
