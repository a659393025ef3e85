#pragma once

#include "colourtool/core/ColorDragData.h"
#include "colourtool/core/TColor.h"

#include <QFrame>

class HuewrightSession;
class QPainter;

// How every swatch of the tool looks: the colour, a dark frame, and while it has the
// keyboard a dotted ring inside the frame in the colour's contrast.
void PaintColourSwatch(QPainter& painter, const QRect& rect, TColor color, bool focused);

// A box filled with one colour. It says its colour to assistive technology
// ("Base colour #3A7FC0"); with a session it is a colour drag source, and it can take
// colours dropped on it.
class ColorSwatch : public QFrame {
    Q_OBJECT
public:
    // `label` starts the accessible name, the colour follows it.
    explicit ColorSwatch(const QString& label, QWidget* parent = nullptr);

    TColor color() const { return m_color; }
    void setColor(TColor color);

    // Drags start from the swatch and go through `session`.
    void setDragSource(HuewrightSession* session);
    // Colours dropped on the swatch are offered through colorDropped.
    void setColorDropTarget(bool on);

signals:
    void colorDropped(const ColorDrag& drag);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void announce();

    QString m_label;
    TColor m_color = clBlack;
    HuewrightSession* m_session = nullptr;
    QPoint m_pressAt;
    bool m_pressed = false;
};
