/*
 * Samples the desktop through Qt alone. desktopScreens maps each QScreen to logical and device
 * rectangles, and blankDesktop makes a white RGB32 canvas covering them. grabDesktop paints each
 * screen's grab into its device rectangle, and pointerPosition converts the cursor with the same
 * mapping.
 */
#include "ScreenSamplerQt.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cmath>

QList<ScreenSampler::Screen> QtScreenSampler::desktopScreens() {
    QList<Screen> screens;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect logical = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        // Example: a 1920x1080 screen at (1920,0) with ratio 1.5 gets a device rectangle at
        // (1920,0) sized 2880x1620.
        const QSize size(int(std::lround(logical.width() * ratio)),
                         int(std::lround(logical.height() * ratio)));
        screens.append({logical, QRect(logical.topLeft(), size), ratio});
    }
    return screens;
}

ScreenSampler::Desktop QtScreenSampler::blankDesktop(const QList<Screen>& screens) {
    QRect bounds;
    for (const Screen& screen : screens)
        bounds |= screen.device;
    Desktop desktop;
    desktop.origin = bounds.topLeft();
    desktop.image = QImage(bounds.size(), QImage::Format_RGB32);
    desktop.image.fill(Qt::white);
    desktop.screens = screens;
    return desktop;
}

QPoint QtScreenSampler::pointerPosition() {
    const QPoint logical = QCursor::pos();
    for (const Screen& screen : desktopScreens()) {
        if (screen.logical.contains(logical)) {
            // In that example, pointer (2020,100) lies (100,100) inside the screen, scaled to
            // (150,150), giving device (2070,150). A pointer on no screen is returned unconverted.
            const QPointF inside = QPointF(logical - screen.logical.topLeft()) * screen.ratio;
            return screen.device.topLeft() + inside.toPoint();
        }
    }
    return logical;
}

ScreenSampler::Desktop QtScreenSampler::grabDesktop() {
    Desktop desktop = blankDesktop(desktopScreens());
    QPainter painter(&desktop.image);
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Grabs and rectangles are matched by index, both coming from QGuiApplication::screens();
    // bounding by both sizes holds if the list changed in between.
    for (int i = 0; i < screens.size() && i < desktop.screens.size(); ++i) {
        QPixmap grab = screens[i]->grabWindow(0);
        // With ratio 1.0 the grab is drawn at its full pixel size into the device-pixel image.
        grab.setDevicePixelRatio(1.0);
        const QRect target = desktop.screens[i].device.translated(-desktop.origin);
        painter.drawPixmap(target.topLeft(), grab, QRect(QPoint(), target.size()));
    }
    painter.end();
    return desktop;
}

void QtScreenSampler::pickColor(std::function<void(const Pick&)> done) {
    QTimer::singleShot(0, [done] {
        Pick pick;
        pick.outcome = Pick::Outcome::Failed;
        pick.error = QStringLiteral("This desktop has no color picker of its own.");
        done(pick);
    });
}
