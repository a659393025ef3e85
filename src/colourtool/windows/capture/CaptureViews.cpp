/*
 * Paints the capture window's two magnified views. Each keeps the latest image passed to
 * showPixels and repaints it stretched over its fixed box. The zoom view also draws three nested
 * outlines taken from its ZoomLayout.
 */
#include "CaptureViews.h"

#include <QPainter>

namespace {

// A 1-pixel outline just inside `rect`.
void frame(QPainter& painter, const QRect& rect, Qt::GlobalColor color) {
    // Four 1-pixel strips. rect.bottom() and rect.right() are the last pixel row and column, so
    // every line falls inside rect.
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, color);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, color);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), color);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), color);
}

} // namespace

CaptureZoomView::CaptureZoomView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pbZoom"));
    setAccessibleName(QStringLiteral("Zoom"));
    setAccessibleDescription(QStringLiteral("Magnified view of the pixels round the pointer"));
    // Both paint branches cover the whole rectangle, which the opaque attribute requires.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(100, 100);
}

void CaptureZoomView::showPixels(const QImage& pixels) {
    m_pixels = pixels;
    update();
}

void CaptureZoomView::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    if (m_pixels.isNull()) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    // QPainter does not smooth here without SmoothPixmapTransform, so each source pixel becomes a
    // sharp block.
    painter.drawImage(rect(), m_pixels);
    // The black, white, black frames keep the marker visible over any colour.
    frame(painter, m_layout.inner, Qt::black);
    frame(painter, m_layout.middle, Qt::white);
    frame(painter, m_layout.outer, Qt::black);
}

CaptureSampleView::CaptureSampleView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pbColorMag"));
    setAccessibleName(QStringLiteral("Sample Area"));
    setToolTip(QStringLiteral("Magnified image of pixels under the cursor "));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(48, 48);
}

void CaptureSampleView::showPixels(const QImage& pixels) {
    m_pixels = pixels;
    update();
}

void CaptureSampleView::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    // Before the first sample the view is black, matching the panel around it.
    if (m_pixels.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), m_pixels);
}
