#pragma once

#include "colourtool/core/TColor.h"

#include <QFrame>

class HuewrightSession;

// One of the photo palette's swatches C0..C9: the colour under marker `index`. A press
// makes it the base colour and, with the left button, a drag of 4 pixels carries it away.
// From the keyboard Space or Enter makes it the base colour and the arrow keys move its
// marker one pixel (ten with Shift).
class PhotoSwatch : public QFrame {
    Q_OBJECT
public:
    PhotoSwatch(int index, HuewrightSession& session, QWidget* parent = nullptr);

    int index() const { return m_index; }
    TColor color() const { return m_color; }
    // The colour and the photo pixel it was read at.
    void setSample(TColor color, const QPoint& pixel);

signals:
    // Pressed or released with a mouse button, or Space or Enter: the colour is wanted.
    void picked(int index);
    // The pointer came over the swatch or the keyboard to it (its index), or the pointer
    // left it (-1).
    void entered(int index);
    void moveMarker(int index, const QPoint& step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int m_index;
    HuewrightSession& m_session;
    TColor m_color = clBlack;
    QPoint m_pressAt;
    bool m_pressed = false;
};
