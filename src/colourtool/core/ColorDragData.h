#pragma once

#include "TColor.h"

#include <QString>

class QMimeData;

// What a colour drag carries. Our own drags say where they began, so the scheme list can
// tell a move of one of its entries from a colour brought in; other programs get Qt's
// colour type and the "#RRGGBB" text.
enum class ColorDragSource {
    Other = 0,  // a colour from another program, or a window that does not say
    BaseSwatch, // either base colour swatch
    Palette,    // a cell of the palette strip
    Wheel,      // a wheel cell
    SchemeList, // an entry of the scheme list; `index` is its row
    Secondary,  // the photo palette, mixer, page preview and the like
};

struct ColorDrag {
    TColor color = clNone;
    ColorDragSource source = ColorDragSource::Other;
    int index = -1;      // the scheme row a scheme-list drag started from
    quint64 session = 0; // the session the drag began in (HuewrightSession::Id)
    qint64 process = 0;  // and its process, so a second copy of the tool is told apart
};

// The private type of our own drags.
inline const QString kColorDragMimeType = QStringLiteral("application/x-quillmoor-huewright-color");

// MIME data for a drag of `drag.color`: the private type, Qt's colour and "#RRGGBB".
// The process is filled in here.
QMimeData* CreateColorMimeData(const ColorDrag& drag);

// The colour a drop offers: our private type (its source and index only when it came from
// this process), Qt's colour type, or a text that reads as a colour ("#3A7FC0", "3a7fc0",
// "#3AF"). False for anything else; `drag` is then left alone.
bool ReadColorMimeData(const QMimeData* data, ColorDrag* drag);

// True when `data` offers a colour (the cheap test of a drag entering).
bool HasColorMimeData(const QMimeData* data);

// A text that reads as a colour: optional "#", then six hex digits, or "#" and three.
bool ReadColorText(const QString& text, TColor* color);
