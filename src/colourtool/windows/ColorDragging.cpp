/*
 * Runs one colour drag through Qt's drag and drop while the session knows of it: the drag is
 * stamped with the session's id, announced with beginDrag, carried as MIME data, and closed with
 * endDrag once exec returns.
 */
#include "ColorDragging.h"

#include "HuewrightArt.h"

#include "colourtool/core/HuewrightSession.h"

#include <QDrag>
#include <QMimeData>
#include <QWidget>

Qt::DropAction RunColorDrag(QWidget* source, HuewrightSession& session, const ColorDrag& drag) {
    ColorDrag stamped = drag;
    stamped.session = session.id();
    session.beginDrag(stamped);
    auto* qdrag = new QDrag(source);
    qdrag->setMimeData(CreateColorMimeData(stamped));
    qdrag->setPixmap(FramedSwatch(drag.color, 20));
    // A negative hot spot puts the swatch 8 pixels right of and below the pointer, so the image
    // trails the pointer's tip.
    qdrag->setHotSpot(QPoint(-8, -8));
    const QPixmap pointer = ColorDragCursor().pixmap();
    for (Qt::DropAction action : {Qt::CopyAction, Qt::MoveAction})
        qdrag->setDragCursor(pointer, action);
    const Qt::DropAction result = qdrag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    session.endDrag();
    return result;
}
