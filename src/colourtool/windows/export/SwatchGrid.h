#pragma once

#include "colourtool/core/TColor.h"

#include <QAbstractScrollArea>
#include <QVector>

// A grid of colour cells, 12 pixels each, filled row by row and scrolled when it holds
// more than it can show: the export wizard's preview of the colours it will write
// (`cpMain`). Each cell's hint gives its colour; the arrow keys move a framed cell whose
// colour the accessible description names.
class SwatchGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kCell = 12;

    explicit SwatchGrid(QWidget* parent = nullptr);

    void setColors(QVector<TColor> colors);
    const QVector<TColor>& colors() const { return m_colors; }
    int count() const { return int(m_colors.size()); }
    int columns() const;
    int currentCell() const { return m_current; }
    // The cell at viewport point `pos`, or -1.
    int cellAt(const QPoint& pos) const;
    // "RGB(58, 127, 192)" and "Hex: 3A7FC0" on two lines.
    static QString cellHint(TColor color);

    QSize sizeHint() const override;

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRect cellRect(int cell) const;
    void setCurrent(int cell);
    void updateScrollRange();
    void describe();

    QVector<TColor> m_colors;
    int m_current = 0;
};
