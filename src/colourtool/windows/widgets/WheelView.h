#pragma once

#include "colourtool/core/ColorWheel.h"

#include <QTimer>
#include <QWidget>

class HuewrightSession;

// The colour wheel page's picture and its pointer rules. Over a cell the pointer is a hand
// and the cell's colour is offered through `hovered`; a click waits 500 ms and then offers
// the clicked colour (`clicked`), a double click offers it at once (`doubleClicked`)
// without the wait; a drag starts after 4 pixels with the left button; a right-button
// release on a cell asks for the copy menu. From the keyboard the arrows move a marked
// cell, Enter takes it as the base colour, Insert adds it to the scheme and the menu key
// asks for the copy menu.
class WheelView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClickDelay = 500;
    static constexpr int kCellCount = 24;

    explicit WheelView(HuewrightSession& session, QWidget* parent = nullptr);

    // Recomputes and redraws the wheel for a new base colour.
    void showBaseColor(TColor base);
    const ColorWheel& wheel() const { return m_wheel; }
    // Where the picture's top-left corner sits in the widget (it is centred).
    QPoint pictureOrigin() const;
    // The colour of the cell under widget point `pos`, or clNone.
    TColor colorAt(const QPoint& pos) const;
    // The colour of cell 0..23: 0..11 the outer ring by segment, 12..17 the middle and
    // 18..23 the inner parts of the hub cells of segments 0, 2, ..., 10.
    TColor cellColor(int cell) const;
    // A point inside cell `cell`, in widget coordinates.
    QPoint cellCentre(int cell) const;
    TColor clickedColor() const { return m_clicked; }
    const QTimer& clickTimer() const { return m_clickTimer; }
    int focusCell() const { return m_focusCell; }

    QSize sizeHint() const override;

signals:
    void hovered(TColor color);
    void clicked(TColor color);
    void doubleClicked(TColor color);
    void copyMenuRequested(TColor color, const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void describe(TColor color);
    void moveFocusCell(int cell);
    int neighbourCell(int key) const;

    HuewrightSession& m_session;
    ColorWheel m_wheel;
    TColor m_base = clBlack;
    QTimer m_clickTimer;
    TColor m_clicked = clNone;
    TColor m_dragColor = clNone;
    QPoint m_pressAt;
    bool m_afterDoubleClick = false;
    bool m_dragged = false;
    int m_focusCell = 0;
};
