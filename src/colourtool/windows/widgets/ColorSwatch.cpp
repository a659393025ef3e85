/*
 * A framed box showing one colour. Its accessible name and tooltip follow that colour, it can
 * start a colour drag, and it accepts dropped colour data. setColor stores the colour,
 * re-announces the name and repaints. A drag needs a session, a left press, the left button still
 * held, and enough movement. A drop reads the colour data and hands it on through colorDropped.
 */
#include "ColorSwatch.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/windows/ColorDragging.h"
#include "colourtool/windows/HuewrightArt.h"

#include <QAccessible>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

ColorSwatch::ColorSwatch(const QString& label, QWidget* parent) : QFrame(parent), m_label(label) {
    setFrameShape(QFrame::Box);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(16, 16);
    // The swatch starts as black and setColor returns early for an unchanged colour, so this call
    // is what names a swatch that stays black.
    announce();
}

void PaintColourSwatch(QPainter& painter, const QRect& rect, TColor color, bool focused) {
    painter.fillRect(rect, ToQColor(color));
    painter.setPen(QColor(60, 60, 60));
    // Shrinking the rectangle by one pixel keeps the one-pixel frame inside it.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    if (focused) {
        painter.setPen(QPen(TextColorOver(color), 1, Qt::DotLine));
        // The dotted ring sits three pixels inside the frame and is drawn in TextColorOver(color),
        // so it stands out against the fill.
        painter.drawRect(rect.adjusted(3, 3, -4, -4));
    }
}

void ColorSwatch::setColor(TColor color) {
    // An unchanged colour neither repaints nor sends another NameChanged event.
    if (color == m_color)
        return;
    m_color = color;
    announce();
    update();
}

void ColorSwatch::announce() {
    const QString hex = ColorToHashHex(m_color);
    setAccessibleName(QStringLiteral("%1 %2").arg(m_label, hex));
    setToolTip(hex);
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void ColorSwatch::setDragSource(HuewrightSession* session) {
    m_session = session;
}

void ColorSwatch::setColorDropTarget(bool on) {
    setAcceptDrops(on);
}

void ColorSwatch::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    PaintColourSwatch(painter, rect(), m_color, hasFocus());
}

void ColorSwatch::mousePressEvent(QMouseEvent* event) {
    // Any other button clears the flag, so only a left press can lead to a drag.
    m_pressed = event->button() == Qt::LeftButton;
    m_pressAt = event->position().toPoint();
    QFrame::mousePressEvent(event);
}

void ColorSwatch::mouseMoveEvent(QMouseEvent* event) {
    if (!m_session || !m_pressed || !(event->buttons() & Qt::LeftButton) ||
        !ColorDragDistanceReached(m_pressAt, event->position().toPoint()))
        return;
    // The flag is cleared first, so further moves within the same press do not start a second
    // drag.
    m_pressed = false;
    RunColorDrag(this, *m_session, {m_color, ColorDragSource::BaseSwatch});
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* event) {
    m_pressed = false;
    QFrame::mouseReleaseEvent(event);
}

void ColorSwatch::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void ColorSwatch::dragEnterEvent(QDragEnterEvent* event) {
    // Drags without colour data are not accepted, so the swatch offers no drop for them.
    if (HasColorMimeData(event->mimeData()))
        event->acceptProposedAction();
}

void ColorSwatch::dragMoveEvent(QDragMoveEvent* event) {
    if (HasColorMimeData(event->mimeData()))
        event->acceptProposedAction();
}

void ColorSwatch::dropEvent(QDropEvent* event) {
    ColorDrag drag;
    // Unreadable data leaves the event unaccepted and emits nothing.
    if (!ReadColorMimeData(event->mimeData(), &drag))
        return;
    // The drop is reported as a copy rather than a move.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit colorDropped(drag);
}
