#pragma once

#include "colourtool/core/TColor.h"

#include <QImage>
#include <QWidget>

class ColorSlider;

// The saturation-luminance square of one hue: saturation grows to the right, luminance
// upwards. The arrows move the point (Shift: ten at a time).
class SlSquare : public QWidget {
    Q_OBJECT
public:
    explicit SlSquare(QWidget* parent = nullptr);

    void setHue(int hue);
    void setPoint(int saturation, int luminance);
    int saturation() const { return m_saturation; }
    int luminance() const { return m_luminance; }
    // The hint: "S: 137, L: 125, Hex: 3A7FC0".
    QString hint() const;

    QSize sizeHint() const override;

signals:
    // Each move of the point by the user; `finished` when the gesture ends.
    void pointChanged(bool finished);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect squareRect() const;
    void pointFrom(const QPoint& pos);
    void userMove(int saturation, int luminance, bool finished);
    void renderSquare();

    int m_hue = 0;
    int m_saturation = 0;
    int m_luminance = 0;
    QImage m_image; // drawn lazily for the hue it shows
    int m_imageHue = -1;
    bool m_pressed = false;
};

// The Color Picker page's picker: a hue bar over a saturation-luminance square.
class HueSlPicker : public QWidget {
    Q_OBJECT
public:
    explicit HueSlPicker(QWidget* parent = nullptr);

    // Shows `color` without announcing it.
    void setColor(TColor color);
    TColor color() const;
    ColorSlider* hueBar() const { return m_hueBar; }
    SlSquare* square() const { return m_square; }

signals:
    // Every change the user makes; `finished` when a drag ends or a key was pressed.
    void colorChanged(TColor color, bool finished);

private:
    void announce(bool finished);

    ColorSlider* m_hueBar;
    SlSquare* m_square;
    bool m_updating = false;
};
