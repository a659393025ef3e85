/*
 * Paints the photo at its display scale with one ring per sample point, and turns mouse input into
 * hover, show-all and drag signals. setPhoto and resizes rebuild the cached scaled pixmap through
 * rescale. setPoints stores photo coordinates, and each paint and hit test maps them to display
 * points through m_scale. A left press picks the ring under the pointer with MarkerAt. Later moves
 * emit pointDragged in photo pixels, and the release ends both the drag and show-all.
 */
#include "PhotoView.h"

#include "colourtool/core/PhotoSampling.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kShadow(0x80, 0x80, 0x80);
const QColor kHighlight(255, 212, 38);
const QColor kPlain(0xF4, 0xF4, 0xF4);

} // namespace

PhotoView::PhotoView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image"));
    setAccessibleName(QStringLiteral("Photo"));
    setMouseTracking(true);
    // paintEvent fills its whole update rect itself, so Qt need not erase the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(1, 1);
}

void PhotoView::setPhoto(const QImage* photo) {
    // A null image counts as no photo, so rescale, paint and the mouse handlers all see m_photo as
    // null.
    m_photo = photo && !photo->isNull() ? photo : nullptr;
    // Ring positions may not fit a new photo, so any drag in progress ends.
    m_dragging = -1;
    rescale();
    update();
}

void PhotoView::setPoints(const QVector<QPoint>& points) {
    m_points = points;
    // Indices past the end of the new list fall back to -1, so paint and drag never reach beyond
    // m_points.
    if (m_hovered >= m_points.size())
        m_hovered = -1;
    if (m_dragging >= m_points.size())
        m_dragging = -1;
    update();
}

void PhotoView::setHovered(int index) {
    if (index == m_hovered)
        return;
    m_hovered = index;
    update();
    emit hoveredChanged(index);
}

void PhotoView::setShowAll(bool on) {
    if (on == m_showAll)
        return;
    m_showAll = on;
    update();
}

QPoint PhotoView::displayPoint(int index) const {
    return PhotoToDisplay(m_points.value(index), m_scale);
}

QVector<QPoint> PhotoView::displayPoints() const {
    QVector<QPoint> display;
    display.reserve(m_points.size());
    for (const QPoint& p : m_points)
        display.append(PhotoToDisplay(p, m_scale));
    return display;
}

void PhotoView::rescale() {
    if (!m_photo) {
        m_scale = 0;
        m_scaled = QPixmap();
        return;
    }
    m_scale = PhotoDisplayScale(m_photo->size(), size());
    const QSize shown = PhotoDisplaySize(m_photo->size(), m_scale);
    // An empty display size leaves no pixmap, so the photo is never scaled to zero pixels.
    m_scaled = shown.isEmpty() ? QPixmap()
                               : QPixmap::fromImage(m_photo->scaled(shown, Qt::IgnoreAspectRatio,
                                                                    Qt::FastTransformation));
}

void PhotoView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    rescale();
}

void PhotoView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The fill also covers the margin around a photo that is smaller than the widget.
    painter.fillRect(event->rect(), palette().color(QPalette::Button));
    if (!m_photo) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("Open a picture, or drop a PNG, JPEG or BMP file here."));
        return;
    }
    painter.drawPixmap(0, 0, m_scaled);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < m_points.size(); ++i)
        paintMarker(painter, i);
}

void PhotoView::paintMarker(QPainter& painter, int index) const {
    const QPoint at = displayPoint(index);
    painter.setPen(QPen(kShadow, 2));
    // The shadow is the same 12-pixel circle one pixel right and below the ring. For a point at
    // (100,100) the shadow spans 95..107 and the ring spans 94..106.
    painter.drawEllipse(QRect(at.x() - 5, at.y() - 5, 12, 12));
    const bool lit = index == m_hovered || m_showAll;
    painter.setPen(QPen(lit ? kHighlight : kPlain, 2));
    painter.drawEllipse(QRect(at.x() - 6, at.y() - 6, 12, 12));
    if (lit)
        painter.drawLine(MarkerLeaderLine(index, at, size()));
}

void PhotoView::mousePressEvent(QMouseEvent* event) {
    if (!m_photo)
        return;
    if (event->button() == Qt::LeftButton) {
        // m_dragging takes MarkerAt's result; the move handler treats any negative value as no
        // drag.
        m_dragging = MarkerAt(displayPoints(), event->position().toPoint());
    } else if (event->button() == Qt::RightButton) {
        setShowAll(true);
    }
}

void PhotoView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // While dragging, every move sends the pointer as a photo pixel. Hover and cursor are left
    // alone until the drag ends.
    if (m_dragging >= 0 && m_photo) {
        emit pointDragged(m_dragging, DisplayToPhoto(at, m_scale, m_photo->size()));
        return;
    }
    // With a button held but no drag (for example, the right button showing every ring), hover
    // stays as it is.
    if (event->buttons() != Qt::NoButton)
        return;
    const int over = m_photo ? MarkerAt(displayPoints(), at) : -1;
    setCursor(over >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setHovered(over);
}

void PhotoView::mouseReleaseEvent(QMouseEvent* event) {
    Q_UNUSED(event);
    // Any button release ends both the drag and show-all, including a release of the right button.
    m_dragging = -1;
    setShowAll(false);
    update();
}

void PhotoView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // While a ring is dragged it stays hovered even if the pointer leaves the view.
    if (m_dragging < 0)
        setHovered(-1);
}
