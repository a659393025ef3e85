#pragma once

#include "colourtool/core/TColor.h"

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

// The colour tool's pictures: icons, its two pointers, swatch images.

inline QColor ToQColor(TColor color) {
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

// The desktop theme's icon of that name, else ours (":/huewright/" or ":/icons/").
QIcon HuewrightIcon(const QString& name);
// Draws our own picture of that name as lines and shapes, sharp at any scale (printing).
void PaintHuewrightPicture(QPainter& painter, const QString& name, const QRectF& target);

// Pointer 100: over the palette strip and during a screen capture.
const QCursor& PickerCursor();
// Pointer 101: during every colour drag of the tool's windows.
const QCursor& ColorDragCursor();

// A square of the colour framed by a 1-pixel black line (the history's 15 x 15 swatches).
QPixmap FramedSwatch(TColor color, int size);

// A readable text colour over `color`: black on light colours, white on dark ones.
QColor TextColorOver(TColor color);
