/*
 * Draws a scrolling grid of square colour cells whose column count follows the viewport width,
 * with a current cell moved by keys and clicks. All geometry derives from columns(): cellRect and
 * cellAt convert between cell index and viewport pixels offset by the scroll value, and
 * updateScrollRange sizes the bar from the row count. setCurrent clamps the cell, scrolls it into
 * view and refreshes the accessible description and the painting.
 */
#include "SwatchGrid.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/windows/HuewrightArt.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

SwatchGrid::SwatchGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // No horizontal bar is needed because the columns always fit the width.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Base);
    verticalScrollBar()->setSingleStep(kCell);
    describe();
}

void SwatchGrid::setColors(QVector<TColor> colors) {
    m_colors = std::move(colors);
    // Keeps the current cell inside the new list; on an empty list max(0, -1) leaves it at 0.
    m_current = std::clamp(m_current, 0, std::max(0, count() - 1));
    updateScrollRange();
    describe();
    viewport()->update();
}

int SwatchGrid::columns() const {
    // Gives at least one column, even in a viewport narrower than a cell; a width of 100 gives 8
    // columns and 4 spare pixels.
    return std::max(1, viewport()->width() / kCell);
}

QRect SwatchGrid::cellRect(int cell) const {
    const int row = cell / columns();
    const int column = cell % columns();
    // Example with 8 columns: cell 19 is row 2, column 3, so x is 36 and y is 24 minus the scroll
    // value.
    return QRect(column * kCell, row * kCell - verticalScrollBar()->value(), kCell, kCell);
}

int SwatchGrid::cellAt(const QPoint& pos) const {
    // The spare strip to the right of the last full column belongs to no cell.
    if (pos.x() < 0 || pos.x() >= columns() * kCell)
        return -1;
    const int y = pos.y() + verticalScrollBar()->value();
    if (y < 0)
        return -1;
    // Example with 8 columns and scroll 24: the point (40, 5) gives y 29, row 2, column 3, cell
    // 19.
    const qint64 cell = qint64(y / kCell) * columns() + pos.x() / kCell;
    return cell < count() ? int(cell) : -1;
}

QString SwatchGrid::cellHint(TColor color) {
    // The format "RGB(%r, %g, %b)\rHex: %hex", with the line break as the platform has it.
    return QStringLiteral("RGB(%1, %2, %3)\nHex: %4")
        .arg(RedOf(color))
        .arg(GreenOf(color))
        .arg(BlueOf(color))
        .arg(ColorToBareHex(color));
}

QSize SwatchGrid::sizeHint() const {
    return QSize(18 * kCell + frameWidth() * 2, 8 * kCell + frameWidth() * 2);
}

void SwatchGrid::updateScrollRange() {
    // Rows round up: 100 colours in 8 columns take 13 rows, or 156 pixels, so a 96-pixel viewport
    // scrolls up to 60.
    const int rows = (count() + columns() - 1) / columns();
    const qint64 height = qint64(rows) * kCell;
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, int(std::max<qint64>(0, height - viewport()->height())));
}

void SwatchGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

void SwatchGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int top = verticalScrollBar()->value();
    // Only the rows that the dirty rectangle touches are painted.
    const int firstRow = (top + area.top()) / kCell;
    const int lastRow = (top + area.bottom()) / kCell;
    const int columns = this->columns();
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 0; column < columns; ++column) {
            const qint64 cell = qint64(row) * columns + column;
            if (cell >= count())
                break;
            // One pixel of the background between cells keeps neighbours apart.
            painter.fillRect(cellRect(int(cell)).adjusted(0, 0, -1, -1),
                             ToQColor(m_colors.at(int(cell))));
        }
    }
    // The focus mark is a black frame with a white one inside, so it shows on light and dark cells
    // alike; without focus no cell is marked.
    if (hasFocus() && count() > 0) {
        const QRect mark = cellRect(m_current).adjusted(-1, -1, 0, 0);
        painter.setPen(Qt::white);
        painter.drawRect(mark.adjusted(1, 1, -1, -1));
        painter.setPen(Qt::black);
        painter.drawRect(mark);
    }
}

bool SwatchGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int cell = cellAt(help->pos());
        if (cell < 0) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), cellHint(m_colors.at(cell)), viewport(),
                               cellRect(cell));
        }
        // Returning true in both cases keeps the hint event from reaching the base class; passing
        // the cell rectangle makes the hint close once the pointer leaves that cell.
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void SwatchGrid::setCurrent(int cell) {
    if (count() == 0)
        return;
    m_current = std::clamp(cell, 0, count() - 1);
    const QRect rect = cellRect(m_current);
    // Scrolls just enough to bring the cell into view: a cell with top 96 and bottom 107 in a
    // 96-pixel viewport moves the bar down by 12.
    if (rect.top() < 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + rect.top());
    else if (rect.bottom() >= viewport()->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + rect.bottom() + 1 -
                                      viewport()->height());
    describe();
    viewport()->update();
}

void SwatchGrid::keyPressEvent(QKeyEvent* event) {
    const int columns = this->columns();
    // A page is the number of whole visible rows times the columns. Targets past either end are
    // clamped by setCurrent, which also ignores End on an empty grid.
    const int page = std::max(1, viewport()->height() / kCell) * columns;
    int target = m_current;
    switch (event->key()) {
    case Qt::Key_Left:
        target -= 1;
        break;
    case Qt::Key_Right:
        target += 1;
        break;
    case Qt::Key_Up:
        target -= columns;
        break;
    case Qt::Key_Down:
        target += columns;
        break;
    case Qt::Key_PageUp:
        target -= page;
        break;
    case Qt::Key_PageDown:
        target += page;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = count() - 1;
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    setCurrent(target);
}

void SwatchGrid::mousePressEvent(QMouseEvent* event) {
    const int cell = cellAt(event->position().toPoint());
    // Clicks on empty space keep the current cell; the event still reaches the base class.
    if (cell >= 0)
        setCurrent(cell);
    QAbstractScrollArea::mousePressEvent(event);
}

void SwatchGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void SwatchGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void SwatchGrid::describe() {
    if (count() == 0) {
        setAccessibleDescription(QStringLiteral("No colors"));
        return;
    }
    const TColor color = m_colors.at(m_current);
    // The position is one-based: cell 19 of 100 reads "100 colors; color 20 of 100: …".
    setAccessibleDescription(QStringLiteral("%1 colors; color %2 of %1: %3, RGB %4")
                                 .arg(count())
                                 .arg(m_current + 1)
                                 .arg(ColorToHashHex(color), ColorToRgbTriple(color)));
}
