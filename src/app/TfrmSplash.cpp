/*
 * Builds a frameless, always-on-top splash window from an SVG picture, shows it centred and closes
 * it on a single-shot timer. The picture is rendered once, in the constructor, into a pixmap that
 * paintEvent copies. Closing also deletes the window, because of WA_DeleteOnClose.
 */
#include "TfrmSplash.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>

TfrmSplash::TfrmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Splash"));
    setAttribute(Qt::WA_DeleteOnClose);
    QSvgRenderer renderer(QStringLiteral(":/pictures/splash.svg"));
    // An unreadable picture still gives a 501 by 203 black window.
    const QSize size = renderer.isValid() ? renderer.defaultSize() : QSize(501, 203);
    const qreal ratio = devicePixelRatioF();
    // The pixmap is made in device pixels and tagged with the ratio, so at ratio 2 a 501-wide
    // picture is 1002 pixels but draws 501 wide.
    m_picture = QPixmap(size * ratio);
    m_picture.setDevicePixelRatio(ratio);
    m_picture.fill(Qt::black);
    QPainter painter(&m_picture);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    setFixedSize(size);

    auto* tmMainTimer = new QTimer(this);
    tmMainTimer->setObjectName(QStringLiteral("tmMainTimer"));
    tmMainTimer->setSingleShot(true);
    tmMainTimer->setInterval(DisplayMilliseconds);
    connect(tmMainTimer, &QTimer::timeout, this, &QWidget::close);
    tmMainTimer->start();
}

void TfrmSplash::showNow() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    // repaint paints at once instead of queuing an update for the event loop.
    repaint();
}

void TfrmSplash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawPixmap(0, 0, m_picture);
}
