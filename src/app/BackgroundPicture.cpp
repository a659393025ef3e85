/*
 * Renders the background SVG resource once into a pixmap cached at the widget's device pixel
 * ratio, then draws that pixmap on every paint, so the SVG is only read again when the ratio
 * changes.
 */
#include "BackgroundPicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

// The picture's own size.
constexpr QSize kPictureSize(420, 300);

} // namespace

BackgroundPicture::BackgroundPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("imgBKG"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kPictureSize);
}

void BackgroundPicture::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    // Rebuilt on the first paint and after a ratio change: at ratio 2 the pixmap is 840x600 device
    // pixels but draws over the widget's 420x300.
    if (m_picture.isNull() || m_picture.devicePixelRatio() != ratio) {
        m_picture = QPixmap(kPictureSize * ratio);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        QPainter painter(&m_picture);
        QSvgRenderer(QStringLiteral(":/pictures/background.svg"))
            .render(&painter, QRectF(QPointF(0, 0), QSizeF(kPictureSize)));
    }
    QPainter(this).drawPixmap(0, 0, m_picture);
}
