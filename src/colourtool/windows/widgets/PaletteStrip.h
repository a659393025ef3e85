#pragma once

#include "colourtool/core/TColor.h"

#include <QWidget>

class HuewrightSession;

// The strip of the 216 web-safe colours, 36 cells of 8 x 8 pixels in six rows, in
// blue-green-red order. A click picks a cell, a drag (any button, after 4 pixels) carries
// its colour; the arrow keys move a framed cell that Enter or Space picks.
class PaletteStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCell = 8;
    static constexpr int kColumns = 36;
    static constexpr int kRows = 6;

    explicit PaletteStrip(HuewrightSession& session, QWidget* parent = nullptr);

    // The cell under widget point `pos`, or -1.
    int cellAt(const QPoint& pos) const;
    QRect cellRect(int cell) const;
    int currentCell() const { return m_current; }
    void setCurrentCell(int cell);
    // The hint of a cell: "RGB (51, 0, 0)" and "Hex: 330000" on a second line.
    static QString cellHint(int cell);

    QSize sizeHint() const override;

signals:
    void cellClicked(TColor color);
    // The colour under the pointer, or clNone where there is none.
    void hovered(TColor color);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void describe(int cell);

    HuewrightSession& m_session;
    int m_pressCell = -1;
    QPoint m_pressAt;
    int m_current = 0;    // the cell the keyboard marks
    int m_hoverCell = -1; // the cell under the pointer
};
