/*
 * One square swatch of a colour sampled from a photo, known by m_index. setSample stores the
 * colour and refreshes the tooltip, accessible name and description. The owner learns of actions
 * only through signals carrying m_index: `picked` on press, release and Space or Enter,
 * `moveMarker` from the arrow keys, `entered` on hover or focus and `entered(-1)` on leave. A left
 * press followed by enough movement starts a colour drag.
 */
#include "PhotoSwatch.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/PhotoSampling.h"
#include "colourtool/windows/ColorDragging.h"
#include "colourtool/windows/HuewrightArt.h"
#include "colourtool/windows/widgets/ColorSwatch.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PhotoSwatch::PhotoSwatch(int index, HuewrightSession& session, QWidget* parent)
    : QFrame(parent), m_index(index), m_session(session) {
    // The object name is "C" plus the index, e.g. "C0".
    setObjectName(QStringLiteral("C%1").arg(index));
    setFixedSize(kPhotoSwatchSize, kPhotoSwatchSize);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Until the first setSample the swatch shows black taken at pixel (1, 1).
    setSample(clBlack, QPoint(1, 1));
}

void PhotoSwatch::setSample(TColor color, const QPoint& pixel) {
    m_color = color;
    setToolTip(PhotoSwatchHint(color));
    // The number is one-based: index 0 reads "Color 1".
    setAccessibleName(QStringLiteral("Color %1 %2").arg(m_index + 1).arg(ColorToHashHex(color)));
    setAccessibleDescription(
        QStringLiteral("Taken at pixel %1, %2 of the photo").arg(pixel.x()).arg(pixel.y()));
    // A NameChanged event lets assistive tools pick up the new name.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    update();
}

void PhotoSwatch::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    PaintColourSwatch(painter, rect(), m_color, hasFocus());
}

void PhotoSwatch::mousePressEvent(QMouseEvent* event) {
    // Only a left press can start a drag, but `picked` is emitted for any button.
    m_pressed = event->button() == Qt::LeftButton;
    m_pressAt = event->position().toPoint();
    emit picked(m_index);
}

void PhotoSwatch::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed || !(event->buttons() & Qt::LeftButton) ||
        !ColorDragDistanceReached(m_pressAt, event->position().toPoint()))
        return;
    // Cleared so one press starts one drag.
    m_pressed = false;
    RunColorDrag(this, m_session, {m_color, ColorDragSource::Secondary});
}

void PhotoSwatch::mouseReleaseEvent(QMouseEvent* event) {
    Q_UNUSED(event);
    m_pressed = false;
    // `picked` is emitted again on release, so one click emits it twice.
    emit picked(m_index);
}

void PhotoSwatch::keyPressEvent(QKeyEvent* event) {
    // Shift multiplies the step by ten: Shift+Left emits moveMarker(index, (-10, 0)).
    const int stride = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit picked(m_index);
        return;
    case Qt::Key_Left:
        emit moveMarker(m_index, QPoint(-stride, 0));
        return;
    case Qt::Key_Right:
        emit moveMarker(m_index, QPoint(stride, 0));
        return;
    case Qt::Key_Up:
        emit moveMarker(m_index, QPoint(0, -stride));
        return;
    case Qt::Key_Down:
        emit moveMarker(m_index, QPoint(0, stride));
        return;
    // Keys not handled here go to QFrame.
    default:
        QFrame::keyPressEvent(event);
    }
}

void PhotoSwatch::enterEvent(QEnterEvent* event) {
    QFrame::enterEvent(event);
    emit entered(m_index);
}

void PhotoSwatch::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    // The keyboard moves this swatch's marker, so the marker shows which one it is.
    emit entered(m_index);
}

void PhotoSwatch::leaveEvent(QEvent* event) {
    QFrame::leaveEvent(event);
    emit entered(-1);
}
