#pragma once

#include <QPixmap>
#include <QWidget>

// The overlay of one screen during a capture: the screen's pixels as they were when the
// capture started, shown opaque over everything (a see-through window needs a compositor,
// which many X desktops lack), with the picker pointer. Releasing any mouse button ends the
// capture with a choice; Escape, or a key with Alt or Ctrl held, ends it without one.
class TScreenForm : public QWidget {
    Q_OBJECT
public:
    // `frozen` holds the screen's device pixels; it covers `logical` on the desktop.
    TScreenForm(const QPixmap& frozen, const QRect& logical, QWidget* parent = nullptr);

    // Sends the mouse and the keyboard here wherever the pointer is; false while the window
    // is not yet on the screen.
    bool takeInput();
    void releaseInput();
    bool hasInput() const { return m_grabbed; }

signals:
    // The person released a mouse button (true) or cancelled (false).
    void ended(bool chose);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void end(bool chose);

    QPixmap m_frozen;
    bool m_grabbed = false;
    bool m_ended = false;
};
