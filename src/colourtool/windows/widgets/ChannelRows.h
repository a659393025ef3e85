#pragma once

#include "colourtool/core/TColor.h"

#include <QWidget>

class ColorSlider;
class QSpinBox;

// The number rows of a colour: R, G and B (a slider and a number box each), the divider
// "  Adjust Color  ", then S (HSV saturation) and L (HSL luminance). A number box takes
// any number and uses it modulo 256 (R = 300 is red 44); the S and L boxes act when
// Enter is released in them.
class ChannelRows : public QWidget {
    Q_OBJECT
public:
    explicit ChannelRows(QWidget* parent = nullptr);

    // Shows `color` in every row without announcing it.
    void setColor(TColor color);
    TColor color() const { return m_color; }

    ColorSlider* slider(int row) const { return m_sliders[row]; }
    QSpinBox* box(int row) const { return m_boxes[row]; }
    enum Row { Red, Green, Blue, Saturation, Luminance, RowCount };

signals:
    void colorEdited(TColor color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sliderMoved(int row, int value);
    void rgbBoxChanged();
    void showColor(TColor color);

    ColorSlider* m_sliders[RowCount] = {};
    QSpinBox* m_boxes[RowCount] = {};
    TColor m_color = clBlack;
    bool m_updating = false;
};
