/*
 * Provides a per-screen capture overlay that shows a frozen copy of that screen and, once on
 * screen, grabs the mouse and keyboard. The caller retries takeInput until the window is exposed.
 * A button release or a cancelling key calls end, which emits ended exactly once and frees the
 * grabs first.
 */
#include "TScreenForm.h"

#include "colourtool/windows/HuewrightArt.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <utility>

// Frameless, kept on top and bypassing the X11 window manager, so it can cover the whole screen.
// Turning off WA_QuitOnClose means closing it never ends the program.
TScreenForm::TScreenForm(const QPixmap& frozen, const QRect& logical, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::X11BypassWindowManagerHint | Qt::NoDropShadowWindowHint),
      m_frozen(frozen) {
    setObjectName(QStringLiteral("ScreenForm"));
    setWindowTitle(QStringLiteral("Pick a color..."));
    setAccessibleName(QStringLiteral("Pick a color"));
    setAccessibleDescription(
        QStringLiteral("Click to take the color under the pointer; Escape cancels"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(PickerCursor());
    setGeometry(logical);
}

bool TScreenForm::takeInput() {
    if (m_grabbed)
        return true;
    QWindow* window = windowHandle();
    // Fails until the platform window exists and is exposed; grabbing earlier would not take.
    if (!window || !window->isExposed())
        return false;
    activateWindow();
    setFocus();
    // Both grabs or neither: a pointer grab alone would leave Escape with another window.
    if (!window->setMouseGrabEnabled(true))
        return false;
    // Undoes the pointer grab when the keyboard grab fails.
    if (!window->setKeyboardGrabEnabled(true)) {
        window->setMouseGrabEnabled(false);
        return false;
    }
    m_grabbed = true;
    return true;
}

void TScreenForm::releaseInput() {
    // The exchange makes a second call a no-op, so releasing twice is harmless.
    if (!std::exchange(m_grabbed, false))
        return;
    if (QWindow* window = windowHandle()) {
        window->setKeyboardGrabEnabled(false);
        window->setMouseGrabEnabled(false);
    }
}

void TScreenForm::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The frozen pixels are device pixels: one to one on a dense screen too.
    const qreal ratio = devicePixelRatioF();
    // A pixmap of device pixels with the screen's ratio draws at logical size. A 3840x2160 pixmap
    // with ratio 2 covers 1920x1080 logical pixels.
    m_frozen.setDevicePixelRatio(ratio);
    // White shows wherever the frozen image does not reach.
    painter.fillRect(event->rect(), Qt::white);
    painter.drawPixmap(QPoint(0, 0), m_frozen);
}

void TScreenForm::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    end(true);
}

void TScreenForm::keyPressEvent(QKeyEvent* event) {
    event->accept();
    // Other keys are accepted and ignored, so they reach no other window.
    if (event->key() == Qt::Key_Escape ||
        (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)))
        end(false);
}

void TScreenForm::end(bool chose) {
    // Only the first call proceeds. Input is released before the signal so the receiver finds the
    // mouse and keyboard free.
    if (std::exchange(m_ended, true))
        return;
    releaseInput();
    emit ended(chose);
}
